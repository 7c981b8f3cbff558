/*
 * Answers "vehicle" with the name, position, speed and damage of one car. The lookup either
 * returns a controller or fills the error, and the handler reads the rest from that controller's
 * object and body.
 */
#include "app/VehicleCommands.h"

#include <string>

#include "app/AutomationDriver.h"
#include "app/GameRuntime.h"
#include "levelplay/DamageManager.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/OffroadCarController.h"

namespace bc {
namespace {

const OffroadCarController* FindVehicle(Engine& engine, const Json& cmd, std::string& error) {
    // A given name is binding: if it finds no object, or one without a drive controller, the
    // command fails and does not fall back to another car.
    if (cmd.Has("object")) {
        const std::string name = cmd["object"].String();
        GameObject* o = engine.Find(name);
        const OffroadCarController* car = o ? o->GetComponent<OffroadCarController>() : nullptr;
        if (!car) error = "no vehicle named \"" + name + "\"";
        return car;
    }
    const OffroadCarController* car = engine.FindObjectOfType<OffroadCarController>();
    if (!car) error = "no vehicle in the scene";
    return car;
}

}  // namespace

void RegisterVehicleCommands(AutomationDriver& driver, GameRuntime& runtime) {
    driver.AddCommand("vehicle", [&runtime](const Json& cmd, std::string& error) -> Json {
        const OffroadCarController* car = FindVehicle(runtime.engine(), cmd, error);
        if (!car) return {};
        const GameObject& o = car->gameObject();
        const Vector3 p = o.transform().position();
        const Rigidbody* body = car->m_rigidbody.get();
        // Length of the whole velocity, vertical part included: (3, 0, 4) gives 5. Without a body
        // the speed is 0.
        const float speed = body ? body->velocity().Magnitude() : 0.0f;
        // Damage is read from a single static score, not from the car found above.
        return Json::Object()
            .Set("name", o.name)
            .Set("position", Json::Array().Push(p.x).Push(p.y).Push(p.z))
            .Set("speed", speed)
            .Set("damage", DamageManager::damageScore);
    });
}

}  // namespace bc
