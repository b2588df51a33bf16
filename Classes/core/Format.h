#pragma once

// Fills patterns for file names, keys and sentences. What is filled in is never read as a pattern itself.
#include <string>
#include <string_view>

namespace dandrelle {

/// The pattern with the number in place of its first "%d".
std::string getFormatedString(std::string_view pattern, int value);
/// The pattern with the text in place of its first "%s".
std::string getFormatedString(std::string_view pattern, std::string_view text);
/// A name set apart, so that it keeps its own direction of writing and leaves the text around it theirs: a sentence
/// with her name, like a field of her card or of the score board, still reads from left to right around an Arabic name.
std::string setApart(std::string_view name);
/// The sentence with the name, set apart, in place of its first "%s". Every sentence that names her is made so.
std::string sentenceWithName(std::string_view pattern, std::string_view name);

/// For a pattern with several "%d".
template <class... More>
std::string getFormatedString(std::string_view pattern, int first, int second, More... more) {
    return getFormatedString(getFormatedString(pattern, first), second, more...);
}

}  // namespace dandrelle
