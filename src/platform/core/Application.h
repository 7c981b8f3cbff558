#pragma once
// The application as a whole: game code asks it to quit; the runner ends
// the loop at the end of that frame.
namespace bc::Application {

void Quit();
bool quitRequested();
// Tests and a new run start without a pending quit.
void ClearQuit();

}  // namespace bc::Application
