#pragma once
// What a notice shows of a text from the online settings: at most
// kMaxShownCharacters characters, cut at a character and ended with an
// ellipsis, so a runaway text neither slows the frame nor floods the card.
#include <cstddef>
#include <string>
#include <string_view>

namespace bc::NoticeText {

constexpr std::size_t kMaxShownCharacters = 2000;

std::string Shown(std::string_view text);

}  // namespace bc::NoticeText
