#include "platform/input/VirtualInput.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace bc::VirtualInput {
namespace {
struct Entry {
    std::string name;
    float value = 0;
};
// A handful of names: a flat list beats a map here and never allocates once
// every name has been seen.
std::vector<Entry>& axes() {
    static std::vector<Entry> v;
    return v;
}
std::vector<Entry>& buttons() {
    static std::vector<Entry> v;
    return v;
}
Entry* Find(std::vector<Entry>& list, std::string_view name) {
    for (Entry& e : list)
        if (e.name == name) return &e;
    return nullptr;
}
}  // namespace

float GetAxis(std::string_view name) {
    if (Input::blocked()) return 0;  // an overlay has the screen
    const Entry* e = Find(axes(), name);
    return e ? e->value : 0.0f;
}

void SetAxis(std::string_view name, float value) {
    value = std::clamp(value, -1.0f, 1.0f);
    if (Entry* e = Find(axes(), name)) e->value = value;
    else axes().push_back({std::string(name), value});
}

bool GetButton(std::string_view name) {
    if (Input::blocked()) return false;
    const Entry* e = Find(buttons(), name);
    return e && e->value != 0;
}

void SetButton(std::string_view name, bool down) {
    if (Entry* e = Find(buttons(), name)) e->value = down ? 1.0f : 0.0f;
    else buttons().push_back({std::string(name), down ? 1.0f : 0.0f});
}

void Reset() {
    axes().clear();
    buttons().clear();
}

}  // namespace bc::VirtualInput
