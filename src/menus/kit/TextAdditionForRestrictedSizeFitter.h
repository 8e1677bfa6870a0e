#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Localization {
class LocalizedTextComponent;
}

namespace Corvane::Tallyrun::UI {

// Turns word wrapping on exactly when its text lays out on more than one
// line: after each change of the localised text when one is set, else at
// start and whenever Apply is called.
class TextAdditionForRestrictedSizeFitter final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TextAdditionForRestrictedSizeFitter>& d);

    // Authored in templates, before the object wakes; may be null.
    void SetLocalizedComponent(Localization::LocalizedTextComponent* component);
    void Apply();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _changed.Reset(); }

private:
    Engine::Handle<Localization::LocalizedTextComponent> _localizedTmpComponent;
    Engine::Handle<Engine::TextComponent> _text;
    Base::Subscription _changed;
};

} // namespace Corvane::Tallyrun::UI
