#pragma once
// What a vehicle file may hold. Values past these are mistakes in the file
// (a wheel as big as a town, a body lighter than a feather) that would make
// the physics blow up or the game crawl, so the vehicle is refused with the
// entry that broke the limit. Entries are optional unless the builder needs
// them; a present entry must have the right type. Every number a vehicle file
// gives has a limit here (docs/content.md lists them).
#include <cstddef>
#include <string>

namespace bc {
class Json;
}

namespace bc::scenes::VehicleLimits {

inline constexpr double kMinBodyMass = 10, kMaxBodyMass = 100000;  // kg
inline constexpr double kMinWheelMass = 0.5, kMaxWheelMass = 2000;  // kg
inline constexpr double kMinPartMass = 0.05, kMaxPartMass = 5000;  // kg
inline constexpr double kMinWheelRadius = 0.05, kMaxWheelRadius = 5;  // metres
inline constexpr float kExtent = 50;  // metres from the vehicle's origin, each axis
inline constexpr float kMinBoxSide = 0.01f, kMaxBoxSide = 50;  // metres
inline constexpr double kMaxMotorPower = 100000;
inline constexpr double kMaxBrakeTorque = 1000000;
inline constexpr double kMaxSpeed = 200;  // metres per second
inline constexpr double kMaxSteeringAngle = 80;  // degrees
inline constexpr double kMaxBreakForce = 1e12;  // absent: unbreakable
inline constexpr double kMinWheelWidth = 0.05, kMaxWheelWidth = 5;  // metres
inline constexpr float kMaxTurn = 360;  // degrees, each axis of a model shape's turn
inline constexpr double kMaxHingeLimit = 180;  // degrees either way
inline constexpr double kMaxPartScore = 100;  // the damage read-out runs 0 to 100
inline constexpr std::size_t kMaxShapes = 256;  // per model
inline constexpr std::size_t kMaxBoxes = 64;
inline constexpr std::size_t kMaxParts = 256;
inline constexpr std::size_t kMaxBrakeLights = 16;

// Empty when every entry is within its limit; else "\"entry\" why".
std::string Check(const Json& data);

}  // namespace bc::scenes::VehicleLimits
