#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "ui/windows/utils/SafeAreaBorders.h"

namespace Corvane::VaneUI {

class IWindowsManager;

// Places its rectangle's pivot at a percentage of the parent's height above
// the parent's bottom edge, plus the bottom border of a safe area once that
// applied; in landscape with its own percentage when asked to (it then
// follows the windows manager found among its parents; without one it keeps
// `Percent`).
class PercentOfParentHeight : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<PercentOfParentHeight>& d);

    float Percent() const { return _percent; }
    // A different value is stored and the rectangle placed again.
    void SetPercent(float value);
    float PercentOnLandscape() const { return _percentOnLandscape; }
    void SetPercentOnLandscape(float value);
    bool ChangeOnLandscape() const { return _changeOnLandscape; }
    void SetChangeOnLandscape(bool value);
    // Authored in templates; may be null.
    void SetSafeArea(SafeAreaBorders* safeArea) { _safeArea = safeArea; }
    // Places the rectangle now.
    void Place();

protected:
    void Start() override { Place(); }
    void OnDestroy() override;

private:
    void Follow();

    float _percent = 0;
    SafeAreaBorders* _safeArea = nullptr;
    bool _changeOnLandscape = false;
    float _percentOnLandscape = 0;
    IWindowsManager* _windowsManager = nullptr;
    Base::Subscription _appliedSubscription;
    Base::Subscription _orientationSubscription;
};

} // namespace Corvane::VaneUI
