#pragma once
// Small scenes for the physics tests: a ground box, balls, boxes and a
// four-wheeled test car, all driven through engine frames at 50 Hz.
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"

namespace bc::test {

inline constexpr float kStep = 0.02f;

// Names parameterised cases after their `name` field.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        return param.param.name;
    }
};

// Counts contact callbacks on its object.
struct ContactCounter : Component {
    int triggerEnters = 0, triggerExits = 0, collisionEnters = 0, collisionExits = 0;
    Collision lastCollision;
    Collider* lastTrigger = nullptr;
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnters;
        lastTrigger = &other;
    }
    void OnTriggerExit(Collider&) override { ++triggerExits; }
    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnters;
        lastCollision = c;
    }
    void OnCollisionExit(const Collision&) override { ++collisionExits; }
};

struct TestCar {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{};  // front left, front right, rear left, rear right

    void Drive(float torque) {
        for (WheelCollider* w : wheels) w->motorTorque = torque;
    }
    void Brake(float torque) {
        for (WheelCollider* w : wheels) w->brakeTorque = torque;
    }
    void Steer(float degrees) {
        wheels[0]->steerAngle = degrees;
        wheels[1]->steerAngle = degrees;
    }
    Vector3 position() const { return root->transform().position(); }
    float forwardSpeed() const { return Vector3::Dot(body->velocity(), root->transform().forward()); }
};

class PhysicsTest : public test::EngineTest {
protected:
    Scene& scene() { return engine.activeScene(); }
    PhysicsWorld& world() { return scene().System<PhysicsWorld>(); }

    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) engine.Frame(kStep);
    }

    // A static box whose top face is at `top` (centre of that face).
    GameObject& Ground(Vector3 top = {0, 0, 0}, Vector3 size = {400, 1, 400}) {
        Scene::BuildScope scope(scene());
        GameObject& g = scene().CreateObject("Ground");
        g.transform().SetPosition(top - Vector3{0, size.y * 0.5f, 0});
        g.AddComponent<BoxCollider>().size = size;
        return g;
    }

    Rigidbody& Ball(Vector3 at, float radius = 0.5f, float mass = 1.0f) {
        Scene::BuildScope scope(scene());
        GameObject& o = scene().CreateObject("Ball");
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>().radius = radius;
        Rigidbody& rb = o.AddComponent<Rigidbody>();
        rb.mass = mass;
        return rb;
    }

    Rigidbody& Crate(Vector3 at, Vector3 size, float mass) {
        Scene::BuildScope scope(scene());
        GameObject& o = scene().CreateObject("Crate");
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>().size = size;
        Rigidbody& rb = o.AddComponent<Rigidbody>();
        rb.mass = mass;
        return rb;
    }

    // A 1,200 kg car: 1.8 × 0.6 × 4.2 m body, wheels of 0.35 m at ±0.8 m
    // across and ±1.3 m along, 0.3 m of suspension; the origin sits on the
    // wheel hard points and the car rests about 0.45 m above the ground.
    TestCar Car(Vector3 at, Quaternion rotation = Quaternion::identity()) {
        Scene::BuildScope scope(scene());
        TestCar car;
        car.root = &scene().CreateObject("Car");
        car.root->transform().SetPositionAndRotation(at, rotation);
        BoxCollider& shell = car.root->AddComponent<BoxCollider>();
        shell.size = {1.8f, 0.6f, 4.2f};
        shell.center = {0, 0.35f, 0};
        car.body = &car.root->AddComponent<Rigidbody>();
        car.body->mass = 1200.0f;
        car.body->SetCenterOfMass({0, 0.1f, 0});  // low, as real cars are
        const std::array<Vector3, 4> spots = {Vector3{-0.8f, 0, 1.3f}, Vector3{0.8f, 0, 1.3f}, Vector3{-0.8f, 0, -1.3f},
                                              Vector3{0.8f, 0, -1.3f}};
        for (std::size_t i = 0; i < spots.size(); ++i) {
            GameObject& w = car.root->CreateChild("Wheel" + std::to_string(i));
            w.transform().SetLocalPosition(spots[i]);
            car.wheels[i] = &w.AddComponent<WheelCollider>();
        }
        return car;
    }

    // Lets a car come to rest after it was dropped into place.
    void Settle(float seconds = 2.0f) { Run(seconds); }
};

}  // namespace bc::test
