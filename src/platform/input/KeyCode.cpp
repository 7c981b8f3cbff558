/*
 * Translates between key codes and their names through one table indexed by the enumerator's
 * value, searched in one direction and indexed in the other.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace bc {
namespace {
// The order must match KeyCode exactly. The array's size comes from Count, so a missing name still
// compiles, but shifts the names after it and leaves an empty one at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",        "Escape",
    "Space",       "Return",
    "Backspace",   "Tab",
    "UpArrow",     "DownArrow",
    "LeftArrow",   "RightArrow",
    "A",           "B",
    "C",           "D",
    "E",           "F",
    "G",           "H",
    "I",           "J",
    "K",           "L",
    "M",           "N",
    "O",           "P",
    "Q",           "R",
    "S",           "T",
    "U",           "V",
    "W",           "X",
    "Y",           "Z",
    "Alpha0",      "Alpha1",
    "Alpha2",      "Alpha3",
    "Alpha4",      "Alpha5",
    "Alpha6",      "Alpha7",
    "Alpha8",      "Alpha9",
    "F1",          "F2",
    "F3",          "F4",
    "F5",          "F6",
    "F7",          "F8",
    "F9",          "F10",
    "F11",         "F12",
    "LeftShift",   "RightShift",
    "LeftControl", "RightControl",
    "Mouse0",      "Mouse1",
    "Mouse2",
};
}  // namespace

// Matches exact case and starts at 1, so "None" gives nothing, as an unknown name does; "Space"
// gives index 2.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

// Values outside the table, Count among them, read as "None".
std::string_view KeyName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace bc
