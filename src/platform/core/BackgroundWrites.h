#pragma once
// Writing files without holding up a frame: a job handed over here runs on
// one writer thread, in the order handed over, while the game goes on. A
// job touches only what it was given (a path, the bytes to write) and
// answers an empty string or why it failed; failures are logged on the
// main thread the next time it waits. The process waits for what is still
// queued before it exits.
#include <functional>
#include <string>

namespace bc::BackgroundWrites {

void Post(std::function<std::string()> job);
// Returns once every job handed over so far has run. Main thread.
void Finish();

}  // namespace bc::BackgroundWrites
