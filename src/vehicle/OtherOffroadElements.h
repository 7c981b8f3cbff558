#pragma once
// The running-gear parts of a vehicle that are not per wheel, with the
// template placements (local positions) the geometry operations start from.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace bc {

struct OtherOffroadElements {
    // Drive shafts; the third-axle ones are optional.
    Ref<GameObject> FrontCardan1, FrontCardan2, FrontCardan3, FrontCardan4;
    Ref<GameObject> RearCardan1, RearCardan2, RearCardan3, RearCardan4;
    Ref<GameObject> RearRearCardan1, RearRearCardan2, RearRearCardan3, RearRearCardan4;

    Ref<GameObject> SteeringWheel, SteeringRod, SteeringShaft1, SteeringShaft2, Steering;
    Ref<GameObject> TieRod1, TieRod2, TieRod3, TieRod4;

    // Each left part is the pivot of a solid axle.
    Ref<GameObject> FrontLeftAxle, FrontMiddleAxle, FrontRightAxle;
    Ref<GameObject> RearLeftAxle, RearMiddleAxle, RearRightAxle;
    Ref<GameObject> RearRearLeftAxle, RearRearMiddleAxle, RearRearRightAxle;

    Ref<GameObject> CenterLeft, CenterRight, CenterMiddle;

    Vector3 FrontLeftAxleDefPos, FrontMiddleAxleDefPos;
    Vector3 RearLeftAxleDefPos, RearMiddleAxleDefPos;
    Vector3 RearRearLeftAxleDefPos, RearRearMiddleAxleDefPos;
    Vector3 SteeringDefPos, CenterDefPos, SteeringWheelDefPos;
};

}  // namespace bc
