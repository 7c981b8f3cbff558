#pragma once
// The garage's card of the vehicle on show: its name and four bars (power,
// brakes, grip, weight), each filled as a share of the best the garage
// offers, with the figure beside it. Filled whenever another vehicle is
// shown or a stage is bought, never per frame.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bc {

class VehicleStats : public Component {
public:
    struct Bar {
        Ref<Slider> fill;  // 0 to 1
        Ref<Text> figure;
    };
    Ref<Text> NameText;
    Bar Power, Brakes, Grip, Weight;

    struct Figures {
        std::string name;
        float power = 0, powerTop = 1;  // drive torque, N·m
        float brakes = 0, brakesTop = 1;  // brake torque, N·m
        float grip = 1, gripTop = 1;  // sideways grip factor
        float weight = 0, weightTop = 1;  // kg
    };
    void Show(const Figures& f);
};

}  // namespace bc
