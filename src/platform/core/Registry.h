#pragma once
// Live lists of enabled components of one kind, kept by OnEnable/OnDisable,
// so the renderer walks what it draws without searching the scenes. The
// count of arrivals tells the renderer there is something new to upload
// before it is first in view.
#include <algorithm>
#include <vector>

namespace bc {

template <class T>
class Registry {
public:
    static std::vector<T*>& all() {
        static std::vector<T*> items;
        return items;
    }
    static unsigned& arrivals() {
        static unsigned n = 0;
        return n;
    }
    static void Add(T* t) {
        auto& v = all();
        if (std::find(v.begin(), v.end(), t) != v.end()) return;
        v.push_back(t);
        ++arrivals();
    }
    static void Remove(T* t) {
        auto& v = all();
        auto it = std::find(v.begin(), v.end(), t);
        if (it != v.end()) v.erase(it);  // keeps order: cameras and canvases sort stably
    }
};

}  // namespace bc
