#pragma once
// A text label of the retained UI.
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace bc {

class Text : public Component {
public:
    std::string text;
    Color color = Color::white();
    int fontSize = 24;
};

}  // namespace bc
