#pragma once
// Keeps its object across scene changes.
#include "engine/core/Component.h"
#include "engine/core/Schema.h"

namespace GameCore {

class DDOL : public engine::Behaviour {
    ENGINE_COMPONENT(DDOL)
public:
    void Awake() override;
};

}  // namespace GameCore
