/*
 * Tests single JSON values against limits and records the first failure as a message. Each check
 * takes a value already looked up and the name to report it under; those that return a value give
 * the fallback on failure, so a reader can run through all its entries and test ok() once at the
 * end. A null value stands for an absent entry.
 */
#include "platform/data/ContentCheck.h"

namespace bc {
namespace {
bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }  // false for NaN
}  // namespace

void ContentCheck::Bad(const std::string& entry, const std::string& why) {
    // Later failures are dropped, so a follow-on error cannot hide the first one.
    if (ok()) problem_ = "\"" + entry + "\" " + why;
}

// to_string writes six decimals; trailing zeros go, then a bare point. 0.5 passes through
// "0.500000", and 10 through "10." to "10".
std::string ContentCheck::Text(double v) {
    std::string t = std::to_string(v);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
}

double ContentCheck::Number(const Json& j, const std::string& entry, double lo, double hi, double fallback,
                            bool required) {
    // The fallback is returned unchecked, so it may lie outside lo to hi.
    if (j.isNull() && !required) return fallback;
    if (j.isNumber() && Within(j.Number(), lo, hi)) return j.Number();
    Bad(entry,
        (j.isNull() ? "is missing: it must be a number from " : "must be a number from ") + Text(lo) + " to " +
            Text(hi));
    return fallback;
}

int ContentCheck::Whole(const Json& j, const std::string& entry, double lo, double hi, int fallback,
                        bool required) {
    const double v = Number(j, entry, lo, hi, fallback, required);
    // 3.0 passes and 2.5 fails. lo and hi must lie within the range of int, or the cast is
    // undefined. After a failed Number, v is the fallback, which is whole.
    if (v != static_cast<double>(static_cast<int>(v))) {
        Bad(entry, "must be a whole number from " + Text(lo) + " to " + Text(hi));
        return fallback;
    }
    return static_cast<int>(v);
}

void ContentCheck::Numbers(const Json& j, const std::string& entry, std::size_t count, double lo, double hi) {
    if (j.isNull()) return;
    bool good = j.isArray() && j.size() == count;
    // Stops at the first bad element, and reads none when the length is wrong.
    for (std::size_t i = 0; good && i < count; ++i) good = j[i].isNumber() && Within(j[i].Number(), lo, hi);
    if (!good) Bad(entry, "must be " + std::to_string(count) + " numbers from " + Text(lo) + " to " + Text(hi));
}

Vector3 ContentCheck::Vector(const Json& j, const std::string& entry, float lo, float hi, Vector3 fallback,
                             bool required) {
    if (j.isNull() && !required) return fallback;
    if (j.isArray() && j.size() == 3 && j[0].isNumber() && j[1].isNumber() && j[2].isNumber()) {
        const double x = j[0].Number(), y = j[1].Number(), z = j[2].Number();
        // Compared as doubles before narrowing, so a value just above hi cannot round down into
        // range.
        if (Within(x, lo, hi) && Within(y, lo, hi) && Within(z, lo, hi))
            return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    Bad(entry,
        (j.isNull() ? "is missing: it must be three numbers from " : "must be three numbers from ") + Text(lo) +
            " to " + Text(hi));
    return fallback;
}

void ContentCheck::List(const Json& j, const std::string& entry, std::size_t min, std::size_t max) {
    // A null with min above 0 falls through and is reported as not being a list.
    if (j.isNull() && min == 0) return;
    if (!j.isArray()) {
        Bad(entry, "must be a list");
    } else if (j.size() < min || j.size() > max) {
        Bad(entry,
            "has " + std::to_string(j.size()) + " entries; " +
                (min == max ? "exactly " + std::to_string(min)
                            : "from " + std::to_string(min) + " to " + std::to_string(max)) +
                " allowed");
    }
}

void ContentCheck::Object(const Json& j, const std::string& entry) {
    // Unlike the other checks, there is no optional form: null fails here.
    if (!j.isObject()) Bad(entry, j.isNull() ? "is missing" : "must be an object");
}

bool ContentCheck::Bool(const Json& j, const std::string& entry, bool fallback) {
    if (j.isNull()) return fallback;
    if (j.isBool()) return j.Bool();
    Bad(entry, "must be true or false");
    return fallback;
}

}  // namespace bc
