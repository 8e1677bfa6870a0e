#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "ui/elements/DeviceSpecificComponent.h"
#include "ui/elements/DeviceSpecificValue.h"

namespace Corvane::Engine {
class LayoutElement;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

// A space in a result screen's list that grows with the screen on tablets:
// a share of its safe area's height, so a tall tablet does not crowd the
// list at its top. A phone's, and one in a list without cards unless it
// asks for it, keeps the height its template gave.
class DailyChallengeWinScreenDynamicEmptySpace final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeWinScreenDynamicEmptySpace>& d);

    void SetHasWidgets(bool hasWidgets) { _hasWidgets = hasWidgets; }
    // Measures the safe area now: call it once the canvas has laid it out.
    void UpdateHeight();

    Engine::Handle<Engine::LayoutElement> _dynamicEmptySpace;
    // The share of the safe area's height, per device and orientation.
    UiElements::DeviceSpecificFloat _dynamicEmptySpaceFloat;
    Engine::Handle<Engine::RectTransform> _safeAreaRectTransform;
    bool _useDynamicForNoWidgetsLayout = false;

private:
    bool _hasWidgets = false;
};

// A layout element with one size while the list shows cards and another
// while it shows none, each per device and orientation; a turn applies the
// current one again.
class DailyChallengeWinScreenWidgetsDependentLayoutElement final
    : public UiElements::DeviceSpecificComponent {
public:
    static void
    DescribeCopy(Engine::CopyDescription<DailyChallengeWinScreenWidgetsDependentLayoutElement>& d);

    void SetHasWidgets(bool hasWidgets);

    UiElements::DeviceSpecificLayoutElementSettings _hasWidgetsLayout;
    UiElements::DeviceSpecificLayoutElementSettings _noWidgetsLayout;
    Engine::Handle<Engine::LayoutElement> _layoutElement;

protected:
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) override;

private:
    void Apply();
    bool _hasWidgets = false;
};

} // namespace Corvane::Tallyrun::DailyChallenge
