/*
 * Builds a drivable vehicle from its JSON description: a rigid body with box and wheel colliders,
 * a visible suspension rig that follows the wheels, and parts that can break off. A description
 * passes Check before a Builder touches the scene, so a rejected file leaves no half-made objects
 * behind. The Builder then works in a fixed order, because its steps share pointers and lists: the
 * body creates the controller and the rig, the wheels fill the rig's wheel list, and axles,
 * steering and shafts hang on what those left. The tuning values go in last, once the rig is
 * complete. Callers can build from data, from a named file, for the whole vehicle list, or through
 * a template that keeps the checked data.
 */
#include "scenes/VehicleTemplates.h"

#include <memory>
#include <string>

#include "garage/VehicleColor.h"
#include "levelplay/JointsManager.h"
#include "levelplay/MirrorBreak.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/Json.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/SceneSounds.h"
#include "scenes/VehicleLimits.h"
#include "scenes/VehicleModel.h"
#include "vehicle/OffroadCarController.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace bc::scenes {
namespace {

// The rig's wheel models are this big at scale 1 (see SuspensionOffroadCar).
constexpr float kModelWheelRadius = 0.4f;
constexpr float kModelWheelWidth = 0.3f;
constexpr float kShockLength = 0.45f;  // upper mount above the hub

// Anything but an array of exactly three elements gives the whole fallback, never a partly filled
// vector.
Vector3 Vec(const Json& j, Vector3 fallback = {}) {
    if (!j.isArray() || j.size() != 3) return fallback;
    return {j[0].Float(), j[1].Float(), j[2].Float()};
}

// The mesh goes on a child instead of on `o` itself, so `turn` and `offset` affect only the
// picture and the rig can move and turn `o` without undoing them. The material is shared, not
// cloned, which is what lets one repaint reach every painted shape.
void Show(GameObject& o, std::shared_ptr<Mesh> mesh, const std::shared_ptr<Material>& material,
          Quaternion turn = Quaternion::identity(), Vector3 offset = {}) {
    GameObject& visual = o.CreateChild("Mesh");
    visual.transform().SetLocalPosition(offset);
    visual.transform().SetLocalRotation(turn);
    visual.AddComponent<MeshFilter>().mesh = std::move(mesh);
    visual.AddComponent<MeshRenderer>().SetMaterial(material);
}

// The shapes of a "model" list drawn on `o` as one mesh; false when the list is empty.
bool ShowModel(GameObject& o, const Json& model, const VehicleLooks& looks) {
    ModelMesh built = BuildModelMesh(model, looks);
    // Leaves before a child is created, so the caller can draw plain boxes in its place.
    if (!built.mesh) return false;
    GameObject& visual = o.CreateChild("Mesh");
    visual.AddComponent<MeshFilter>().mesh = std::move(built.mesh);
    // The list is handed over whole because its order matches the sub-meshes of the mesh just set.
    visual.AddComponent<MeshRenderer>().materials = std::move(built.materials);
    return true;
}

// The position is in the parent's own axes. Under an axle pivot, whose z points to the vehicle's
// right, {0, 0, 1.6} is therefore 1.6 m to the right, not forward.
GameObject& Part(GameObject& parent, const std::string& name, Vector3 localPosition) {
    GameObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(localPosition);
    return o;
}

// A cylinder along the part's local z (meshes stand on y).
void ShowRod(GameObject& o, float radius, float length, const std::shared_ptr<Material>& m, float zOffset = 0) {
    // The quarter turn about x lays the cylinder's y along z. With `zOffset` at half the length
    // the rod starts at the part's origin: length 0.25 and offset 0.125 cover z from 0 to 0.25, so
    // a part aimed at a target carries its rod towards it.
    Show(o, Mesh::Cylinder(radius, length, 10), m, Quaternion::Euler(90, 0, 0), {0, 0, zOffset});
}

// Returns the first problem found as text, or an empty string when the description can be built.
// The object test has to come first, since every later test looks up keys.
std::string Check(const Json& data) {
    if (!data.isObject()) return "not a vehicle description";
    if (std::string limits = VehicleLimits::Check(data); !limits.empty()) return limits;
    const std::size_t wheels = data["wheels"].size();
    // BuildAxle takes wheels in pairs, 0-1, 2-3 and 4-5, so an odd count or a single axle would
    // make it index past the end of the list.
    if (wheels != 4 && wheels != 6) return "needs 4 or 6 wheels, has " + std::to_string(wheels);
    for (std::size_t i = 0; i < wheels; ++i)
        if (!(data["wheels"][i]["radius"].Float() > 0)) return "wheel " + std::to_string(i) + " has no radius";
    // Written as !(x > 0) instead of x <= 0 so that a NaN is turned away too.
    if (!(data["body"]["mass"].Float() > 0)) return "the body needs a mass";
    // Colliders are made from the boxes alone; a "model" is only drawn, and without boxes the body
    // would have nothing to collide with.
    if (data["body"]["boxes"].size() == 0) return "the body needs at least one box";
    if (!(data["drive"]["maxSpeed"].Float() > 0)) return "the drive needs a top speed above 0";
    return {};
}

// Used for one vehicle and then dropped. It holds `scene` and `data` by reference, so both must
// outlive the call to Build; the objects it makes belong to the scene and stay.
class Builder {
public:
    Builder(Scene& scene, const Json& data) : scene_(scene), data_(data) {}

