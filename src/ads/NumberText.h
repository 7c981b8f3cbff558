#pragma once
// Numbers as the advertisement settings write them: whitespace around is
// allowed, anything else makes the text not a number.
#include <optional>
#include <string>
#include <string_view>

namespace bc::NumberText {

std::optional<int> Int(std::string_view text);
std::optional<float> Float(std::string_view text);
// The shortest text that reads back as the value; a whole number has no
// decimals ("2", "2.5").
std::string General(float value);

}  // namespace bc::NumberText
