/*
 * Sizes two kinds of element in a result list through their layout elements, both depending on
 * whether the list shows cards. The space only stores that flag, so UpdateHeight has to be called
 * after SetHasWidgets for it to count, while the widgets-dependent element applies its sizes as
 * soon as the flag is set.
 */
#include "daily_challenge/ui/result/DailyChallengeWinScreenLayoutParts.h"

#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengeWinScreenDynamicEmptySpace::DescribeCopy(
    Engine::CopyDescription<DailyChallengeWinScreenDynamicEmptySpace>& d) {
    using S = DailyChallengeWinScreenDynamicEmptySpace;
    d.Base<Engine::Behaviour>()
        .Reference(&S::_dynamicEmptySpace)
        .Field(&S::_dynamicEmptySpaceFloat)
        .Reference(&S::_safeAreaRectTransform)
        .Field(&S::_useDynamicForNoWidgetsLayout)
        .Field(&S::_hasWidgets);
}

void DailyChallengeWinScreenDynamicEmptySpace::UpdateHeight() {
    // Returning here leaves the preferred height as it is, including one that an earlier call
    // wrote.
    if (!Utils::ScreenUtils::IsTablet() || !(_hasWidgets || _useDynamicForNoWidgetsLayout))
        return;
    Engine::LayoutElement* space = _dynamicEmptySpace.Get();
    const Engine::RectTransform* safeArea = _safeAreaRectTransform.Get();
    // A safe area 1000 high with a share of 0.1 gives a preferred height of 100.
    if (space && safeArea)
        space->SetPreferredHeight(safeArea->rect().height * _dynamicEmptySpaceFloat.Value());
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::DescribeCopy(
    Engine::CopyDescription<DailyChallengeWinScreenWidgetsDependentLayoutElement>& d) {
    using S = DailyChallengeWinScreenWidgetsDependentLayoutElement;
    d.Base<UiElements::DeviceSpecificComponent>()
        .Field(&S::_hasWidgetsLayout)
        .Field(&S::_noWidgetsLayout)
        .Reference(&S::_layoutElement)
        .Field(&S::_hasWidgets);
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::SetHasWidgets(bool hasWidgets) {
    // Stored first, since Apply picks the settings by it.
    _hasWidgets = hasWidgets;
    Apply();
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::OnOrientationChanged(
    VaneUI::VaneScreenOrientation) {
    Apply();
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::Apply() {
    if (Engine::LayoutElement* element = _layoutElement.Get())
        (_hasWidgets ? _hasWidgetsLayout : _noWidgetsLayout).Apply(*element);
}

} // namespace Corvane::Tallyrun::DailyChallenge
