// Cost of one fixed physics step in a course-like scene: a four-wheeled car
// driving straight along a 256 × 256 height field, knocking over a row of
// loose cones and riding over low rocks in its wheel tracks, among 200 static
// boxes of scenery. Our layer (scene components stepped by PhysicsWorld)
// runs next to a bare Bullet world holding the same bodies and shapes, with
// the same wheel tuning (the values our layer hands Bullet, worked out here
// the same way), so the difference is what the layer costs, contacts
// included. Every kRespawnSteps the car and the cones are put back (untimed),
// so every measured stretch has the same contacts. Allocations per
// steady-state step are counted for both.
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <chrono>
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
#include "platform/physics/internal/PhysicsWorldImpl.h"
#include "support/AllocationCounter.h"

namespace {
using namespace bc;

constexpr float kDt = 0.02f;
constexpr int kGrid = 256;
constexpr float kCell = 2.0f;
constexpr float kOrigin = -0.5f * (kGrid - 1) * kCell;  // terrain corner, so the centre is at 0
constexpr int kWarmUpSteps = 25;  // the car settles on its springs
// About 60 m of driving: through every cone and over every rock.
constexpr int kRespawnSteps = 500;
constexpr float kMotorTorque = 200.0f;  // N·m per wheel: past the last cone within a run
constexpr float kDrag = 0.05f;  // 1/s, on the car in both worlds
constexpr float kConeMass = 3;
constexpr Vector3 kRockSize{0.8f, 0.25f, 0.8f};  // under the car's floor, over the wheels

// The wheels as our layer's defaults tune them, and what our layer makes of
// that for Bullet each step: rest length from travel and target, spring and
// damper per kilogram of chassis, friction from the sideways curve.
struct WheelTuning {
    float radius = 0.35f, travel = 0.3f, target = 0.5f, spring = 35000, damper = 4500, friction = 1;
    float restLength() const { return travel * (1 - target); }
};
constexpr float kCarMass = 1200;

// The course both worlds are built from.
struct Course {
    HeightField terrain;
    std::vector<Vector3> boxes;  // centres; 1.5 m cubes, clear of the car's line
    std::vector<Vector3> rocks;  // centres of the low rocks in the wheel tracks
    std::vector<Vector3> cones;  // base centres, across the car's line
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
        for (int i = 0; boxes.size() < 200; ++i) {
            const float a = i * 2.39996f;  // golden-angle spiral
            const float r = 45.0f + 0.8f * i;
            const Vector3 p = OnGround(r * std::cos(a), r * std::sin(a), 0.75f);
            if (std::fabs(p.x) > 5 || p.z < -5) boxes.push_back(p);
        }
        // A cone every 2.5 m, left and right by turns, under the car's corners: each
        // is struck and thrown aside rather than pushed along.
        for (int i = 0; i < 24; ++i) cones.push_back(OnGround(i % 2 ? 0.3f : -0.3f, 8.0f + 2.5f * i, 0.02f));
        for (int i = 0; i < 12; ++i)
            rocks.push_back(OnGround(i % 2 ? 0.8f : -0.8f, 11.0f + 4.0f * i, 0.5f * kRockSize.y - 0.05f));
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

// Where cone i stands for run `run`: each run shifts the row a little from
// side to side, the same in both worlds. Contacts are chaotic (a hair's
// difference and a cone falls the other way), so each world is measured
// over the same spread of runs rather than over one run repeated.
Vector3 ConeSpot(std::size_t i, int run) {
    const Vector3 base = TheCourse().cones[i];
    return TheCourse().OnGround(base.x + 0.25f * std::sin(1.7f * float(run) + float(i)), base.z, 0.02f);
}

// Cones more than half a metre from where they stood: the contacts happened.
template <class Position>
int KnockedCones(Position position, int run) {
    int knocked = 0;
    for (std::size_t i = 0; i < TheCourse().cones.size(); ++i)
        knocked += Vector3::Distance(position(i), ConeSpot(i, run)) > 0.5f ? 1 : 0;
    return knocked;
}

// Time spent inside Bullet's own step, read from its tick callbacks.
struct InsideBullet {
    std::chrono::steady_clock::time_point start;
    double seconds = 0;
    bool counting = true;  // off while the bench puts things back
    explicit InsideBullet(btDynamicsWorld& world) {
        world.setInternalTickCallback(&Begin, this, true);
        world.setInternalTickCallback(&End, this, false);
    }
    static void Begin(btDynamicsWorld* w, btScalar) {
        static_cast<InsideBullet*>(w->getWorldUserInfo())->start = std::chrono::steady_clock::now();
    }
    static void End(btDynamicsWorld* w, btScalar) {
        auto* self = static_cast<InsideBullet*>(w->getWorldUserInfo());
        if (self->counting)
            self->seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - self->start).count();
    }
};

// Steps `world` under the benchmark's clock, putting everything back every
// kRespawnSteps (untimed); reports allocations, cones knocked per run and
// the car's speed at the end of each run.
template <class World>
void StepAndReport(benchmark::State& state, World& w, InsideBullet* inside = nullptr) {
    w.Respawn();
    std::int64_t steps = 0, runs = 0, knocked = 0, manifolds = 0;
    double speed = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        w.Step();
        manifolds += w.Bullet().getDispatcher()->getNumManifolds();
        if (++steps % kRespawnSteps == 0) {
            state.PauseTiming();
            knocked += w.Knocked();
            speed += w.CarSpeed();
            ++runs;
            if (inside) inside->counting = false;
            w.Respawn();
            if (inside) inside->counting = true;
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations.Count()) / static_cast<double>(steps);
    state.counters["cones_knocked_per_run"] = runs ? static_cast<double>(knocked) / runs : 0;
    state.counters["car_speed_at_run_end"] = runs ? speed / runs : 0;
    state.counters["objects"] = static_cast<double>(w.Objects());
    // Touching pairs a step: how much contact work Bullet had in this world.
    state.counters["manifolds_per_step"] = static_cast<double>(manifolds) / static_cast<double>(steps);
}

// ---- through our layer --------------------------------------------------

struct LayerScene {
    Engine engine;
    PhysicsWorld* world = nullptr;
    Rigidbody* carBody = nullptr;
    std::vector<Rigidbody*> cones;