    // The order is a dependency chain. MakeLooks supplies the materials; BuildBody sets body_,
    // car_, rig_ and rigRoot_; BuildWheels fills rig_->Wheels, which the later rig steps index;
    // BuildAxles makes the knuckles that BuildSteering hangs rods on and the middle axles that
    // BuildShafts aims at. Moving a step ahead of its source would dereference an empty reference
    // or read past the wheel list.
    GameObject& Build(Transform* parent) {
        const std::string name = data_["name"].String("Vehicle");
        root_ = &scene_.CreateObject(name, parent);
        MakeLooks();
        BuildBody();
        BuildWheels();
        BuildAxles();
        BuildSteering();
        BuildShafts();
        BuildCentre();
        BuildExtras();
        BuildParts();
        ApplyGeometry();
        return *root_;
    }

private:
    void MakeLooks() {
        // Two fallbacks apply here: a missing colour becomes #A0A0A0FF, and a text that does not
        // parse as a colour becomes plain gray.
        const auto paint = Color::FromHex(data_["body"]["color"].String("#A0A0A0FF")).value_or(Color::gray());
        // The paint is the body's "_DiffuseColor" over a white base, so a
        // repaint shows the new colour itself, not a mix with the old.
        looks_ = MakeVehicleLooks(paint);
        // Kept for BuildBody, which hands it to VehicleColor as the original colour.
        ownPaint_ = paint;
        paint_ = looks_[Finish::Paint];
        frame_ = looks_[Finish::Frame];
        rubber_ = looks_[Finish::Rubber];
        steel_ = looks_[Finish::Chrome];
    }

    void BuildBody() {
        const Json body = data_["body"];
        body_ = &root_->AddComponent<Rigidbody>();
        body_->mass = body["mass"].Float();
        body_->angularDrag = 0.1f;
        GameObject& shell = root_->CreateChild("CarBody");
        // The result decides only what is drawn; the boxes below become colliders either way.
        const bool modelled = ShowModel(shell, data_["model"], looks_);
        for (std::size_t i = 0; i < body["boxes"].size(); ++i) {
            const Json box = body["boxes"][i];
            // The colliders sit on the root beside the Rigidbody, so together they form one
            // compound body, and `shell` stays purely visual.
            BoxCollider& collider = root_->AddComponent<BoxCollider>();
            collider.center = Vec(box["center"]);
            collider.size = Vec(box["size"], Vector3::one());
            // Without a model the colliders are the shell.
            if (!modelled) Show(shell, Mesh::Box(collider.size), paint_, Quaternion::identity(), collider.center);
        }

        car_ = &root_->AddComponent<OffroadCarController>();
        const Json drive = data_["drive"];
        car_->isMobileController = drive["mobile"].Bool(false);
        car_->MotorPower = drive["motorPower"].Float();
        car_->SteeringAngle = drive["steeringAngle"].Float();
        car_->MaxSpeed = drive["maxSpeed"].Float();
        car_->BrakingTorque = drive["brakeTorque"].Float();
        // A marker object, not a number: the controller is given the object itself. Without
        // "centerOfMass" it sits at the vehicle's origin.
        car_->CenterOfMass = Part(*root_, "CenterOfMass", Vec(body["centerOfMass"]));

        rig_ = &root_->AddComponent<SuspensionOffroadCar>();
        rig_->CarBody = shell;
        auto& colour = root_->AddComponent<VehicleColor>();
        colour.OriginalColor = ownPaint_;
        // This is the same material the shell, the spring coils and any paint-finished part are
        // drawn with, so colouring it recolours all of them.
        colour.BodyMat = paint_;
        // Created without an offset, so wheel positions from the file can be used unchanged as
        // local positions under it.
        rigRoot_ = &root_->CreateChild("Rig");
    }

    // Fills the controller's and the rig's wheel lists in the same pass, so index i means the same
    // wheel in both. The file's order matters: left before right within an axle, the front axle
    // first, the rearmost last.
    void BuildWheels() {
        // One suspension block serves all wheels; radius, mass and steering are read per wheel.
        const Json s = data_["suspension"];
        GameObject& holder = root_->CreateChild("WheelColliders");
        for (std::size_t i = 0; i < data_["wheels"].size(); ++i) {
            const Json w = data_["wheels"][i];
            const Vector3 at = Vec(w["position"]);
            GameObject& o = Part(holder, "WheelCollider" + std::to_string(i), at);
            WheelCollider& collider = o.AddComponent<WheelCollider>();
            collider.radius = w["radius"].Float();
            collider.suspensionDistance = s["distance"].Float(0.3f);
            collider.suspensionSpring.spring = s["spring"].Float(35000);
            collider.suspensionSpring.damper = s["damper"].Float(4500);
            collider.suspensionSpring.targetPosition = s["target"].Float(0.5f);
            collider.mass = w["mass"].Float(25);
            car_->Wheels.push_back({collider, w["steering"].Bool(false)});

            OffroadWheel rigWheel;
            rigWheel.wheelCollider = collider;
            // The rest position of the hub. Axles, shocks, steering, shafts and frame are all
            // placed from it.
            rigWheel.WheelColliderDefPos = at;
            rig_->Wheels.push_back(rigWheel);
        }
    }

