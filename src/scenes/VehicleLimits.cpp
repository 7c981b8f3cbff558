/*
 * Walks a vehicle's data section by section and hands each entry, with its path and its range, to
 * a single ContentCheck. Every helper reports into that one checker, and Check returns whatever
 * problem it holds at the end. Loops and sections go on only while ok() holds, so one bad entry
 * ends the walk and the later sections are not entered.
 */
#include "scenes/VehicleLimits.h"

#include "platform/data/ContentCheck.h"

namespace bc::scenes::VehicleLimits {
namespace {

// Spells the path an author would look for in the file: At("parts", 2, "mass") gives
// "parts[2].mass".
std::string At(const char* list, std::size_t i, const char* key) {
    return std::string(list) + "[" + std::to_string(i) + "]." + key;
}

// The shapes a model is drawn with (see BuildModelMesh).
void CheckModel(ContentCheck& c, const Json& model, const std::string& entry) {
    // `entry` is the path of the list itself, since the vehicle and each of its parts have a
    // model. For a part it may be "parts[2].model", so the centre of its first shape is named
    // "parts[2].model[0].center".
    c.List(model, entry, 0, kMaxShapes);
    for (std::size_t i = 0; c.ok() && i < model.size(); ++i) {
        const Json s = model[i];
        const std::string at = entry + "[" + std::to_string(i) + "].";
        c.Object(s, entry + "[" + std::to_string(i) + "]");
        // The fields below are looked up by key, so they are read only once the shape is known to
        // be an object.
        if (!c.ok()) return;
        c.Vector(s["center"], at + "center", -kExtent, kExtent, {});
        c.Vector(s["euler"], at + "euler", -kMaxTurn, kMaxTurn, {});
        c.Vector(s["size"], at + "size", kMinBoxSide, kMaxBoxSide, {});
        c.Numbers(s["top"], at + "top", 2, kMinBoxSide, kMaxBoxSide);
        // A shift may go either way and a bevel may be 0, unlike the side lengths, which start at
        // kMinBoxSide.
        c.Number(s["shift"], at + "shift", -kExtent, kExtent, 0);
        c.Number(s["bevel"], at + "bevel", 0, kMaxBoxSide, 0);
        for (const char* key : {"radius", "length", "thickness", "width"})
            c.Number(s[key], at + key, kMinBoxSide, kMaxBoxSide, 0);
    }
}

void CheckBody(ContentCheck& c, const Json& body) {
    c.Object(body, "body");
    if (!c.ok()) return;
    c.Number(body["mass"], "body.mass", kMinBodyMass, kMaxBodyMass, 0, true);
    c.Vector(body["centerOfMass"], "body.centerOfMass", -kExtent, kExtent, {});
    // A body needs at least one box, whereas the lists of parts, shapes and brake lights may be
    // empty.
    c.List(body["boxes"], "body.boxes", 1, kMaxBoxes);
    for (std::size_t i = 0; c.ok() && i < body["boxes"].size(); ++i) {
        c.Vector(body["boxes"][i]["center"], At("body.boxes", i, "center"), -kExtent, kExtent, {});
        c.Vector(body["boxes"][i]["size"], At("body.boxes", i, "size"), kMinBoxSide, kMaxBoxSide, {});
    }
}

void CheckDrive(ContentCheck& c, const Json& drive) {
    c.Object(drive, "drive");
    if (!c.ok()) return;
    c.Number(drive["motorPower"], "drive.motorPower", 0, kMaxMotorPower, 0);
    c.Number(drive["steeringAngle"], "drive.steeringAngle", 0, kMaxSteeringAngle, 0);
    // The range starts at 0.1, so a top speed of 0 is refused, while motor power, steering angle
    // and brake torque may all be 0.
    c.Number(drive["maxSpeed"], "drive.maxSpeed", 0.1, kMaxSpeed, 0, true);
    c.Number(drive["brakeTorque"], "drive.brakeTorque", 0, kMaxBrakeTorque, 0);
    c.Bool(drive["mobile"], "drive.mobile", false);
}

void CheckSuspension(ContentCheck& c, const Json& s) {
    // The section may be left out as a whole. This test must come before the object check, which
    // is meant for a section that is there.
    if (s.isNull()) return;
    c.Object(s, "suspension");
    struct Range {
        const char* key;
        double lo, hi;
    };
    // Each key serves twice, to look the value up and to name it in the message, so a new setting
    // needs just one row. The row for "spring" checks s["spring"] against 0 to 1e7 and reports it
    // as "suspension.spring".
    static constexpr Range kRanges[] = {
        {"distance", 0, 5},
        {"spring", 0, 1e7},
        {"damper", 0, 1e6},
        {"target", 0, 1},
        {"width", -5, 5},
        {"absorbersOffset", -5, 5},
        {"frontAxleOffset", -5, 5},
        {"rearAxlesOffset", -5, 5},
        {"rearRearAxlesOffset", -5, 5},
        {"centerHeight", -5, 5},
        {"wheelsRadius", 0.1, 10},
        {"wheelsWidth", 0.1, 10},
        {"steeringSpeed", 0, 10000},
        {"steeringAngleMultiplier", 0, 100},
    };
    // After a failure the remaining rows are passed over, so the problem reported stays that of
    // the earlier row.
    for (const Range& r : kRanges)
        if (c.ok()) c.Number(s[r.key], std::string("suspension.") + r.key, r.lo, r.hi, 0);
}

void CheckWheels(ContentCheck& c, const Json& wheels) {
    for (std::size_t i = 0; c.ok() && i < wheels.size(); ++i) {
        const Json w = wheels[i];
        c.Object(w, "wheels[" + std::to_string(i) + "]");
        if (!c.ok()) return;
        c.Number(w["radius"], At("wheels", i, "radius"), kMinWheelRadius, kMaxWheelRadius, 0, true);
        c.Number(w["mass"], At("wheels", i, "mass"), kMinWheelMass, kMaxWheelMass, 0);
        c.Number(w["width"], At("wheels", i, "width"), kMinWheelWidth, kMaxWheelWidth, 0);
        c.Vector(w["position"], At("wheels", i, "position"), -kExtent, kExtent, {});
        c.Bool(w["steering"], At("wheels", i, "steering"), false);
    }
}

void CheckParts(ContentCheck& c, const Json& parts) {
    c.List(parts, "parts", 0, kMaxParts);
    for (std::size_t i = 0; c.ok() && i < parts.size(); ++i) {
        const Json p = parts[i];
        c.Object(p, "parts[" + std::to_string(i) + "]");
        if (!c.ok()) return;
        c.Vector(p["position"], At("parts", i, "position"), -kExtent, kExtent, {});
        c.Vector(p["size"], At("parts", i, "size"), kMinBoxSide, kMaxBoxSide, {});
        c.Number(p["mass"], At("parts", i, "mass"), kMinPartMass, kMaxPartMass, 0);
        c.Number(p["breakForce"], At("parts", i, "breakForce"), 0, kMaxBreakForce, 0);
        // The torque shares the limit of the force; there is no separate constant for it.
        c.Number(p["breakTorque"], At("parts", i, "breakTorque"), 0, kMaxBreakForce, 0);
        // Each component is bounded on its own, so {1, 1, 0} passes and the axis need not have
        // unit length.
        c.Vector(p["axis"], At("parts", i, "axis"), -1, 1, {});
        c.Vector(p["anchor"], At("parts", i, "anchor"), -kExtent, kExtent, {});
        c.Numbers(p["limits"], At("parts", i, "limits"), 2, -kMaxHingeLimit, kMaxHingeLimit);
        c.Number(p["score"], At("parts", i, "score"), 0, kMaxPartScore, 0);
        c.Numbers(p["glassSize"], At("parts", i, "glassSize"), 2, kMinBoxSide, kMaxBoxSide);
        // CheckModel begins with a list check that does not ask ok() first, so a part that has
        // already failed is kept out of it here.
        if (c.ok()) CheckModel(c, p["model"], At("parts", i, "model"));
    }
}

}  // namespace

// The order of the calls decides which problem is reported when a file has several. With a
// maxSpeed of 0 and a wheel that is too large, CheckDrive fails first, the wheels are not looked
// at, and the message names "drive.maxSpeed".
std::string Check(const Json& data) {
    ContentCheck c;
    CheckBody(c, data["body"]);
    if (c.ok()) CheckDrive(c, data["drive"]);
    if (c.ok()) CheckSuspension(c, data["suspension"]);
    if (c.ok()) CheckWheels(c, data["wheels"]);
    if (c.ok()) c.Vector(data["steeringWheel"], "steeringWheel", -kExtent, kExtent, {});
    // The count is checked before the loop, so a list that is too long is refused without visiting
    // its entries.
    if (c.ok()) c.List(data["brakeLights"], "brakeLights", 0, kMaxBrakeLights);
    // Each brake light is a bare vector with no keys, so its path ends at the index, as in
    // "brakeLights[3]", and At does not fit.
    for (std::size_t i = 0; c.ok() && i < data["brakeLights"].size(); ++i)
        c.Vector(data["brakeLights"][i], "brakeLights[" + std::to_string(i) + "]", -kExtent, kExtent, {}, true);
    if (c.ok()) CheckParts(c, data["parts"]);
    if (c.ok()) CheckModel(c, data["model"], "model");
    if (c.ok()) c.Vector(data["smoke"], "smoke", -kExtent, kExtent, {});
    if (c.ok()) c.Numbers(data["brakeLightSize"], "brakeLightSize", 2, kMinBoxSide, kMaxBoxSide);
    return c.problem();
}

}  // namespace bc::scenes::VehicleLimits
