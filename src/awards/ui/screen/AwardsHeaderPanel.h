#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Awards::UI {

// The awards screen's header: a back button or a done button.
class AwardsHeaderPanel final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsHeaderPanel>& d);

    Engine::Handle<Engine::GameObject> _backButton;
    Engine::Handle<Engine::GameObject> _doneButton;

    void Setup(bool useBackButton);
};

} // namespace Corvane::Awards::UI