    // One solid axle: a pivot at the left hub whose +z the rig turns towards
    // the right wheel, and the right end. The middle part sits at the right
    // hub, turned so that its +x runs along the axle: the right end then moves
    // out along the axle with the track, and the chain from pivot to right hub
    // is only three parts long, which the rig walks every physics step.
    void BuildAxle(const char* prefix, std::size_t leftIndex, Vector3 restUp, Ref<GameObject>& leftAxle,
                   Ref<GameObject>& middleAxle, Ref<GameObject>& rightAxle, Vector3& leftDef, Vector3& middleDef) {
        // These references point into the vector, so nothing may be added to rig_->Wheels while an
        // axle is being built; BuildWheels has already added every wheel.
        OffroadWheel& left = rig_->Wheels[leftIndex];
        OffroadWheel& right = rig_->Wheels[leftIndex + 1];
        const Vector3 l = left.WheelColliderDefPos;
        const Vector3 r = right.WheelColliderDefPos;
        // Only x is compared: wheels at -0.8 and 0.8 give 0.8. The axle is built straight across
        // from the left hub, so the pair is taken to share height and z, with the left wheel at
        // the smaller x.
        const float halfTrack = (r.x - l.x) * 0.5f;

        GameObject& pivot = Part(*rigRoot_, std::string(prefix) + "LeftAxle", l);
        // Points the pivot's z to the vehicle's right. `restUp` only chooses the roll about that
        // line, and it differs between the front axle and the rear ones.
        pivot.transform().SetLocalRotation(Quaternion::LookRotation(Vector3::right(), restUp));
        // The full track along the pivot's z, which lands on the right hub.
        GameObject& middle = Part(pivot, std::string(prefix) + "MiddleAxle", {0, 0, 2 * halfTrack});
        middle.transform().SetLocalRotation(Quaternion::Euler(0, -90, 0));
        // The axle tube and differential, drawn back from the right hub.
        Show(middle, Mesh::Cylinder(0.05f, 2 * halfTrack, 10), frame_, Quaternion::Euler(0, 0, 90), {-halfTrack, 0, 0});
        // Half a track back along x from the right hub is the middle of the axle, the same point
        // Differential returns.
        Show(middle, Mesh::Sphere(0.14f, 10), frame_, Quaternion::identity(), {-halfTrack, 0, 0});
        GameObject& rightEnd = Part(middle, std::string(prefix) + "RightAxle", {0, 0, 0});
        leftAxle = pivot;
        middleAxle = middle;
        rightAxle = rightEnd;
        // Rest positions are recorded once both parts are in place, in the same local frame the
        // parts live in.
        leftDef = pivot.transform().localPosition();
        middleDef = middle.transform().localPosition();

        // The left hub hangs on a mount square to the vehicle; the right end
        // is itself turned square and carries its hub.
        GameObject& leftMount = pivot.CreateChild("HubMount" + std::to_string(leftIndex));
        // Sets the world rotation to cancel the turns of the pivot and middle part above.
        // Otherwise the offsets in BuildCorner, written in vehicle axes, would come out sideways,
        // and on the front axle rolled as well.
        leftMount.transform().SetRotation(root_->transform().rotation());
        rightEnd.transform().SetRotation(root_->transform().rotation());
        // The last argument is the side: -1 for left, 1 for right.
        BuildCorner(left, leftMount, leftIndex, -1);
        BuildCorner(right, rightEnd, leftIndex + 1, 1);
    }

    // Hub, wheel, knuckle (front), shock, spring and arm of one wheel.
    // `mount` follows the axle and stays square to the vehicle.
    void BuildCorner(OffroadWheel& wheel, GameObject& mount, std::size_t index, float side) {
        // Offsets multiplied by -side point inboard on both sides: with 0.18 the left wheel (side
        // -1) gets +0.18 and the right wheel -0.18, so one set of numbers serves both corners.
        const std::string n = std::to_string(index);
        // Only the first axle has knuckles. On the others wheel.Knuckle stays empty and the hubs
        // hang directly on the mount.
        const bool front = index < 2;
        GameObject* steerParent = &mount;
        if (front) {
            GameObject& knuckle = mount.CreateChild("Knuckle" + n);
            Show(knuckle, Mesh::Box({0.08f, 0.22f, 0.12f}), frame_, Quaternion::identity(), {-side * 0.12f, 0, 0});
            wheel.Knuckle = knuckle;
            steerParent = &knuckle;
        }
        // Both hub parts spin by the wheel's turn each step, so they sit side
        // by side: the wheel hangs on one of them and turns once, as fast as
        // it rolls, not once for each hub above it.
        GameObject& hub2 = steerParent->CreateChild("SteeringJoint2_" + n);
        hub2.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));  // local z is the wheel's axle
        GameObject& hub1 = steerParent->CreateChild("SteeringJoint1_" + n);
        hub1.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        Show(hub1, Mesh::Cylinder(0.12f, 0.06f, 10), steel_, Quaternion::Euler(90, 0, 0));
        wheel.SteeringJoint2 = hub2;
        wheel.SteeringJoint1 = hub1;

