/*
 * Keeps a component in step with the current theme by subscribing while it is enabled and
 * comparing theme indexes before writing.
 */
#include "l10n/themes/ThemedComponent.h"

#include "l10n/themes/ThemeManager.h"

namespace Corvane::Localization {

void ThemedComponent::Apply() {
    if (!_isInitialized) {
        OnInitialize();
        _isInitialized = true;
    }
    const int theme = ThemeManager::ThemeStatic();
    if (_theme != theme) {
        OnApply();
        // Stored after OnApply, so AppliedTheme still gives the previous index while OnApply runs.
        _theme = theme;
    }
}

void ThemedComponent::ApplyNow() {
    _theme = -1;
    Apply();
}

void ThemedComponent::OnEnable() {
    Subscribe();
    Apply();
}

void ThemedComponent::OnDisable() {
    Unsubscribe();
}

// The callback holds a bare this pointer, so the subscription must not outlive the component.
void ThemedComponent::OnDestroy() {
    Unsubscribe();
}

void ThemedComponent::Subscribe() {
    if (!_subscription.Active()) {
        _subscription = ThemeManager::OnThemeChanged().Subscribe([this] { Apply(); });
    }
}

void ThemedComponent::Unsubscribe() {
    _subscription.Reset();
}

} // namespace Corvane::Localization
