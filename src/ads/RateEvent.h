#pragma once
// One counted game event of the rating system: its name is also the
// preference key of its counter.
#include <string>

namespace bc {

struct RateEvent {
    std::string RateEventName;
    int RateEventLimit = 0;  // occurrences that ask for a rating
};

}  // namespace bc
