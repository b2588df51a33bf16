#include "core/Format.h"

namespace dandrelle {

namespace {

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

}  // namespace dandrelle
