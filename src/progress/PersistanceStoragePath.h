#pragma once
// Records where the game keeps what it remembers between runs.
#include <string>

#include "platform/core/Component.h"

namespace bc {

class PersistanceStoragePath : public Component {
public:
    std::string PPath;

    void Start() override;
};

}  // namespace bc
