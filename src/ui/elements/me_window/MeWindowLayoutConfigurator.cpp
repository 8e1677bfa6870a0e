/*
 * Computes the anchors, offsets and sizes of the list, the page area, the page's inner area and
 * the fade from the device, the orientation and the tab bar's height. Configure places the list
 * and the page and schedules the scroll check; the inner area and the fade have their own calls,
 * which Configure does not make. The parts are handles filled in from outside, and a step whose
 * part is missing is skipped.
 */
#include "ui/elements/me_window/MeWindowLayoutConfigurator.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ScrollRect.h"
#include "engine/core/RoutineManager.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::UiElements {

using Engine::RectTransform;
using Engine::Vector2;
using Utils::ScreenUtils;

namespace {

// A zero size delta makes the rect exactly as large as the box between its anchors. The position
// is not set here, so a caller that wants a shift applies it afterwards, as the phone layout does.
void Fill(RectTransform* rect, Vector2 anchorMin, Vector2 anchorMax) {
    if (!rect)
        return;
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({0, 0});
}

// Takes a handle because the configurator may be destroyed during the two frames; the routine then
// ends without touching it.
Engine::Routine ScrollCheckLater(Engine::Handle<MeWindowLayoutConfigurator> configurator) {
    co_yield Engine::WaitForFrames{2};
    if (MeWindowLayoutConfigurator* live = configurator.Get())
        live->UpdateScrollAvailability();
}

// The flag switches all three values together: with it set, a value left at 0 means no margin, not
// the layout's default.
bool Overrides(const std::optional<MeWindowElementContentPaddingSettings>& padding) {
    return padding && padding->OverridePadding;
}

} // namespace

// Names the handles a copy has to carry over. A handle field added to the class needs its own
// entry here.
void MeWindowLayoutConfigurator::DescribeCopy(Engine::CopyDescription<MeWindowLayoutConfigurator>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&MeWindowLayoutConfigurator::_controlsRectTransform)
        .Reference(&MeWindowLayoutConfigurator::_innerControlsParent)
        .Reference(&MeWindowLayoutConfigurator::_controlsViewport)
        .Reference(&MeWindowLayoutConfigurator::_controlsScrollRect)
        .Reference(&MeWindowLayoutConfigurator::_verticalSeparator)
        .Reference(&MeWindowLayoutConfigurator::_contentRectTransform)
        .Reference(&MeWindowLayoutConfigurator::_innerContentParent)
        .Reference(&MeWindowLayoutConfigurator::_fadeImageRect)
        .Reference(&MeWindowLayoutConfigurator::_fullRect);
}

void MeWindowLayoutConfigurator::Configure(float tabBarHeight, const MeWindowLayoutSettings& layoutSettings) {
    // The area is switched on even when no page is open; on phones the layout below then parks it
    // beside the list, out of view.
    if (RectTransform* content = _contentRectTransform.Get())
        content->gameObject()->SetActive(true);
    if (RectTransform* viewport = _controlsViewport.Get()) {
        // Only the lower edge moves: a tab bar of 56 lifts it by 56 above its anchor, while the
        // left offset is kept.
        viewport->SetOffsetMin({viewport->offsetMin().x, tabBarHeight});
    }
    // The list's content and the page's inner area both rest at x 0, so
    // this only takes the list back to its top.
    if (RectTransform* list = _innerControlsParent.Get()) {
        const float x = _innerContentParent ? _innerContentParent->anchoredPosition().x : 0;
        list->SetAnchoredPosition({x, 0});
    }
    Utils::RoutineManager::Instance()->StartCor(ScrollCheckLater(this));
    if (ScreenUtils::IsTablet()) {
        UpdateTabletsLayout(layoutSettings);
    } else {
        UpdatePhonesLayout();
    }
}

void MeWindowLayoutConfigurator::UpdateTabletsLayout(const MeWindowLayoutSettings& layoutSettings) {
    // With the default portrait share of 0.413, a window 1000 wide gives the list 413 and the page
    // 587. Both rects use the same share, so they meet without gap or overlap.
    const float share = ScreenUtils::IsLandscape() ? layoutSettings.TabletLandscapeScreenPartControls
                                                   : layoutSettings.TabletPortraitScreenPartControls;
    if (Engine::GameObject* separator = _verticalSeparator.Get())
        separator->SetActive(true);
    Fill(_controlsRectTransform.Get(), {0, 0}, {share, 1});
    Fill(_contentRectTransform.Get(), {share, 0}, {1, 1});
}

