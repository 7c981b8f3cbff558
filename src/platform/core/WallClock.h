#pragma once
// The date and time of day the game reads: the system clock plus an offset
// that tests and automation move, so a run can cross a day or step back in
// time without touching the machine's clock. Game time (Time) is separate.
//
// Dates are stored as text in one fixed form, ISO 8601 in UTC
// ("2026-12-25T03:30:00Z"), whatever the player's language or time zone.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bc::WallClock {

// Whole seconds since 1970-01-01 00:00 UTC, with the offset applied.
std::int64_t Now();

// Runs the clock from `start` (seconds since the epoch) on the caller's
// seconds since then, the frames' time, in place of the system clock: a
// scripted run then reads the same dates whenever it is run. The offset
// still applies on top.
void StartAt(std::int64_t start, std::function<double()> secondsSinceStart);
// Back to the system clock.
void FollowSystemClock();

// Seconds the clock runs ahead of the system clock (negative: behind).
double Offset();
void SetOffset(double seconds);
void Advance(double seconds);

// `seconds` since the epoch as "YYYY-MM-DDTHH:MM:SSZ".
std::string Format(std::int64_t seconds);
// Reads the stored form, and the older local form "M/D/YYYY h:mm:ss AM"
// (read in the machine's time zone). Empty for text that is neither.
std::optional<std::int64_t> Parse(std::string_view text);
// The stored form alone.
std::optional<std::int64_t> ParseIso(std::string_view text);

// The earliest date a stored time can stand for: what an unreadable one
// counts as, so "hours since" comes out very large.
inline constexpr std::int64_t kEarliest = -62135596800;  // 0001-01-01T00:00:00Z

}  // namespace bc::WallClock