        // The holder is the wheel the rig is given; the tyre and rim sit one level lower under
        // "WheelModel".
        GameObject& holder = hub2.CreateChild("Wheel" + n);
        wheel.Wheel = holder;
        GameObject& model = holder.CreateChild("WheelModel");
        // Drawn at the scale-1 size whatever the file's radius is; ApplyGeometry turns that radius
        // into a factor for the rig.
        Show(model, Mesh::Cylinder(kModelWheelRadius, kModelWheelWidth, 20), rubber_, Quaternion::Euler(90, 0, 0));
        // The rim is 5% wider than the tyre, 0.315 against 0.3, so its faces stand 7.5 mm proud on
        // each side instead of lying in the same plane and flickering.
        Show(model, Mesh::Cylinder(kModelWheelRadius * 0.6f, kModelWheelWidth * 1.05f, 12), steel_,
             Quaternion::Euler(90, 0, 0));

        const Vector3 hub = wheel.WheelColliderDefPos;
        // The lower half of the shock belongs to the axle's mount and the upper half to the rig
        // root, so the distance between them changes as the axle moves.
        GameObject& down = mount.CreateChild("AbsorberDown" + n);
        down.transform().SetLocalPosition({-side * 0.18f, 0.05f, 0});
        ShowRod(down, 0.03f, 0.25f, steel_, 0.125f);
        // Straight above the lower mount in x, and kShockLength above the hub: a hub at height 0.5
        // puts it at 0.95. The hub position is added here because this part hangs on the rig root,
        // not on the mount.
        GameObject& up = Part(*rigRoot_, "AbsorberUp" + n, {hub.x - side * 0.18f, hub.y + kShockLength, hub.z});
        ShowRod(up, 0.04f, 0.25f, frame_, 0.125f);
        wheel.AbsorberDown = down;
        wheel.AbsorberUp = up;
        wheel.AbsorberUpDefPos = up.transform().localPosition();
        GameObject& spring = down.CreateChild("Spring" + n);
        spring.transform().SetLocalPosition({0, 0, 0.05f});
        GameObject& coil = spring.CreateChild("Coil");
        // Shifted by half its length, so the coil grows from the spring's origin. Scaling the
        // spring along z then keeps its lower end in place.
        Show(coil, Mesh::Cylinder(0.06f, 0.4953054f, 12), paint_, Quaternion::Euler(90, 0, 0),
             {0, 0, 0.4953054f * 0.5f});
        wheel.Spring = spring;

