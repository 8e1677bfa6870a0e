#pragma once

#include "base/Subscription.h"

#include <functional>

namespace Corvane::UiElements {

// The life the themed gradients share: initialise once, then rebuild once
// per theme index, following OnThemeChanged unless initialised by hand (then
// the first mesh build initialises and theme changes are not followed).
class ThemedGradientLife {
public:
    // `initialize` builds the effect's data the first time; `update` runs
    // when the theme index differs from the one last used.
    ThemedGradientLife(std::function<void()> initialize, std::function<void()> update)
        : _initialize(std::move(initialize)), _update(std::move(update)) {}
    // The theme handler holds `this`.
    ThemedGradientLife(const ThemedGradientLife&) = delete;
    ThemedGradientLife& operator=(const ThemedGradientLife&) = delete;

    // At creation: subscribe and update, unless `manualInitialize`.
    void Start(bool manualInitialize);
    void UpdateData();
    // For GetGradientData: initialise when that never happened.
    void EnsureInitialized();
    void Subscribe();
    void Unsubscribe() { _subscription.Reset(); }
    bool IsInitialized() const { return _isInitialized; }
    int Theme() const { return _theme; }

private:
    std::function<void()> _initialize;
    std::function<void()> _update;
    int _theme = -1;
    bool _isInitialized = false;
    Base::Subscription _subscription;
};

} // namespace Corvane::UiElements
