/*
 * Fits the shared content into a narrower area for tablets, setting the widths again at each show
 * and each turn of the device. Both overrides then go on to the base, which calls
 * ConfigureSeparator while showing.
 */
#include "awards/ui/screen/AwardsWindowContentInnerTablet.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::Awards::UI {

void AwardsWindowContentInnerTablet::DescribeCopy(
    Engine::CopyDescription<AwardsWindowContentInnerTablet>& d) {
    d.Base<AwardsWindowContentBase>()
        .Reference(&AwardsWindowContentInnerTablet::_innerContentRt)
        .Reference(&AwardsWindowContentInnerTablet::_innerContentBgRt)
        .Field(&AwardsWindowContentInnerTablet::_offsetXPortrait)
        .Field(&AwardsWindowContentInnerTablet::_offsetXLandscape);
}

void AwardsWindowContentInnerTablet::NarrowInnerRects() {
    const float offset = Utils::ScreenUtils::IsLandscape() ? _offsetXLandscape : _offsetXPortrait;
    for (Engine::RectTransform* rect : {_innerContentRt.Get(), _innerContentBgRt.Get()}) {
        if (rect) {
            // A negative x makes a rect narrower than the span of its anchors: -112 in landscape
            // and -32 in portrait by default. The height is kept.
            rect->SetSizeDelta({-offset, rect->sizeDelta().y});
        }
    }
}

void AwardsWindowContentInnerTablet::ShowLogic() {
    // Done before the base, so the viewer is shown in a rect that already has its new width.
    NarrowInnerRects();
    AwardsWindowContentBase::ShowLogic();
}

void AwardsWindowContentInnerTablet::OnOrientationChanged() {
    NarrowInnerRects();
    AwardsWindowContentBase::OnOrientationChanged();
}

void AwardsWindowContentInnerTablet::ConfigureSeparator() {
    if (Engine::RectTransform* separator = _separator.Get()) {
        separator->gameObject()->SetActive(WithSegmentControls());
    }
}

} // namespace Corvane::Awards::UI