        // Trailing arm from the frame to the hub.
        GameObject& armFrame =
            Part(*rigRoot_, "Arm1_" + n, {hub.x - side * 0.35f, hub.y, hub.z - (front ? 0.5f : -0.5f)});
        // A bare end point without a mesh; the visible rod belongs to the frame end. That end lies
        // 0.5 m behind a front hub or ahead of a rear one, so every arm reaches towards the middle
        // of the vehicle.
        GameObject& armHub = mount.CreateChild("Arm2_" + n);
        armHub.transform().SetLocalPosition({-side * 0.3f, -0.05f, 0});
        ShowRod(armFrame, 0.03f, 0.55f, frame_, 0.275f);
        wheel.Arm1 = armFrame;
        wheel.Arm2 = armHub;
    }

    void BuildAxles() {
        // The references are filled through out parameters, so one routine serves every axle.
        OtherOffroadElements& e = rig_->otherElements;
        BuildAxle("Front", 0, -Vector3::forward(), e.FrontLeftAxle, e.FrontMiddleAxle, e.FrontRightAxle,
                  e.FrontLeftAxleDefPos, e.FrontMiddleAxleDefPos);
        BuildAxle("Rear", 2, Vector3::up(), e.RearLeftAxle, e.RearMiddleAxle, e.RearRightAxle, e.RearLeftAxleDefPos,
                  e.RearMiddleAxleDefPos);
        // With four wheels the RearRear references stay empty, and BuildShafts tests one of them
        // to decide whether there is a third shaft.
        if (rig_->Wheels.size() == 6)
            BuildAxle("RearRear", 4, Vector3::up(), e.RearRearLeftAxle, e.RearRearMiddleAxle, e.RearRearRightAxle,
                      e.RearRearLeftAxleDefPos, e.RearRearMiddleAxleDefPos);
    }

    void BuildSteering() {
        OtherOffroadElements& e = rig_->otherElements;
        // The steering linkage is placed from the left front wheel, so it follows the axle of
        // whatever vehicle the file describes.
        const Vector3 front = rig_->Wheels[0].WheelColliderDefPos;
        GameObject& box = Part(*rigRoot_, "Steering", {0, front.y + 0.12f, front.z + 0.25f});
        Show(box, Mesh::Box({0.2f, 0.12f, 0.12f}), frame_);
        e.Steering = box;
        e.SteeringDefPos = box.transform().localPosition();
        GameObject& rod = box.CreateChild("SteeringRod");
        e.SteeringRod = rod;
        GameObject& shaft2 = Part(box, "SteeringShaft2", {-0.3f, 0.15f, -0.1f});
        e.SteeringShaft2 = shaft2;

        // Without an entry the position is derived from the front axle: a hub at height 0.5 and z
        // 1.4 gives {-0.35, 1.2, 0.4}.
        const Vector3 wheelAt = Vec(data_["steeringWheel"], {-0.35f, front.y + 0.7f, front.z - 1.0f});
        GameObject& steeringWheel = Part(*rigRoot_, "SteeringWheel", wheelAt);
        Show(steeringWheel, Mesh::Cylinder(0.18f, 0.03f, 16), frame_, Quaternion::Euler(90, 0, 0));
        e.SteeringWheel = steeringWheel;
        // Must be the same value the part was placed with, since it is recorded as its rest
        // position.
        e.SteeringWheelDefPos = wheelAt;
        GameObject& shaft1 = Part(*rigRoot_, "SteeringShaft1", wheelAt + Vector3{0, -0.25f, 0.35f});
        ShowRod(shaft1, 0.02f, 0.4f, steel_, 0.2f);
        e.SteeringShaft1 = shaft1;

        // Track rod between the knuckles, drag link across the steering box.
        // Each rod is drawn from its first end, as long as the ends are apart.
        e.TieRod1 = Part(*rig_->Wheels[0].Knuckle, "TieRod1", {0.12f, 0, -0.18f});
        // Both ends lie 0.12 inboard of their knuckles, hence the opposite signs in x.
        e.TieRod2 = Part(*rig_->Wheels[1].Knuckle, "TieRod2", {-0.12f, 0, -0.18f});
        // Measured in world space because the two ends hang under different knuckles. With hubs at
        // -0.8 and 0.8 the ends are at -0.68 and 0.68, which gives a rod of 1.36.
        const float track = Vector3::Distance(e.TieRod1->transform().position(), e.TieRod2->transform().position());
        ShowRod(*e.TieRod1, 0.02f, track, steel_, track * 0.5f);
        e.TieRod3 = Part(rod, "TieRod3", {-0.12f, 0, 0});
        e.TieRod4 = Part(rod, "TieRod4", {0.12f, 0, 0});
        // 0.24 is the gap between the two ends at -0.12 and 0.12, so it has to change with them.
        ShowRod(*e.TieRod3, 0.02f, 0.24f, steel_, 0.12f);
    }

    // Four parts per shaft: gearbox end (spins), shaft, axle end, pinion (spins).
    void BuildShaft(const char* prefix, GameObject& from, Vector3 fromAt, GameObject& axleMiddle, Vector3 differential,
                    Ref<GameObject>* parts) {
        // The shaft sits beside its spinning gearbox end, not under it: the rig
        // aims the shaft every step, and so reading where it is never waits on
        // the spin. The axle end sits at the differential, square to the axle
        // pivot as before the middle part was turned.
        GameObject& c1 = Part(from, std::string(prefix) + "1", fromAt);
        // Shares its starting point with the gearbox end, which is why the length measured from
        // that end below also fits this part.
        GameObject& c2 = Part(from, std::string(prefix) + "2", fromAt);
        GameObject& c3 = Part(axleMiddle, std::string(prefix) + "3", differential);
        GameObject& c4 = Part(axleMiddle, std::string(prefix) + "4", differential);
        // Cancels the -90 degree turn BuildAxle gave the middle part about the same axis.
        c3.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        c4.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        // The rest length from gearbox to differential. It is valid only because both axles
        // already stand in their places when the shafts are built.
        const float length = Vector3::Distance(c1.transform().position(), c3.transform().position());
        ShowRod(c2, 0.035f, length, steel_, length * 0.5f);
        // The callers unpack by index, so this order is fixed, and `parts` must have room for
        // four.
        parts[0] = c1;
        parts[1] = c2;
        parts[2] = c3;
        parts[3] = c4;
    }

    // Where an axle's differential is in its middle part (which sits at the
    // right hub with +x along the axle).
    Vector3 Differential(std::size_t leftIndex) const {
        const float halfTrack =
            (rig_->Wheels[leftIndex + 1].WheelColliderDefPos.x - rig_->Wheels[leftIndex].WheelColliderDefPos.x) * 0.5f;
        // With wheels at -0.8 and 0.8 this is {-0.8, 0, 0}. An offset along x alone is unaffected
        // by how the axle pivot is rolled, so it holds for front and rear axles alike.
        return {-halfTrack, 0, 0};
    }

    void BuildShafts() {
        OtherOffroadElements& e = rig_->otherElements;
        // The front hub's height sets the gearbox height for both main shafts.
        const float y = rig_->Wheels[0].WheelColliderDefPos.y;
        Ref<GameObject> front[4], rear[4];
        BuildShaft("FrontCardan", *rigRoot_, {0, y + 0.05f, 0.3f}, *e.FrontMiddleAxle, Differential(0), front);
        BuildShaft("RearCardan", *rigRoot_, {0, y + 0.05f, -0.1f}, *e.RearMiddleAxle, Differential(2), rear);
        e.FrontCardan1 = front[0], e.FrontCardan2 = front[1], e.FrontCardan3 = front[2], e.FrontCardan4 = front[3];
        e.RearCardan1 = rear[0], e.RearCardan2 = rear[1], e.RearCardan3 = rear[2], e.RearCardan4 = rear[3];
        // The third shaft starts at the rear axle's differential, not at the gearbox, so its near
        // end travels with that axle.
        if (e.RearRearMiddleAxle) {
            Ref<GameObject> third[4];
            BuildShaft("RearRearCardan", *e.RearMiddleAxle, Differential(2), *e.RearRearMiddleAxle, Differential(4),
                       third);
            e.RearRearCardan1 = third[0], e.RearRearCardan2 = third[1];
            e.RearRearCardan3 = third[2], e.RearRearCardan4 = third[3];
        }
    }

    void BuildCentre() {
        OtherOffroadElements& e = rig_->otherElements;
        const Vector3 f = rig_->Wheels[0].WheelColliderDefPos;
        // The left wheel of the last axle: index 2 of 4 wheels, or 4 of 6.
        const Vector3 r = rig_->Wheels[rig_->Wheels.size() - 2].WheelColliderDefPos;
        // The frame spans from the first axle to the last. Axles at z 1.4 and -1.3 give rails 2.7
        // long, centred at 0.05.
        const float length = f.z - r.z;
        GameObject& middle = Part(*rigRoot_, "CenterMiddle", {0, f.y + 0.15f, (f.z + r.z) * 0.5f});
        e.CenterMiddle = middle;
        e.CenterDefPos = middle.transform().localPosition();
        // Both rail objects sit on the centre line and only their meshes are moved out by 0.45, so
        // turning one swings its rail about the middle of the vehicle.
        e.CenterLeft = Part(middle, "CenterLeft", {0, 0, 0});
        e.CenterRight = Part(middle, "CenterRight", {0, 0, 0});
        for (GameObject* rail : {e.CenterLeft.get(), e.CenterRight.get()}) {
            const float x = rail == e.CenterLeft.get() ? -0.45f : 0.45f;
            Show(*rail, Mesh::Box({0.08f, 0.12f, length}), frame_, Quaternion::identity(), {x, 0, 0});
        }
    }

    void BuildExtras() {
        const Json lights = data_["brakeLights"];
        const Json lightSize = data_["brakeLightSize"];
        // Width and height fall back separately, so the size may be left out of the file.
        const float lightWidth = lightSize[0].Float(0.25f), lightHeight = lightSize[1].Float(0.12f);
        for (std::size_t i = 0; i < lights.size(); ++i) {
            GameObject& light = Part(*root_, "BrakeLight" + std::to_string(i), Vec(lights[i]));
            Show(light, Mesh::Box({lightWidth, lightHeight, 0.02f}), looks_.brakeLight);
            // Lamps start dark; the controller receives them in its brake light list and can show
            // them by activating the object.
            light.SetActive(false);
            car_->BrakeLights.push_back(light);
        }
        GameObject& engine = Part(*root_, "EngineSound", {0, 0.8f, 1.2f});
        AudioSource& sound = engine.AddComponent<AudioSource>();
        sound.clip = AudioClips::EngineLoop();
        sound.loop = true;
        sound.playOnAwake = true;
        sound.spatialBlend = 1;
        sound.minDistance = 5;
        sound.mixerGroup = "Engine";
        car_->engineVolume = SoundLevels::kEngineFlatOut;
        // Uses the engineVolume set just above, so the two lines cannot be swapped. The loop plays
        // on awake, and this starts it at the loudness for zero inputs instead of the flat-out
        // level.
        sound.volume = car_->engineVolume * OffroadCarController::EngineLoudness(0, 0);
        car_->engineSound = sound;
        BuildSmoke();
    }

    // Smoke from under the bonnet, for a badly damaged vehicle: switched off
    // here, switched on by the damage model.
    void BuildSmoke() {
        const Vector3 front = rig_->Wheels[0].WheelColliderDefPos;
        // By default above the front axle: 0.8 higher than the hub and centred across the vehicle.
        GameObject& smoke = Part(*root_, "DamageSmoke", Vec(data_["smoke"], {0, front.y + 0.8f, front.z}));
        ParticleSystem& puffs = smoke.AddComponent<ParticleSystem>();
        puffs.ApplyPreset(ParticlePreset::Smoke);
        puffs.startColor = {0.22f, 0.22f, 0.22f, 0.7f};
        // Zero alpha at the end lets each puff fade out instead of vanishing.
        puffs.endColor = {0.4f, 0.4f, 0.4f, 0};
        puffs.emissionRate = 25;
        smoke.SetActive(false);
    }

    void BuildParts() {
        const Json parts = data_["parts"];
        if (parts.size() == 0) return;
        GameObject& holder = root_->CreateChild("Parts");
        for (std::size_t i = 0; i < parts.size(); ++i) BuildPart(holder, parts[i], i);
    }

    // A part has its own Rigidbody and is held to the vehicle by its joint, so once that breaks it
    // moves as a free body.
    void BuildPart(GameObject& holder, const Json& p, std::size_t index) {
        GameObject& part = Part(holder, p["name"].String("Part" + std::to_string(index)), Vec(p["position"]));
        // This size is always the collider and, without a "model", the drawn box too. A model does
        // not change the collider, so the two have to be matched in the file.
        const Vector3 size = Vec(p["size"], {0.2f, 0.2f, 0.2f});
        part.AddComponent<Rigidbody>().mass = p["mass"].Float(5);
        part.AddComponent<BoxCollider>().size = size;
        JointsManager& watch = part.AddComponent<JointsManager>();
        AttachPart(part, p, size, watch);
        if (!ShowModel(part, p["model"], looks_))
            Show(part, Mesh::Box(size), looks_[FinishNamed(p["finish"].String("paint"))]);
        // A part marked as both mirror and lamp is treated as a mirror.
        if (p["mirror"].Bool(false)) AddGlass(part, p, size, watch, false);
        else if (p["lamp"].Bool(false)) AddGlass(part, p, size, watch, true);
    }

    // The joint that holds a part on, how hard it is to break and what its
    // loss adds to the damage.
    void AttachPart(GameObject& part, const Json& p, Vector3 size, JointsManager& watch) {
        Joint* joint = nullptr;
        // -1 stands for "not given" and leaves JointsManager's own score in place; 0 is a real
        // value and makes the loss cost nothing.
        const float score = p["score"].Float(-1);
        // Any other value, or none, gives a fixed joint.
        if (p["joint"].String() == "hinge") {
            HingeJoint& hinge = part.AddComponent<HingeJoint>();
            hinge.axis = Vec(p["axis"], Vector3::right());
            hinge.anchor = Vec(p["anchor"], {0, size.y * 0.5f, 0});  // by default it hangs from its top edge
            const Json limits = p["limits"];
            // Limits count only as a pair, lower then upper; otherwise the hinge swings freely.
            if (limits.size() == 2) {
                hinge.useLimits = true;
                hinge.limits = {limits[0].Float(), limits[1].Float()};
            }
            if (score >= 0) watch.hingeJointScore = score;
            joint = &hinge;
        } else {
            joint = &part.AddComponent<FixedJoint>();
            if (score >= 0) watch.fixedJointScore = score;
        }
        // body_ is the root's Rigidbody from BuildBody, so parts hang on the vehicle itself and
        // not on each other.
        joint->connectedBody = body_;
        // Infinity means the joint never gives way, so a part without break values stays on for
        // good.
        joint->breakForce = p["breakForce"].Float(Mathf::Infinity);
        joint->breakTorque = p["breakTorque"].Float(Mathf::Infinity);
    }

    // A mirror's glass on the back of its housing, or a lamp's lens on the
    // front of it: it shatters when the part comes off.
    void AddGlass(GameObject& part, const Json& p, Vector3 size, JointsManager& watch, bool lamp) {
        const float side = lamp ? 1.0f : -1.0f;
        // 5 mm outside the housing, so the glass is not hidden in its face: a part 0.2 deep puts
        // it 0.105 from the centre.
        GameObject& glass = Part(part, "Glass", {0, 0, side * (size.z * 0.5f + 0.005f)});
        // A half turn makes the quad face forward for a lamp; on the back of a mirror it is used
        // unturned.
        if (lamp) glass.transform().SetLocalRotation(Quaternion::Euler(0, 180, 0));
        const Json glassSize = p["glassSize"];
        // Without "glassSize" the glass covers 85% of the housing, 0.17 on a side of 0.2. A round
        // glass uses only the width, as its diameter.
        const float width = glassSize[0].Float(size.x * 0.85f), height = glassSize[1].Float(size.y * 0.85f);
        if (p["round"].Bool(false)) {
            // A disc standing across z, as wide as the glass.
            glass.transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
            glass.AddComponent<MeshFilter>().mesh = Mesh::Cylinder(width * 0.5f, 0.01f, 16);
        } else {
            glass.AddComponent<MeshFilter>().mesh = Mesh::Quad(width, height);
        }
        // Intact mirror glass is drawn as chrome; the broken material is only stored for
        // MirrorBreak.
        glass.AddComponent<MeshRenderer>().SetMaterial(looks_[lamp ? Finish::Headlight : Finish::Chrome]);
        MirrorBreak& glassBreak = glass.AddComponent<MirrorBreak>();
        glassBreak.brokenMaterial = looks_.brokenGlass;
        ParticleSystem& shards = glass.AddComponent<ParticleSystem>();
        shards.ApplyPreset(ParticlePreset::Shatter);
        // With the two flags off the shards wait for the break and then burst once.
        shards.playOnAwake = false;
        shards.loop = false;
        glassBreak.shatterParticles = shards;
        AudioSource& crack = glass.AddComponent<AudioSource>();
        crack.clip = AudioClips::Shatter();
        crack.spatialBlend = 1;
        crack.volume = SoundLevels::kShatter;
        glassBreak.shatterSnd = crack;
        // Ties the glass to the part's joint watcher, the link through which losing the part can
        // reach the glass.
        watch.mirrorBreak = glassBreak;
    }

    // The template's own tuning, applied the way the garage applies it.
    void ApplyGeometry() {
        const Json s = data_["suspension"];
        // The first wheel's radius stands for all of them. A radius of 0.5 gives the factor 0.5 /
        // 0.4 = 1.25, unless the file sets "wheelsRadius" itself.
        const float radius = data_["wheels"][0]["radius"].Float();
        // Each setting is written to both fields of its pair, so the two start out equal.
        rig_->SuspensionWidth = rig_->_suspensionWidth = s["width"].Float();
        rig_->AbsorbersOffset = rig_->_absorbersOffset = s["absorbersOffset"].Float();
        rig_->FrontAxleOffset = rig_->_frontAxleOffset = s["frontAxleOffset"].Float();
        rig_->RearAxlesOffset = rig_->_rearAxlesOffset = s["rearAxlesOffset"].Float();
        rig_->RearRearAxlesOffset = rig_->_rearRearAxlesOffset = s["rearRearAxlesOffset"].Float();
        rig_->CenterHeight = rig_->_centerHeight = s["centerHeight"].Float();
        // The file's wheel radius is the size at factor 1 x the tuning factor.
        rig_->WheelsRadius = rig_->_wheelsRadius = s["wheelsRadius"].Float(radius / kModelWheelRadius);
        rig_->WheelsWidth = rig_->_wheelsWidth = s["wheelsWidth"].Float(1);
        rig_->SteeringSpeed = s["steeringSpeed"].Float(90);
        rig_->SteeringAngleMultiplier = s["steeringAngleMultiplier"].Float(4);
        // The Do calls come after every field is set, so none of them works from a value still to
        // be replaced.
        rig_->DoSuspensionWidth();
        rig_->DoWheelsRadiusWidth();
        rig_->DoCenterHeight();
        rig_->DoSteeringWheelOffset();
    }

    Scene& scene_;
    const Json& data_;
    VehicleLooks looks_;
    // Handles to entries of looks_, sharing the same materials rather than copies.
    std::shared_ptr<Material> paint_, frame_, rubber_, steel_;
    Color ownPaint_;
    // These pointers own nothing. They are null until Build and BuildBody set them, so no later
    // step may run on its own.
    GameObject* root_ = nullptr;
    GameObject* rigRoot_ = nullptr;
    Rigidbody* body_ = nullptr;
    OffroadCarController* car_ = nullptr;
    SuspensionOffroadCar* rig_ = nullptr;
};