void MeWindowLayoutConfigurator::UpdatePhonesLayout() {
    if (Engine::GameObject* separator = _verticalSeparator.Get())
        separator->SetActive(false);
    Fill(_controlsRectTransform.Get(), {0, 0}, {1, 1});
    Fill(_contentRectTransform.Get(), {0, 0}, {1, 1});
    if (RectTransform* content = _contentRectTransform.Get()) {
        // Measured after the list was stretched to the full width. A list 390 wide puts the page
        // at x 390, so that it begins where the list ends.
        const float width = _controlsRectTransform ? _controlsRectTransform->rect().width : 0;
        content->SetAnchoredPosition({width, 0});
    }
}

void MeWindowLayoutConfigurator::UpdateFadeImageSize(float tabBarHeight) {
    RectTransform* fade = _fadeImageRect.Get();
    if (!fade)
        return;
    const float safeBottom = _fullRect ? ScreenUtils::ScaledSafeArea(*_fullRect.Get()).yMin() : 0;
    // A safe area starting at 34 and a tab bar of 56 make the fade 90 shorter than its parent. The
    // pivot must be at the top, or part of the gap would open there.
    fade->SetSizeDelta({0, -(safeBottom + tabBarHeight)});
}

float MeWindowLayoutConfigurator::GetPaddingPhones(
    const std::optional<MeWindowElementContentPaddingSettings>& padding,
    const MeWindowLayoutSettings& layoutSettings) {
    return Overrides(padding) ? padding->PhoneValue : layoutSettings.PhonesDefaultPaddingContent;
}

float MeWindowLayoutConfigurator::GetPaddingTabletPortrait(
    const std::optional<MeWindowElementContentPaddingSettings>& padding,
    const MeWindowLayoutSettings& layoutSettings) {
    return Overrides(padding) ? padding->TabletPortraitValue
                              : layoutSettings.TabletPortraitDefaultPaddingContent;
}

float MeWindowLayoutConfigurator::GetPaddingTabletLandscape(
    const std::optional<MeWindowElementContentPaddingSettings>& padding,
    const MeWindowLayoutSettings& layoutSettings) {
    return Overrides(padding) ? padding->TabletLandscapeValue
                              : layoutSettings.TabletLandscapeDefaultPaddingContent;
}

void MeWindowLayoutConfigurator::UpdateInnerContentLayout(
    float tabBarHeight, const std::optional<MeWindowElementContentPaddingSettings>& paddingSettings,
    const MeWindowLayoutSettings& layoutSettings) {
    RectTransform* inner = _innerContentParent.Get();
    if (!inner)
        return;
    // The phone margin is the starting value and is replaced on tablets.
    float margin = GetPaddingPhones(paddingSettings, layoutSettings);
    if (ScreenUtils::IsTablet()) {
        margin = ScreenUtils::IsLandscape() ? GetPaddingTabletLandscape(paddingSettings, layoutSettings)
                                            : GetPaddingTabletPortrait(paddingSettings, layoutSettings);
    }
    // Anchors come first, since the offsets and the size below are measured from them.
    inner->SetAnchorMin({0, 0});
    inner->SetAnchorMax({1, 1});
    inner->SetOffsetMin({inner->offsetMin().x, tabBarHeight});
    // The height is read back after the bottom offset has changed it, so the room for the tab bar
    // survives. The margin is doubled because the width loses it on both sides: 56 takes 112 off,
    // half at each side of a centred pivot.
    inner->SetSizeDelta({-2 * margin, inner->sizeDelta().y});
}

void MeWindowLayoutConfigurator::UpdateScrollAvailability() {
    Engine::ScrollRect* scroll = _controlsScrollRect.Get();
    RectTransform* content = _innerControlsParent.Get();
    RectTransform* viewport = _controlsViewport.Get();
    if (!scroll || !content || !viewport)
        return;
    const bool scrolls = content->rect().height >= viewport->rect().height;
    scroll->SetVertical(scrolls);
    // A list left partly scrolled could no longer be dragged back once scrolling is off, so it
    // returns to its top. While scrolling stays on, the position is kept.
    if (!scrolls)
        content->SetAnchoredPosition({0, 0});
}

// Zero is the top because the content hangs from the viewport's upper edge by a pivot at its own
// top.
void MeWindowLayoutConfigurator::ResetScrollPosition() {
    if (RectTransform* content = _innerControlsParent.Get())
        content->SetAnchoredPosition({0, 0});
}

} // namespace Corvane::UiElements
