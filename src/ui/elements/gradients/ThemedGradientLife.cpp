/*
 * Runs an effect's two callbacks in order: initialise before the first update, then update when
 * the theme index changes.
 */
#include "ui/elements/gradients/ThemedGradientLife.h"

#include "l10n/themes/ThemeManager.h"

namespace Corvane::UiElements {

void ThemedGradientLife::Start(bool manualInitialize) {
    if (manualInitialize) {
        return;
    }
    Subscribe();
    UpdateData();
}

void ThemedGradientLife::Subscribe() {
    if (!_subscription.Active()) {
        _subscription = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { UpdateData(); });
    }
}

void ThemedGradientLife::EnsureInitialized() {
    if (!_isInitialized) {
        // Set before the callback, so a nested call returns at once.
        _isInitialized = true;
        _initialize();
    }
}

void ThemedGradientLife::UpdateData() {
    EnsureInitialized();
    const int theme = Localization::ThemeManager::ThemeStatic();
    if (_theme != theme) {
        _update();
        // Stored last, so Theme() still gives the old index inside _update.
        _theme = theme;
    }
}

} // namespace Corvane::UiElements
