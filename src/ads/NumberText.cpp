/*
 * Converts numbers with from_chars and to_chars, which ignore the locale, so the decimal separator
 * is a point on every device.
 */
#include "ads/NumberText.h"

#include <charconv>
#include <cmath>

namespace bc::NumberText {
namespace {

std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r'))
        t.remove_suffix(1);
    // from_chars rejects a leading plus, so one is dropped: "+5" reads as 5, "++5" fails.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    return t;
}

}  // namespace

std::optional<int> Int(std::string_view text) {
    text = Trim(text);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" gives nullopt, as does a number too large for int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> Float(std::string_view text) {
    text = Trim(text);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", hence the finite check.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string General(float value) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float: 2.0f becomes "2".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace bc::NumberText
