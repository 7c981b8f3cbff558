#pragma once
// Three numbers as a JSON list: a position, a rotation or a size in content.
#include "platform/data/Json.h"

namespace bc::test {

inline Json Triple(double x, double y, double z) {
    Json a = Json::Array();
    a.Push(x);
    a.Push(y);
    a.Push(z);
    return a;
}

}  // namespace bc::test
