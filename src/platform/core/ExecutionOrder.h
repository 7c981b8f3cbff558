#pragma once
// Per-type order of Start calls: a lower number starts first; types that set
// nothing are at 0.
#include <typeindex>

namespace bc::ExecutionOrder {

void Set(std::type_index type, int order);
int Of(std::type_index type);

template <class T>
void Set(int order) {
    Set(typeid(T), order);
}

}  // namespace bc::ExecutionOrder
