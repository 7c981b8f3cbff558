#pragma once
// What `backcountry --headless` does without a script: plays the opening of
// the game unattended and prints what happened.
#include <iosfwd>

namespace bc {

class GameRuntime;

// Returns the process exit code.
int RunHeadlessDemo(GameRuntime& runtime, std::ostream& out);

}  // namespace bc
