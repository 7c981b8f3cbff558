// Cost of one fixed physics step in a course-like scene: a four-wheeled car
// driving on a 256 × 256 height field among 200 static boxes and 24 loose
// cones. Our layer (scene components stepped by PhysicsWorld) runs next to a
// bare Bullet world holding the same bodies and shapes, so the difference is
// what the layer costs. Allocations per steady-state step are counted for both.
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "support/AllocationCounter.h"

namespace {
using namespace bc;

constexpr float kDt = 0.02f;
constexpr int kGrid = 256;
constexpr float kCell = 2.0f;
constexpr float kOrigin = -0.5f * (kGrid - 1) * kCell;  // terrain corner, so the centre is at 0
constexpr int kWarmUpSteps = 150;
// The car is put back at the start this often (untimed), as a respawn would,
// so every measured step is a car driving its circle rather than one stuck
// against a hill after a long run.
constexpr int kRespawnSteps = 1000;
constexpr float kMotorTorque = 60.0f;  // N·m per wheel: cruises at about 8 m/s against kDrag
constexpr float kSteerDegrees = 10.0f;  // a 15 m circle clear of cones and boxes
constexpr float kDrag = 0.05f;  // 1/s, on the car in both worlds

// The course both worlds are built from.
struct Course {
    HeightField terrain;
    std::vector<Vector3> boxes;  // centres; 1.5 m cubes
    std::vector<Vector3> cones;  // base centres
    std::vector<Vector3> coneHull;
    Vector3 carStart;

    Course() {
        terrain.width = kGrid;
        terrain.depth = kGrid;
        terrain.cellSize = kCell;
        terrain.heights.resize(static_cast<std::size_t>(kGrid) * kGrid);
        for (int z = 0; z < kGrid; ++z)
            for (int x = 0; x < kGrid; ++x)
                terrain.heights[static_cast<std::size_t>(z) * kGrid + x] =
                    1.5f * std::sin(x * 0.07f) * std::cos(z * 0.05f) + 0.6f * std::sin((x + z) * 0.21f);
        for (int i = 0; i < 200; ++i) {
            const float a = i * 2.39996f;  // golden-angle spiral
            const float r = 45.0f + 0.8f * i;
            boxes.push_back(OnGround(r * std::cos(a), r * std::sin(a), 0.75f));
        }
        for (int i = 0; i < 24; ++i) {
            const float a = i * (2 * Mathf::PI / 24);
            cones.push_back(OnGround(38.0f * std::cos(a), 38.0f * std::sin(a), 0.02f));
        }
        for (int i = 0; i < 12; ++i) {
            const float a = i * (2 * Mathf::PI / 12);
            coneHull.push_back({0.2f * std::cos(a), 0.0f, 0.2f * std::sin(a)});
        }
        coneHull.push_back({0, 0.7f, 0});
        carStart = OnGround(0, 0, 0.9f);
    }
    Vector3 OnGround(float x, float z, float lift) const {
        return {x, terrain.SampleHeight(x - kOrigin, z - kOrigin) + lift, z};
    }
};

const Course& TheCourse() {
    static const Course course;
    return course;
}

constexpr std::array<Vector3, 4> kWheelSpots = {Vector3{-0.8f, 0, 1.3f}, Vector3{0.8f, 0, 1.3f},
                                                Vector3{-0.8f, 0, -1.3f}, Vector3{0.8f, 0, -1.3f}};

// ---- through our layer --------------------------------------------------

struct LayerScene {
    Engine engine;
    PhysicsWorld* world = nullptr;
    Rigidbody* carBody = nullptr;

