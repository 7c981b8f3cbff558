/*
 * Registers one handler that first applies the optional changes in a command, then builds the
 * answer, so the read-out is taken after them. The racer and the controller are looked up on each
 * call and no pointer to them is kept between commands, so a level may be loaded or left in
 * between.
 */
#include "app/GhostCommands.h"

#include "app/AutomationDriver.h"
#include "app/GameRuntime.h"
#include "ghosts/GhostRacer.h"
#include "levelplay/GameplayController.h"

namespace bc {

// The handler holds `runtime` by reference, so the runtime must outlive every use of the command.
void RegisterGhostCommands(AutomationDriver& driver, GameRuntime& runtime) {
    driver.AddCommand("ghost", [&runtime](const Json& cmd, std::string& error) -> Json {
        Engine& engine = runtime.engine();
        GhostRacer* racer = engine.FindObjectOfType<GhostRacer>();
        const GameplayController* gp = engine.FindObjectOfType<GameplayController>();
        if (!racer || !gp) {
            error = "no level is being played";
            return {};
        }
        if (cmd.Has("visible")) {
            if (!cmd["visible"].isBool()) {
                error = "\"visible\" must be true or false";
                return {};
            }
            racer->SetModelVisible(cmd["visible"].Bool());
        }
        if (cmd.Has("opacity")) {
            // The -1 fallback lies outside the range, so it ends in the same error as 1.5 does.
            // The negated test also refuses NaN, for which both comparisons are false.
            const float opacity = cmd["opacity"].Float(-1);
            if (!(opacity >= 0 && opacity <= 1)) {
                error = "\"opacity\" must be a number from 0 to 1";
                return {};
            }
            racer->SetModelOpacity(opacity);
        }
        const GhostRun* run = racer->shown() ? racer->run() : nullptr;
        Json answer = Json::Object().Set("shown", racer->shown()).Set("clock", gp->LevelCompleteTime);
        if (run) {
            const Vector3 p = racer->position();
            Json checkpoints = Json::Array();
            for (const float t : run->checkpointTimes) checkpoints.Push(t);
            answer.Set("vehicle", run->vehicle)
                .Set("bestTime", run->time)
                .Set("position", Json::Array().Push(p.x).Push(p.y).Push(p.z))
                .Set("checkpoints", std::move(checkpoints));
        } else {
            // Explicit nulls keep the same keys in every answer, with or without a ghost.
            answer.Set("vehicle", Json()).Set("bestTime", Json()).Set("position", Json()).Set("checkpoints", Json());
        }
        // Tests whether a split exists, not its value: a split of 0 is still reported as a number.
        if (const auto split = racer->lastSplit()) answer.Set("split", *split);
        else answer.Set("split", Json());
        return answer;
    });
}

}  // namespace bc
