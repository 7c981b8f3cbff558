/*
 * Keeps one request at a time: a new Ask replaces the one waiting.
 */
#include "platform/render/RenderRehearsal.h"

namespace bc::RenderRehearsal {
namespace {

Request g_request;

}  // namespace

void Ask(const Scene& scene, const RenderSettings::Values& look) { g_request = {&scene, look}; }

void Withdraw(const Scene& scene) {
    // A scene going away must not cancel another scene's request.
    if (g_request.scene == &scene) g_request = {};
}

const Request* Pending() { return g_request.scene ? &g_request : nullptr; }

void Done() { g_request = {}; }

}  // namespace bc::RenderRehearsal
