#include "core/Format.h"

namespace dandrelle {

namespace {

// Between these, text takes the direction of its own first letter, and the text around it does not look inside.
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

std::string fillIn(std::string_view pattern, std::string_view mark, std::string_view text) {
    std::string result(pattern);
    if (const auto at = result.find(mark); at != std::string::npos) result.replace(at, mark.size(), text);
    return result;
}

}  // namespace

std::string getFormatedString(std::string_view pattern, int value) {
    return fillIn(pattern, "%d", std::to_string(value));
}

std::string getFormatedString(std::string_view pattern, std::string_view text) {
    return fillIn(pattern, "%s", text);
}

std::string setApart(std::string_view name) {
    return std::string(kFirstStrongIsolate).append(name).append(kPopDirectionalIsolate);
}

std::string sentenceWithName(std::string_view pattern, std::string_view name) {
    return getFormatedString(pattern, setApart(name));
}

}  // namespace dandrelle
