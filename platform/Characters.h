#pragma once

#include <string>
#include <string_view>

namespace tukan {

// The character rules every reader of typed text and files shares.

// A blank inside a field: a space or a tab.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A-Z, a-z or 0-9: what a license plate (and so a data file's name) is made of.
inline bool IsLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c); }
// A typed key's code that is a digit.
inline bool IsDigitCode(int code) { return code >= '0' && code <= '9'; }
// Below 32, or 127: no field of a data file holds one (a line break would
// start a new record).
inline bool IsControlChar(char c) { return (c >= 0 && c < 32) || c == 127; }

// The text without blanks at either end.
inline std::string_view Trim(std::string_view t) {
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    return t;
}

// The text with A-Z as a-z and every other byte as it is, whatever the
// locale: for names and words matched without regard to case.
inline std::string AsciiLower(std::string_view t) {
    std::string r(t);
    for (char& c : r) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return r;
}
// The same with a-z as A-Z.
inline std::string AsciiUpper(std::string_view t) {
    std::string r(t);
    for (char& c : r) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return r;
}

} // namespace tukan
