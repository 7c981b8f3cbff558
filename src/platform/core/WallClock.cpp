/*
 * Keeps the current date as whole seconds since the epoch and converts it to and from text. Now
 * reads either the system clock or the function handed to StartAt, and both routes add the same
 * offset, so changing the source leaves the offset as it was. Format turns seconds into civil
 * fields; the two text readers go the other way and check the field ranges before doing calendar
 * arithmetic. The clock state is plain globals without a lock, so a call that changes it must not
 * overlap with another call.
 */
#include "platform/core/WallClock.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace bc::WallClock {
namespace {

double gOffset = 0;
// Set while the clock runs from a fixed start on the frames' time.
std::int64_t gStart = 0;
// Empty while the system clock is in use; Now tests this, not gStart.
std::function<double()> gSinceStart;

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day comes last and cannot shift the months after it.
    // For 2026-12-25: era 5, yoe 26, doy 299, doe 9795, giving day 20812.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is moved down first to land in the right
    // 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil. Day 0 becomes 719468: era 4, doe 135080, yoe 369, doy 306, mp 10,
// which is 1 January of 1969 + 1.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// m must be 1 to 12, since it indexes the table.
unsigned DaysInMonth(std::int64_t y, unsigned m) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// A run of digits of the given length range at `pos`; advances it.
bool Digits(std::string_view s, std::size_t& pos, std::size_t minLen, std::size_t maxLen, int& out) {
    std::size_t end = pos;
    while (end < s.size() && end - pos < maxLen && s[end] >= '0' && s[end] <= '9') ++end;
    // On failure pos and out keep their values.
    if (end - pos < minLen) return false;
    std::from_chars(s.data() + pos, s.data() + end, out);
    pos = end;
    return true;
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

// mo is tested before DaysInMonth uses it as an index, so the order matters. Second 60 is refused.
bool ValidDateTime(int y, int mo, int d, int h, int mi, int se) {
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 &&
        static_cast<unsigned>(d) <= DaysInMonth(y, static_cast<unsigned>(mo)) && h >= 0 && h <= 23 && mi >= 0 &&
        mi <= 59 && se >= 0 && se <= 59;
}

std::int64_t Seconds(int y, int mo, int d, int h, int mi, int se) {
    return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + se;
}

std::optional<std::int64_t> ParseIsoText(std::string_view s) {
    std::size_t p = 0;
    int y, mo, d, h, mi, se;
    // Each step runs only if the one before it matched, so all six fields are set once this
    // passes. The last test refuses trailing text.
    if (!Digits(s, p, 4, 4, y) || !Expect(s, p, '-') || !Digits(s, p, 2, 2, mo) || !Expect(s, p, '-') ||
        !Digits(s, p, 2, 2, d) || !Expect(s, p, 'T') || !Digits(s, p, 2, 2, h) || !Expect(s, p, ':') ||
        !Digits(s, p, 2, 2, mi) || !Expect(s, p, ':') || !Digits(s, p, 2, 2, se) || !Expect(s, p, 'Z') || p != s.size())
        return std::nullopt;
    if (!ValidDateTime(y, mo, d, h, mi, se)) return std::nullopt;
    return Seconds(y, mo, d, h, mi, se);
}

// "12/25/2026 3:30:00 AM": the general form a phone in English wrote.
std::optional<std::int64_t> ParseLocalGeneral(std::string_view s) {
    std::size_t p = 0;
    int mo, d, y, h, mi, se;
    if (!Digits(s, p, 1, 2, mo) || !Expect(s, p, '/') || !Digits(s, p, 1, 2, d) || !Expect(s, p, '/') ||
        !Digits(s, p, 4, 4, y) || !Expect(s, p, ' ') || !Digits(s, p, 1, 2, h) || !Expect(s, p, ':') ||
        !Digits(s, p, 2, 2, mi) || !Expect(s, p, ':') || !Digits(s, p, 2, 2, se))
        return std::nullopt;
    // With no suffix the hour is read as 0 to 23.
    if (p < s.size()) {
        const std::string_view rest = s.substr(p);
        const bool pm = rest == " PM";
        if (!pm && rest != " AM") return std::nullopt;
        if (h < 1 || h > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        h = h % 12 + (pm ? 12 : 0);
    }
    if (!ValidDateTime(y, mo, d, h, mi, se)) return std::nullopt;
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = se;
    // Negative lets mktime work out whether daylight saving applied on that date.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return Seconds(y, mo, d, h, mi, se);  // outside the zone rules: as UTC
    return static_cast<std::int64_t>(t);
}

}  // namespace

std::int64_t Now() {
    // Rounds down, not toward zero: half a second before the start reads as gStart - 1.
    if (gSinceStart) return gStart + static_cast<std::int64_t>(std::floor(gSinceStart() + gOffset));
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const double seconds = std::chrono::duration<double>(since).count() + gOffset;
    return static_cast<std::int64_t>(seconds);
}

// The function is kept and called on every Now, so whatever it refers to must live until the
// source is changed.
void StartAt(std::int64_t start, std::function<double()> secondsSinceStart) {
    gStart = start;
    gSinceStart = std::move(secondsSinceStart);
}

void FollowSystemClock() { gSinceStart = nullptr; }

double Offset() { return gOffset; }
void SetOffset(double seconds) { gOffset = seconds; }
void Advance(double seconds) { gOffset += seconds; }

std::string Format(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rem = seconds % 86400;
    // Moves a time before 1970 into the previous day: -1 gives day -1 and rem 86399, so
    // 1969-12-31T23:59:59Z.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    std::int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ", static_cast<long long>(y), m, d,
                  static_cast<long long>(rem / 3600), static_cast<long long>(rem / 60 % 60),
                  static_cast<long long>(rem % 60));
    return buf;
}

std::optional<std::int64_t> ParseIso(std::string_view text) { return ParseIsoText(text); }

std::optional<std::int64_t> Parse(std::string_view text) {
    // The order cannot change the result: one form needs four digits first, the other a slash
    // after one or two.
    if (auto iso = ParseIsoText(text)) return iso;
    return ParseLocalGeneral(text);
}

}  // namespace bc::WallClock
