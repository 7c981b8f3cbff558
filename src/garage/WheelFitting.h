#pragma once
// Swaps the visible wheel models of a vehicle for a kit's, in the garage
// and in the level alike.
namespace bc {

class SuspensionOffroadCar;
struct WheelSelection;

// Each wheel holder loses its current model (at the end of the frame) and
// gets a copy of the kit's template for its position, over the smaller of
// the kit's template count and the vehicle's wheel count.
void FitWheelKit(SuspensionOffroadCar& rig, const WheelSelection& kit);

}  // namespace bc
