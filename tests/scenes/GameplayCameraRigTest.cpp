// The helmet view of every vehicle in the gameplay scene: the camera sits
// at the driver's eye with a clear view forward, not inside or behind a
// part of its own vehicle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "levelplay/GameplayController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "scenes/AllScenes.h"

namespace bc::scenes {
namespace {

bool Under(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

TEST(GameplayCameraRigTest, EveryVehiclesHelmetViewLooksOutFromTheDriversSeat) {
    Log::SetEcho(false);
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    RegisterAll();
    for (int n = 0; n < 4; ++n) {
        Engine engine;
        PlayerPrefs::SetInt("SelectedLevel", 0);
        PlayerPrefs::SetInt("SelectedVehicleNum", n);
        ASSERT_TRUE(engine.LoadScene("Gameplay"));
        engine.Frame(1.0f / 60.0f);
        GameObject& vehicle = *engine.FindObjectOfType<GameplayController>()->currentVehicle;
        Transform* helmet = vehicle.transform().Find("HelmetCamera");
        ASSERT_NE(helmet, nullptr) << vehicle.name;
        ASSERT_NE(helmet->gameObject().GetComponent<Camera>(), nullptr);
        const Vector3 eye = helmet->position();
        const Vector3 local = vehicle.transform().InverseTransformPoint(eye);
        EXPECT_GT(local.y, 0.9f) << vehicle.name << ": seated height";
        EXPECT_LT(std::fabs(local.x), 0.8f) << vehicle.name << ": within the body's width";

        std::vector<BoxCollider*> boxes;
        vehicle.GetComponentsInChildren<BoxCollider>(boxes);
        for (const BoxCollider* box : boxes) {
            const Vector3 p = box->transform().InverseTransformPoint(eye) - box->center;
            const Vector3 half = box->size * 0.5f;
            // Inside the cab's box is where the eye belongs; inside a part is not.
            if (&box->gameObject() == &vehicle) continue;
            EXPECT_FALSE(std::fabs(p.x) < half.x && std::fabs(p.y) < half.y && std::fabs(p.z) < half.z)
                << vehicle.name << ": the eye is inside " << box->gameObject().name;
        }
        // Nothing of the vehicle's own parts stands right in front of the eye.
        RaycastHit hit;
        const Vector3 ahead = helmet->forward();
        if (Physics::Raycast(eye, ahead, 3, hit)) {
            EXPECT_FALSE(Under(hit.collider->gameObject(), vehicle) && &hit.collider->gameObject() != &vehicle)
                << vehicle.name << ": the view is blocked by " << hit.collider->gameObject().name;
        }
    }
    PlayerPrefs::Bind(nullptr);
}

}  // namespace
}  // namespace bc::scenes
