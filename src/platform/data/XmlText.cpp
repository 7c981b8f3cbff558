/*
 * Converts floats and ints to and from element text, mostly with the standard to_chars and
 * from_chars, whose grammar differs from the schema's. The parsers trim the text, check its form
 * themselves and only then convert, requiring that all of it is consumed. What Float writes, the
 * special values included, is text that ParseFloat accepts.
 */
#include "platform/data/XmlText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace bc::XmlText {
namespace {
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}
bool Digit(char c) { return c >= '0' && c <= '9'; }

// sign? (digits ('.' digits?)? | '.' digits) ([eE] sign? digits)?
bool IsDecimalForm(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && Digit(s[i])) ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && Digit(s[i])) ++i, ++mantissaDigits;
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." and "+" do not.
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < s.size() && Digit(s[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == s.size();
}
}  // namespace

std::string Float(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char text[32];
    // The shortest text may be scientific: 100000 gives "1e+05", which leaves here as "1E+05".
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::string out(text, result.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

std::string Int(int value) { return std::to_string(value); }

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text == "INF" || text == "+INF") return std::numeric_limits<float>::infinity();
    if (text == "-INF") return -std::numeric_limits<float>::infinity();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    // from_chars alone would also take spellings such as "inf" and "nan". Empty text is refused
    // here too, so front() below is valid.
    if (!IsDecimalForm(text)) return std::nullopt;
    // from_chars does not accept a leading plus.
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1e50" has the right form but exceeds a float, so it gives nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // After a plus a digit must follow; otherwise "+-5" would lose its plus and parse as -5.
    if (text.empty() || (!Digit(text.front()) && (plus || text.front() != '-'))) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" stops at the point and "2147483648" overflows; both give nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace bc::XmlText
