#pragma once
// Reads content/garage/garage.json: the upgrade stages and prices, the
// palette with its prices, the wheel kits, each vehicle's factory stages
// and lock, and the interface theme. Every entry is checked against the
// limits below; a file that breaks one is refused whole with the entry
// that broke it.
#include <string>

#include "garage/GarageTables.h"
#include "garage/UI_ColorBlock.h"

namespace bc::scenes::GarageContent {

inline constexpr std::size_t kMaxStages = 16;
inline constexpr std::size_t kMaxPalette = 24;
inline constexpr std::size_t kMaxKits = 12;
inline constexpr double kMaxPrice = 1000000;
inline constexpr double kMaxLevelRequired = 1000;
inline constexpr double kMaxMotorPower = 100000, kMaxBrakeTorque = 1000000, kMaxSteeringSpeed = 10000;

struct File {
    GarageTables tables;
    UI_ColorBlock theme;
};

std::string DefaultFile();
// Empty on success; else the path and the entry at fault.
std::string Read(const std::string& path, File& out);
// Read once per process; a refused file logs once and gives empty tables,
// which leave every vehicle at its own factory values.
const File& Shared();

}  // namespace bc::scenes::GarageContent