    LayerScene() {
        Log::SetEcho(false);
        const Course& c = TheCourse();
        Scene& scene = engine.activeScene();
        Scene::BuildScope scope(scene);
        GameObject& ground = scene.CreateObject("Terrain");
        ground.transform().SetPosition({kOrigin, 0, kOrigin});
        ground.AddComponent<TerrainCollider>().heightField = c.terrain;
        for (const Vector3& p : c.boxes) {
            GameObject& b = scene.CreateObject("Rock");
            b.transform().SetPosition(p);
            b.AddComponent<BoxCollider>().size = {1.5f, 1.5f, 1.5f};
        }
        for (const Vector3& p : c.cones) {
            GameObject& cone = scene.CreateObject("Cone");
            cone.transform().SetPosition(p);
            MeshCollider& m = cone.AddComponent<MeshCollider>();
            m.convex = true;
            m.vertices = c.coneHull;
            cone.AddComponent<Rigidbody>().mass = 3;
        }
        GameObject& car = scene.CreateObject("Car");
        car.transform().SetPosition(c.carStart);
        BoxCollider& shell = car.AddComponent<BoxCollider>();
        shell.size = {1.8f, 0.6f, 4.2f};
        shell.center = {0, 0.35f, 0};
        Rigidbody& body = car.AddComponent<Rigidbody>();
        body.mass = 1200;
        body.drag = kDrag;
        body.SetCenterOfMass({0, 0.1f, 0});
        carBody = &body;
        for (std::size_t i = 0; i < kWheelSpots.size(); ++i) {
            GameObject& w = car.CreateChild("Wheel");
            w.transform().SetLocalPosition(kWheelSpots[i]);
            WheelCollider& wheel = w.AddComponent<WheelCollider>();
            wheel.motorTorque = kMotorTorque;
            if (i < 2) wheel.steerAngle = kSteerDegrees;
        }
        world = &scene.System<PhysicsWorld>();
    }
    void Respawn() {
        carBody->transform().SetPositionAndRotation(TheCourse().carStart, Quaternion::identity());
        carBody->SetVelocity(Vector3::zero());
        carBody->SetAngularVelocity(Vector3::zero());
    }
};

void BM_LayerStep(benchmark::State& state) {
    LayerScene s;
    for (int i = 0; i < kWarmUpSteps; ++i) s.world->FixedStep(kDt);
    std::int64_t steps = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        s.world->FixedStep(kDt);
        if (++steps % kRespawnSteps == 0) {
            state.PauseTiming();
            s.Respawn();
            for (int i = 0; i < kWarmUpSteps; ++i) s.world->FixedStep(kDt);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations.Count()) / static_cast<double>(steps);
    state.counters["bodies"] = static_cast<double>(s.world->bodyCount());
    state.counters["car_speed"] = s.carBody->velocity().Magnitude();
}
BENCHMARK(BM_LayerStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// ---- bare Bullet --------------------------------------------------------

struct BareWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<float> heights;
    std::unique_ptr<btHeightfieldTerrainShape> terrainShape;
    btBoxShape boxShape{btVector3(0.75f, 0.75f, 0.75f)};
    btConvexHullShape coneShape;
    btBoxShape shellShape{btVector3(0.9f, 0.3f, 2.1f)};
    std::vector<std::unique_ptr<btCompoundShape>> compounds;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;

    btRigidBody* Add(btCollisionShape* shape, float mass, const btTransform& pose) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        auto body =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        body->setWorldTransform(pose);
        body->setFriction(0.6f);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }
    // Dynamic bodies are compounds shifted to their centre of mass, as our layer builds them.
    btCompoundShape* Compound(btCollisionShape* child, const btVector3& childOffset) {
        compounds.push_back(std::make_unique<btCompoundShape>(false, 1));
        compounds.back()->addChildShape(btTransform(btQuaternion::getIdentity(), childOffset), child);
        return compounds.back().get();
    }

