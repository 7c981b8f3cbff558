#pragma once
// The drivable vehicles, assembled from their data in content/vehicles/: a
// rigid body with box colliders, wheel colliders, the drive controller, the
// running-gear rig (axles, arms, shocks, springs, knuckles, hubs, shafts,
// tie rods, steering column and wheel, centre frame), brake lights, the
// engine sound, the centre-of-mass marker, and detachable parts on joints
// that break (mirrors shatter).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Template.h"

namespace bc {

class GameObject;
class Json;
class Scene;
class Transform;

namespace scenes {

// The vehicle file names (without ".json"), in garage order: the order of
// content/garage/garage.json's vehicles (src/scenes/VehicleNames.cpp).
const std::vector<std::string>& VehicleNames();

// Builds every vehicle of VehicleNames() under `parent`, in that order, for
// the garage and the level alike: list position i is vehicle number i in
// every per-vehicle key. A vehicle whose file cannot be built is logged and
// keeps its place as an empty object of its name.
std::vector<GameObject*> BuildVehicleList(Scene& scene, Transform* parent);

// Builds the vehicle described by `data` into `scene` at the parent's
// origin. On a broken description logs what is wrong, sets `error` and
// builds nothing.
GameObject* BuildVehicle(Scene& scene, const Json& data, Transform* parent = nullptr, std::string* error = nullptr);

// Reads content/vehicles/<name>.json and builds it.
GameObject* BuildVehicleFromFile(Scene& scene, std::string_view name, Transform* parent = nullptr,
                                 std::string* error = nullptr);

// Empty when content/vehicles/<name>.json can be built; else the file's
// path and what is wrong in it.
std::string CheckVehicleFile(std::string_view name);

// A template that copies the named vehicle into a scene. The file is read
// when the template is made; a broken file gives an empty template.
Template VehicleTemplate(std::string_view name, std::string* error = nullptr);

}  // namespace scenes
}  // namespace bc
