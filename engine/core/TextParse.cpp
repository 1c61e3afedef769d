/*
 * Reads booleans, doubles and integers from text by trimming ASCII blanks, taking off one optional
 * plus sign and requiring the rest to match completely.
 */
#include "engine/core/TextParse.h"

#include <charconv>
#include <system_error>

namespace engine {
namespace {

std::string_view trimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

}  // namespace

bool parseBool(std::string_view text) {
    std::string_view t = trimBlanks(text);
    // The length test keeps the loop within the four letters of "TRUE"; "1" and "yes" give false.
    if (t.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        if (upperAscii(t[i]) != "TRUE"[i]) return false;
    }
    return true;
}

bool parseDouble(std::string_view text, double& out) {
    std::string_view t = trimBlanks(text);
    // from_chars accepts a minus but no plus, so the plus is removed here, and "+-5" is refused
    // explicitly.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-') return false;
    }
    if (t.empty()) return false;
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    out = v;
    return true;
}

bool parseInt(std::string_view text, long long& out) {
    std::string_view t = trimBlanks(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-') return false;
    }
    if (t.empty()) return false;
    long long v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    // Leftover characters or overflow fail, and out is written only after this check.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    out = v;
    return true;
}

}  // namespace engine
