#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Platform {

// A kept object named "[ScreenCaster]" that a host can hang the tool on.
class IteratorListener final : public Engine::Behaviour {
public:
    static IteratorListener* Instantiate();
    void Start() override;
};

} // namespace Corvane::Platform
