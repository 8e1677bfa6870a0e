#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::VaneUI {
class SafeAreaBase;
}

namespace Corvane::Tallyrun {

// Keeps its object over another rectangle whatever the safe area does: it
// copies that rectangle's world position and size when it wakes (on tablets
// once more a frame later, after the rotation's layout) and after each
// apply of the window's safe area.
class SafeAreaIgnore final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SafeAreaIgnore>& d);

    // Authored in templates, before the object wakes; either may be null.
    void Setup(VaneUI::SafeAreaBase* safeArea, Engine::RectTransform* copyFrom);

protected:
    void Awake() override;
    void OnDestroy() override { _applied.Reset(); }

private:
    void Copy();

    Engine::Handle<VaneUI::SafeAreaBase> _safeArea;
    Engine::Handle<Engine::RectTransform> _copyFrom;
    Base::Subscription _applied;
};

} // namespace Corvane::Tallyrun