// Adds folder and extension, so names are passed bare: "truck" becomes vehicles/truck.json in the
// content folder.
std::string PathOf(std::string_view name) { return ContentFolder::File("vehicles/" + std::string(name) + ".json"); }

}  // namespace

// The result has one entry per name, in the same order and never null, so a list index can be used
// as a vehicle number.
std::vector<GameObject*> BuildVehicleList(Scene& scene, Transform* parent) {
    std::vector<GameObject*> list;
    for (const std::string& name : VehicleNames()) {
        // Declared inside the loop so that each vehicle starts with an empty message.
        std::string error;
        GameObject* vehicle = BuildVehicleFromFile(scene, name, parent, &error);
        if (!vehicle) {
            // Stored vehicle numbers index the list, so a broken file still
            // takes its place.
            Log::Error("Vehicle '" + name + "' could not be built: " + error);
            vehicle = &scene.CreateObject(name, parent);
        }
        list.push_back(vehicle);
    }
    return list;
}

// Returns null when the check fails, with the reason logged and, if `error` is given, copied
// there. Nothing has been added to the scene at that point.
GameObject* BuildVehicle(Scene& scene, const Json& data, Transform* parent, std::string* error) {
    const std::string problem = Check(data);
    if (!problem.empty()) {
        Log::Error("Vehicle " + data["name"].String("?") + ": " + problem);
        if (error) *error = problem;
        return nullptr;
    }
    // Has to be a named local: it must stay alive until Build in the return statement has
    // finished.
    Scene::BuildScope scope(scene);
    // The Builder is a temporary and is gone after this line; the address returned is that of the
    // scene's object, not of anything inside the Builder.
    return &Builder(scene, data).Build(parent);
}

