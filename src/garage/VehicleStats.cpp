#include "garage/VehicleStats.h"

#include <cmath>

namespace bc {
namespace {

// Grip factors sit close together (1 to 1.25): its bar starts from this
// factor rather than from nothing, so a bought stage shows.
constexpr float kGripBarFloor = 0.8f;

void Fill(const VehicleStats::Bar& bar, float value, float top, const std::string& figure, float floor = 0) {
    if (Slider* s = bar.fill.get()) {
        s->minValue = 0;
        s->maxValue = 1;
        s->value = top > floor ? std::fmin(std::fmax((value - floor) / (top - floor), 0.0f), 1.0f) : 0.0f;
        s->UpdateVisuals();
    }
    if (Text* t = bar.figure.get()) t->text = figure;
}

std::string Whole(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

}  // namespace

void VehicleStats::Show(const Figures& f) {
    if (Text* t = NameText.get()) t->text = f.name;
    Fill(Power, f.power, f.powerTop, Whole(f.power) + " Nm");
    Fill(Brakes, f.brakes, f.brakesTop, Whole(f.brakes) + " Nm");
    // Grip reads from the tyres as built: +0 % at the first stage.
    Fill(Grip, f.grip, f.gripTop, "+" + Whole((f.grip - 1) * 100) + " %", kGripBarFloor);
    Fill(Weight, f.weight, f.weightTop, Whole(f.weight) + " kg");
}

}  // namespace bc
