#pragma once
// Numbers as XML Schema writes them in element text: floats in the float
// lexical form (shortest text that reads back to the same float; INF, -INF,
// NaN), integers in the int form (32-bit, optional sign). Surrounding
// whitespace is allowed, as the schema's whitespace rule collapses it.
#include <optional>
#include <string>
#include <string_view>

namespace bc::XmlText {

std::string Float(float value);
std::string Int(int value);

// Nothing for text that is not of the form, or out of the type's range.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace bc::XmlText
