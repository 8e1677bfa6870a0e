#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"

namespace Corvane::Localization {

// Writes themed values into its object: when enabled and on every theme
// change, once per theme index. Enabling again without a change writes
// nothing; a change while disabled is caught up on the next enable. Without
// a theme manager nothing is written (ThemeStatic is -1, as a new
// component's last index).
class ThemedComponent : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedComponent>& d) { d.Base<Engine::Behaviour>(); }

    // Finds the targets once, then writes when the theme index differs
    // from the one last written.
    void Apply();
    // Writes at once, whichever theme was written last (its key changed).
    void ApplyNow();
    int AppliedTheme() const { return _theme; }

protected:
    virtual void OnApply() = 0;
    virtual void OnInitialize() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    bool _isInitialized = false;
    int _theme = -1;
    Base::Subscription _subscription;
};

} // namespace Corvane::Localization
