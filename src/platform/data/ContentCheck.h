#pragma once
// Checks the entries of a content file against the limits the reader
// states, keeping the first entry that is wrong and why, so the message can
// name the file, the entry and the reason. Values are taken as read only
// while ok() holds.
#include <cstddef>
#include <string>

#include "platform/data/Json.h"
#include "platform/math/Vector3.h"

namespace bc {

class ContentCheck {
public:
    bool ok() const { return problem_.empty(); }
    // "\"entry\" why" for the first failure; empty while all is well.
    const std::string& problem() const { return problem_; }
    void Bad(const std::string& entry, const std::string& why);

    // A number from lo to hi; an absent entry gives `fallback`, or is a
    // failure when `required`.
    double Number(const Json& j, const std::string& entry, double lo, double hi, double fallback,
                  bool required = false);
    // A whole number from lo to hi, as Number.
    int Whole(const Json& j, const std::string& entry, double lo, double hi, int fallback = 0,
              bool required = false);
    // A list of exactly `count` numbers each from lo to hi; absent is fine.
    void Numbers(const Json& j, const std::string& entry, std::size_t count, double lo, double hi);
    // Three numbers each from lo to hi (NaN never passes).
    Vector3 Vector(const Json& j, const std::string& entry, float lo, float hi, Vector3 fallback,
                   bool required = false);
    // A list of at most `max` entries (absent is an empty list unless min > 0).
    void List(const Json& j, const std::string& entry, std::size_t min, std::size_t max);
    void Object(const Json& j, const std::string& entry);
    // Present and not a true/false: a failure.
    bool Bool(const Json& j, const std::string& entry, bool fallback);

    static std::string Text(double v);  // short decimal text for messages

private:
    std::string problem_;
};

}  // namespace bc