    BareWorld() {
        const Course& c = TheCourse();
        world.setGravity(btVector3(0, -9.81f, 0));
        heights = c.terrain.heights;
        const float lo = c.terrain.minHeight(), hi = c.terrain.maxHeight();
        terrainShape = std::make_unique<btHeightfieldTerrainShape>(kGrid, kGrid, heights.data(), 1.0f, lo, hi, 1,
                                                                   PHY_FLOAT, false);
        terrainShape->setLocalScaling(btVector3(kCell, 1, kCell));
        Add(terrainShape.get(), 0, btTransform(btQuaternion::getIdentity(), btVector3(0, (lo + hi) * 0.5f, 0)));
        for (const Vector3& p : c.boxes) Add(&boxShape, 0, btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
        for (const Vector3& v : c.coneHull) coneShape.addPoint(btVector3(v.x, v.y, v.z), false);
        coneShape.recalcLocalAabb();
        btVector3 coneCentre(0, 0, 0);
        for (const Vector3& v : c.coneHull) coneCentre += btVector3(v.x, v.y, v.z);
        coneCentre /= static_cast<btScalar>(c.coneHull.size());
        for (const Vector3& p : c.cones) {
            btRigidBody* cone = Add(Compound(&coneShape, btVector3(0, 0, 0)), 3,
                                    btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            cone->setDamping(0, 1 - std::exp(-0.05f));
        }
        const btVector3 com(0, 0.1f, 0);
        btRigidBody* chassis =
            Add(Compound(&shellShape, btVector3(0, 0.35f, 0) - com), 1200,
                btTransform(btQuaternion::getIdentity(), btVector3(c.carStart.x, c.carStart.y, c.carStart.z) + com));
        chassis->setActivationState(DISABLE_DEACTIVATION);
        chassis->setDamping(1 - std::exp(-kDrag), 1 - std::exp(-0.05f));
        raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
        vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, raycaster.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        world.addAction(vehicle.get());
        for (std::size_t i = 0; i < kWheelSpots.size(); ++i) {
            const Vector3& s = kWheelSpots[i];
            btWheelInfo& w = vehicle->addWheel(btVector3(s.x, s.y, s.z) - com, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                               0.15f, 0.35f, tuning, i < 2);
            w.m_suspensionStiffness = 35000.0f / 1200;
            w.m_wheelsDampingCompression = w.m_wheelsDampingRelaxation = 4500.0f / 1200;
            w.m_maxSuspensionTravelCm = 15;
            w.m_maxSuspensionForce = 35000 * 0.3f * 4 + 1200 * 9.81f * 2;
            w.m_frictionSlip = 1;
            w.m_rollInfluence = 0.1f;
            vehicle->applyEngineForce(kMotorTorque / 0.35f, static_cast<int>(i));
            if (i < 2) vehicle->setSteeringValue(kSteerDegrees * Mathf::Deg2Rad, static_cast<int>(i));
        }
    }
    void Respawn() {
        const Vector3& p = TheCourse().carStart;
        btRigidBody* chassis = vehicle->getRigidBody();
        const btTransform pose(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z) + btVector3(0, 0.1f, 0));
        chassis->setWorldTransform(pose);
        chassis->setInterpolationWorldTransform(pose);
        chassis->setLinearVelocity(btVector3(0, 0, 0));
        chassis->setAngularVelocity(btVector3(0, 0, 0));
        vehicle->resetSuspension();
    }
    ~BareWorld() {
        world.removeAction(vehicle.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

void BM_BareBulletStep(benchmark::State& state) {
    BareWorld w;
    for (int i = 0; i < kWarmUpSteps; ++i) w.world.stepSimulation(kDt, 0, kDt);
    std::int64_t steps = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        w.world.stepSimulation(kDt, 0, kDt);
        if (++steps % kRespawnSteps == 0) {
            state.PauseTiming();
            w.Respawn();
            for (int i = 0; i < kWarmUpSteps; ++i) w.world.stepSimulation(kDt, 0, kDt);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations.Count()) / static_cast<double>(steps);
    state.counters["bodies"] = static_cast<double>(w.world.getNumCollisionObjects());
    state.counters["car_speed"] = w.vehicle->getRigidBody()->getLinearVelocity().length();
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
