/*
 * One process-wide flag holds the quit request until it is cleared; repeated requests are not
 * logged again.
 */
#include "platform/core/Application.h"

#include "platform/core/Log.h"

namespace bc::Application {
namespace {
bool quitting = false;
}

void Quit() {
    if (!quitting) Log::Info("The application is quitting");
    quitting = true;
}
bool quitRequested() { return quitting; }
void ClearQuit() { quitting = false; }

}  // namespace bc::Application