GameObject* BuildVehicleFromFile(Scene& scene, std::string_view name, Transform* parent, std::string* error) {
    std::string readError;
    const Json data = Json::ReadFile(PathOf(name), &readError);
    if (data.isNull()) {
        Log::Error("Vehicle " + std::string(name) + ": " + readError);
        if (error) *error = readError;
        return nullptr;
    }
    // Problems in the content, as opposed to in reading the file, are logged and reported by
    // BuildVehicle.
    return BuildVehicle(scene, data, parent, error);
}

// Checks without building, so it needs no scene. An empty result means the file can be used.
std::string CheckVehicleFile(std::string_view name) {
    std::string problem;
    const Json data = Json::ReadFile(PathOf(name), &problem);
    if (!problem.empty()) return problem;  // it names the file
    problem = Check(data);
    // The messages from Check do not say which file they mean, so the path is put in front.
    return problem.empty() ? problem : PathOf(name) + ": " + problem;
}

// Reads and checks the file once. Each instance is then built from the kept data without touching
// the disk, so later edits to the file do not reach an existing template. On failure an empty
// Template is returned.
Template VehicleTemplate(std::string_view name, std::string* error) {
    std::string problem;
    // Not const, so that it can be moved into the lambda below instead of copied.
    Json data = Json::ReadFile(PathOf(name), &problem);
    if (problem.empty()) problem = Check(data);
    if (!problem.empty()) {
        Log::Error("Vehicle file " + PathOf(name) + ": " + problem);
        if (error) *error = problem;
        return {};
    }
    // The lambda owns the data. The Builder refers to it only during the call, so the same
    // template can be built from many times.
    return Template(std::string(name), [data = std::move(data)](Scene& scene, Transform* parent) -> GameObject& {
        Scene::BuildScope scope(scene);
        return Builder(scene, data).Build(parent);
    });
}

}  // namespace bc::scenes
