#pragma once
// The one holder that lives for the whole process: the first one created
// survives scene changes; any later one removes its own object.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class PersistentSingleton : public Component {
public:
    static constexpr const char* kObjectName = "PersistentSingleton";

    // The instance, found in the scenes or made on a new object when there is none.
    static PersistentSingleton& Instance();

    void Awake() override;

private:
    static Ref<PersistentSingleton>& instance();
};

}  // namespace bc