    LayerScene() {
        Log::SetEcho(false);
        const Course& c = TheCourse();
        Scene& scene = engine.activeScene();
        Scene::BuildScope scope(scene);
        GameObject& ground = scene.CreateObject("Terrain");
        ground.transform().SetPosition({kOrigin, 0, kOrigin});
        ground.AddComponent<TerrainCollider>().heightField = c.terrain;
        for (const Vector3& p : c.boxes) {
            GameObject& b = scene.CreateObject("Box");
            b.transform().SetPosition(p);
            b.AddComponent<BoxCollider>().size = {1.5f, 1.5f, 1.5f};
        }
        for (const Vector3& p : c.rocks) {
            GameObject& r = scene.CreateObject("Rock");
            r.transform().SetPosition(p);
            r.AddComponent<BoxCollider>().size = kRockSize;
        }
        for (const Vector3& p : c.cones) {
            GameObject& cone = scene.CreateObject("Cone");
            cone.transform().SetPosition(p);
            MeshCollider& m = cone.AddComponent<MeshCollider>();
            m.convex = true;
            m.vertices = c.coneHull;
            cones.push_back(&cone.AddComponent<Rigidbody>());
            cones.back()->mass = kConeMass;
        }
        GameObject& car = scene.CreateObject("Car");
        car.transform().SetPosition(c.carStart);
        BoxCollider& shell = car.AddComponent<BoxCollider>();
        shell.size = {1.8f, 0.6f, 4.2f};
        shell.center = {0, 0.35f, 0};
        Rigidbody& body = car.AddComponent<Rigidbody>();
        body.mass = kCarMass;
        body.drag = kDrag;
        body.SetCenterOfMass({0, 0.1f, 0});
        carBody = &body;
        const WheelTuning t;
        for (std::size_t i = 0; i < kWheelSpots.size(); ++i) {
            GameObject& w = car.CreateChild("Wheel");
            w.transform().SetLocalPosition(kWheelSpots[i]);
            WheelCollider& wheel = w.AddComponent<WheelCollider>();
            wheel.radius = t.radius;
            wheel.suspensionDistance = t.travel;
            wheel.suspensionSpring = {t.spring, t.damper, t.target};
            wheel.sidewaysFriction.extremumValue = t.friction;
            wheel.sidewaysFriction.stiffness = 1;
            wheel.motorTorque = kMotorTorque;
        }
        world = &scene.System<PhysicsWorld>();
    }
    void Step() { world->FixedStep(kDt); }
    int run = 0;
    void Respawn() {
        ++run;
        carBody->transform().SetPositionAndRotation(TheCourse().carStart, Quaternion::identity());
        carBody->SetVelocity(Vector3::zero());
        carBody->SetAngularVelocity(Vector3::zero());
        for (std::size_t i = 0; i < cones.size(); ++i) {
            cones[i]->transform().SetPositionAndRotation(ConeSpot(i, run), Quaternion::identity());
            cones[i]->SetVelocity(Vector3::zero());
            cones[i]->SetAngularVelocity(Vector3::zero());
        }
        for (int i = 0; i < kWarmUpSteps; ++i) Step();
    }
    int Knocked() const {
        return KnockedCones([this](std::size_t i) { return cones[i]->transform().position(); }, run);
    }
    float CarSpeed() const { return carBody->velocity().Magnitude(); }
    std::size_t Objects() const { return world->collisionObjectCount(); }
    btDiscreteDynamicsWorld& Bullet() { return world->impl().world; }
};

// inside_bullet_us_per_step: the part of the layer's step spent in Bullet's
// own step, measured in this same world; the rest of the time is the
// layer's (poses and wheel inputs in, poses and wheel states out, contacts
// to callbacks).
void BM_LayerStep(benchmark::State& state) {
    LayerScene s;
    InsideBullet inside(s.Bullet());
    StepAndReport(state, s, &inside);
    state.counters["inside_bullet_us_per_step"] =
        benchmark::Counter(inside.seconds * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LayerStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// ---- bare Bullet --------------------------------------------------------

// The wheels' rays as our layer casts them (and as any Bullet game on large
// boxes must): past the chassis, missing triggers, with the convex cast
// that keeps hits on large boxes.
struct WheelRaycaster : btVehicleRaycaster {
    WheelRaycaster(btDynamicsWorld& w, const btCollisionObject& c) : world(w), chassis(c) {}
    struct Ray : btCollisionWorld::ClosestRayResultCallback {
        Ray(const btVector3& from, const btVector3& to, const btCollisionObject* s)
            : ClosestRayResultCallback(from, to), self(s) {
            m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return ClosestRayResultCallback::needsCollision(proxy) && o != self && o->hasContactResponse();
        }
        const btCollisionObject* self;
    };
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        Ray ray(from, to, &chassis);
        world.rayTest(from, to, ray);
        if (!ray.hasHit()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btCollisionObject*>(ray.m_collisionObject);
    }
    btDynamicsWorld& world;
    const btCollisionObject& chassis;
};

struct BareWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<float> heights;
    std::unique_ptr<btHeightfieldTerrainShape> terrainShape;
    btBoxShape boxShape{btVector3(0.75f, 0.75f, 0.75f)};
    btBoxShape rockShape{btVector3(0.5f * kRockSize.x, 0.5f * kRockSize.y, 0.5f * kRockSize.z)};
    btConvexHullShape coneShape;
    btBoxShape shellShape{btVector3(0.9f, 0.3f, 2.1f)};
    std::vector<std::unique_ptr<btCompoundShape>> compounds;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> cones;
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;

    btRigidBody* Add(btCollisionShape* shape, float mass, const btTransform& pose) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        auto body =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        body->setWorldTransform(pose);
        body->setFriction(0.6f);
        world.addRigidBody(body.get());
        if (mass == 0) body->forceActivationState(ISLAND_SLEEPING);  // scenery, as our layer keeps it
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
        world.setForceUpdateAllAabbs(false);  // as our layer runs it
        heights = c.terrain.heights;
        const float lo = c.terrain.minHeight(), hi = c.terrain.maxHeight();
        terrainShape = std::make_unique<btHeightfieldTerrainShape>(kGrid, kGrid, heights.data(), 1.0f, lo, hi, 1,
                                                                   PHY_FLOAT, false);
        terrainShape->setLocalScaling(btVector3(kCell, 1, kCell));
        Add(terrainShape.get(), 0, btTransform(btQuaternion::getIdentity(), btVector3(0, (lo + hi) * 0.5f, 0)));
        for (const Vector3& p : c.boxes) Add(&boxShape, 0, btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
        for (const Vector3& p : c.rocks) Add(&rockShape, 0, btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
        for (const Vector3& v : c.coneHull) coneShape.addPoint(btVector3(v.x, v.y, v.z), false);
        coneShape.recalcLocalAabb();
        for (const Vector3& p : c.cones) {
            btRigidBody* cone = Add(Compound(&coneShape, btVector3(0, 0, 0)), kConeMass, ConePose(p));
            cone->setDamping(0, 1 - std::exp(-0.05f));
            cones.push_back(cone);
        }
        const btVector3 com(0, 0.1f, 0);
        btRigidBody* chassis =
            Add(Compound(&shellShape, btVector3(0, 0.35f, 0) - com), kCarMass,
                btTransform(btQuaternion::getIdentity(), btVector3(c.carStart.x, c.carStart.y, c.carStart.z) + com));
        chassis->setActivationState(DISABLE_DEACTIVATION);
        chassis->setDamping(1 - std::exp(-kDrag), 1 - std::exp(-0.05f));
        raycaster = std::make_unique<WheelRaycaster>(world, *chassis);
        vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, raycaster.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        world.addAction(vehicle.get());
        const WheelTuning t;
        for (std::size_t i = 0; i < kWheelSpots.size(); ++i) {
            const Vector3& s = kWheelSpots[i];
            btWheelInfo& w = vehicle->addWheel(btVector3(s.x, s.y, s.z) - com, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                               t.restLength(), t.radius, tuning, false);
            w.m_maxSuspensionTravelCm = t.restLength() * 100;
            w.m_suspensionStiffness = t.spring / kCarMass;
            w.m_wheelsDampingCompression = w.m_wheelsDampingRelaxation = t.damper / kCarMass;
            w.m_maxSuspensionForce = t.spring * t.travel * 4 + kCarMass * 9.81f * 2;
            w.m_frictionSlip = t.friction;
            w.m_rollInfluence = 0.1f;
            vehicle->applyEngineForce(kMotorTorque / t.radius, static_cast<int>(i));
        }
    }
    // Our layer puts a lone collider's body at its object: a cone's base.
    static btTransform ConePose(const Vector3& base) {
        return btTransform(btQuaternion::getIdentity(), btVector3(base.x, base.y, base.z));
    }
    void Step() { world.stepSimulation(kDt, 0, kDt); }
    void Place(btRigidBody& b, const btTransform& pose) {
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.clearForces();
        world.updateSingleAabb(&b);
        b.activate(true);
    }
    int run = 0;
    void Respawn() {
        ++run;
        const Vector3& p = TheCourse().carStart;
        Place(*vehicle->getRigidBody(),
              btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z) + btVector3(0, 0.1f, 0)));
        vehicle->resetSuspension();
        for (std::size_t i = 0; i < cones.size(); ++i) Place(*cones[i], ConePose(ConeSpot(i, run)));
        for (int i = 0; i < kWarmUpSteps; ++i) Step();
    }
    int Knocked() const {
        return KnockedCones(
            [this](std::size_t i) {
                const btVector3& base = cones[i]->getWorldTransform().getOrigin();
                return Vector3{base.x(), base.y(), base.z()};
            },
            run);
    }
    float CarSpeed() const { return vehicle->getRigidBody()->getLinearVelocity().length(); }
    std::size_t Objects() const { return static_cast<std::size_t>(world.getNumCollisionObjects()); }
    btDiscreteDynamicsWorld& Bullet() { return world; }
    ~BareWorld() {
        world.removeAction(vehicle.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

void BM_BareBulletStep(benchmark::State& state) {
    BareWorld w;
    StepAndReport(state, w);
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
