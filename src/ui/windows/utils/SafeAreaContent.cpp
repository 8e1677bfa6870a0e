/*
 * Fits a rectangle between the top and bottom margins of the safe area. Start and LateUpdate lead
 * to Apply, which takes the size once through SafeAreaMeasure and places the rectangle from its
 * parent's bottom edge. Apply resizes the very rectangle it measures, so a resized window first
 * stretches it over the parent and measures again a frame later. A rotation also stretches and
 * waits, but swaps the kept size instead of forgetting it.
 */
#include "ui/windows/utils/SafeAreaContent.h"

#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::VaneUI {

void SafeAreaContent::DescribeCopy(Engine::CopyDescription<SafeAreaContent>& d) {
    d.Base<SafeAreaBase>()
        .Field(&SafeAreaContent::_manualApply)
        .Field(&SafeAreaContent::_ignoreTop)
        .Field(&SafeAreaContent::_ignoreBottom);
}

void SafeAreaContent::Start() {
    if (!_manualApply)
        ApplyForce();
}

void SafeAreaContent::LateUpdate() {
    if (!_measure.IsInitialized() || !_measure.DeviceChanged())
        return;
    if (_measure.IsStale()) {
        // A resized window: the height kept from the old screen would stand
        // past the new one's edges (a tablet's in a phone-sized window).
        // Stretched over the parent and measured again once the canvas has
        // taken the new size, a frame later.
        StretchOverParent();
        // Also stops LateUpdate at its first check until the delayed apply has measured, so the
        // stretch is not repeated meanwhile.
        _measure.Forget();
        StopCoroutine(_delayed);
        _delayed = Extensions::GamehostEngineComponentExt::DelayFrames(
            this, [this] { ApplyForce(); }, 1);
        return;
    }
    Apply();
}

void SafeAreaContent::Apply(bool force) {
    Engine::RectTransform* rect = rectTransform();
    if (!_measure.Measure(rect->rect().size()))
        return;
    const Engine::Vector2 size = _measure.Oriented();
    _measure.TakeArea(force);
    const Engine::Rect scaled = Utils::ScreenUtils::ScaledSafeArea(Engine::Rect{0, 0, size.x, size.y});
    SetBottomSafeAreaSize(scaled.y);
    // The bottom margin is read back through its virtual getter, so an override's value counts; it
    // must therefore be set first.
    SetTopSafeAreaSize(size.y - scaled.height - BottomSafeAreaSize());
    const float bottom = BottomSafeAreaSize();
    float inset = bottom;
    float height = scaled.height;
    // For a size 2000 high with a scaled height of 1850 and a bottom margin of 50, inset and
    // height are 50 and 1850 with nothing ignored, 0 and 2000 with both ignored, 50 and 1950 with
    // the top ignored, 0 and 1900 with the bottom ignored.
    if (_ignoreTop && _ignoreBottom) {
        inset = 0;
        height = size.y;
    } else if (_ignoreTop) {
        height = size.y - inset;
    } else if (_ignoreBottom) {
        inset = 0;
        height = scaled.height + bottom;
    }
    // Only the vertical placement: the horizontal anchors, position and
    // width stay as authored.
    Engine::Vector2 min = rect->anchorMin();
    Engine::Vector2 max = rect->anchorMax();
    Engine::Vector2 position = rect->anchoredPosition();
    Engine::Vector2 sizeDelta = rect->sizeDelta();
    rect->SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Bottom, inset, height);
    rect->SetAnchorMin({min.x, rect->anchorMin().y});
    rect->SetAnchorMax({max.x, rect->anchorMax().y});
    rect->SetAnchoredPosition({position.x, rect->anchoredPosition().y});
    rect->SetSizeDelta({sizeDelta.x, rect->sizeDelta().y});
    _isApplied = true;
    RaiseApplied();
}

void SafeAreaContent::OnRotate(VaneScreenOrientation newOrientation) {
    if (newOrientation == _currentOrientation)
        return;
    _currentOrientation = newOrientation;
    // This may run before the screen itself has turned: Oriented compares the recorded orientation
    // with the screen's and swaps back if they differ.
    _measure.SwapSides();
    StretchOverParent();
    StopCoroutine(_delayed);
    _delayed = Extensions::GamehostEngineComponentExt::DelayFrames(
        this, [this] { ApplyForce(); }, 1);
}

void SafeAreaContent::StretchOverParent() {
    Engine::RectTransform* rect = rectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

} // namespace Corvane::VaneUI
