/*
 * Lays out the locked popup: ConfigureSlider sets the widths in the progress block,
 * ConfigureHeight stacks the column and fits the body to it. The heights of the padlock and the
 * progress block are read from their rects, while those of title, content and text come from the
 * caller. A missing block counts as 0, though the gaps around it stay.
 */
#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupScaler.h"

#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

float HeightOf(const Engine::RectTransform* rt) {
    return rt ? rt->rect().height : 0.0f;
}
float WidthOf(const Engine::RectTransform* rt) {
    return rt ? rt->rect().width : 0.0f;
}
void SetWidth(Engine::RectTransform* rt, float width) {
    if (rt)
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

} // namespace

void CommonGradualLaunchLockedPopupScaler::DescribeCopy(
    Engine::CopyDescription<CommonGradualLaunchLockedPopupScaler>& d) {
    using T = CommonGradualLaunchLockedPopupScaler;
    d.Base<CommonPopupScaler>()
        .Reference(&T::_titleRt)
        .Reference(&T::_contentRt)
        .Reference(&T::_lockerRt)
        .Reference(&T::_sliderBlockRt)
        .Reference(&T::_sliderRt)
        .Reference(&T::_sliderTextRt)
        .Reference(&T::_textRt)
        .Field(&T::_offset)
        .Field(&T::_spacing)
        .Field(&T::_heightBeforeTitle)
        .Field(&T::_heightBeforeText)
        .Field(&T::_heightBeforeSliderBlock)
        .Field(&T::_heightAfterSliderBlock);
}

// A bar of 150 and a caption of 60 give 150 + 6 + 2 * 10 + 60 = 236 with the default gaps.
void CommonGradualLaunchLockedPopupScaler::ConfigureSlider(float captionWidth) {
    SetWidth(_sliderBlockRt.Get(), WidthOf(_sliderRt.Get()) + _spacing + 2 * _offset + captionWidth);
    SetWidth(_sliderTextRt.Get(), captionWidth);
}

// With content of 100, a padlock of 40, a title of 30 and the default gaps, the padlock starts at
// 100, the title at 156 and the text at 202.
void CommonGradualLaunchLockedPopupScaler::ConfigureHeight(float title, float content, float text) {
    SetHeight(_titleRt.Get(), title);
    SetHeight(_contentRt.Get(), content);
    SetHeight(_textRt.Get(), text);
    PlaceAt(_lockerRt.Get(), content);
    float y = HeightOf(_lockerRt.Get()) + _heightBeforeTitle + content;
    PlaceAt(_titleRt.Get(), y);
    y += _heightBeforeText + title;
    PlaceAt(_textRt.Get(), y);
    // The progress block is not moved here; the body just keeps room for it.
    SetHeight(_popupRt.Get(),
              y + text + _heightBeforeSliderBlock + HeightOf(_sliderBlockRt.Get()) + _heightAfterSliderBlock);
}

} // namespace Corvane::Tallyrun::Events::Core
