#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"

namespace Corvane::UiElements {

// Keeps its object's canvas drawn by the current main camera, also after
// each scene load. Stops listening when destroyed.
class SetupMainCameraToCanvas : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SetupMainCameraToCanvas>& d) {
        d.Base<Engine::Behaviour>();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
    Base::Subscription _sceneLoaded;
};

} // namespace Corvane::UiElements
