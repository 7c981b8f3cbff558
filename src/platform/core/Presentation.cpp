/*
 * Holds one process-wide flag, false until SetShown changes it.
 */
#include "platform/core/Presentation.h"

namespace bc::Presentation {
namespace {
bool shown = false;
}

bool Shown() { return shown; }
void SetShown(bool s) { shown = s; }

}  // namespace bc::Presentation
