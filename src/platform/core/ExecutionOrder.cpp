/*
 * Keeps one process-wide map from type to start order. GameObject::AddComponent looks it up as it
 * attaches, so a later Set leaves existing components unchanged.
 */
#include "platform/core/ExecutionOrder.h"

#include <unordered_map>

namespace bc::ExecutionOrder {
namespace {
std::unordered_map<std::type_index, int>& orders() {
    static std::unordered_map<std::type_index, int> m;
    return m;
}
}  // namespace

void Set(std::type_index type, int order) { orders()[type] = order; }

int Of(std::type_index type) {
    auto it = orders().find(type);
    return it == orders().end() ? 0 : it->second;
}

}  // namespace bc::ExecutionOrder
