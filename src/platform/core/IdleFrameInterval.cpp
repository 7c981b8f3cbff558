/*
 * Enabled components share one pointer and the last enabled wins; only the current holder clears
 * it, so disabling an older one changes nothing.
 */
#include "platform/core/IdleFrameInterval.h"

namespace bc {
namespace {

const IdleFrameInterval* g_active = nullptr;

}  // namespace

void IdleFrameInterval::OnEnable() { g_active = this; }

void IdleFrameInterval::OnDisable() {
    if (g_active == this) g_active = nullptr;
}

IdleFrameInterval::~IdleFrameInterval() {
    if (g_active == this) g_active = nullptr;
}

int IdleFrameInterval::Current() { return g_active && g_active->interval > 1 ? g_active->interval : 1; }

}  // namespace bc
