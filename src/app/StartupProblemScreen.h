#pragma once
// A window's only scene when the game cannot start: the reason, in words, and
// a Close button; it stays until the player closes it.
#include <string>

namespace bc {

class GameRuntime;

// The scene "StartupProblem": "StartupProblemText" holds the message and
// "CloseButton" ends the run.
void ShowStartupProblem(GameRuntime& runtime, const std::string& message);

}  // namespace bc
