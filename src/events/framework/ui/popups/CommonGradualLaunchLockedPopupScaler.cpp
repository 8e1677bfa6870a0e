#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupScaler.h"

#include "engine/RectTransform.h"
#include "events/framework/ui/popups/CommonPopupShowSteps.h"

namespace Corvane::Tallyrun::Events::Core {

namespace S = CommonPopupShowSteps;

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

void CommonGradualLaunchLockedPopupScaler::ConfigureSlider(float captionWidth) {
    S::SetWidth(_sliderBlockRt.Get(), S::WidthOf(_sliderRt.Get()) + _spacing + 2 * _offset + captionWidth);
    S::SetWidth(_sliderTextRt.Get(), captionWidth);
}

void CommonGradualLaunchLockedPopupScaler::ConfigureHeight(float title, float content, float text) {
    S::SetHeight(_titleRt.Get(), title);
    S::SetHeight(_contentRt.Get(), content);
    S::SetHeight(_textRt.Get(), text);
    S::PlaceAt(_lockerRt.Get(), content);
    float y = S::HeightOf(_lockerRt.Get()) + _heightBeforeTitle + content;
    S::PlaceAt(_titleRt.Get(), y);
    y += _heightBeforeText + title;
    S::PlaceAt(_textRt.Get(), y);
    S::SetHeight(_popupRt.Get(),
                 y + text + _heightBeforeSliderBlock + S::HeightOf(_sliderBlockRt.Get()) + _heightAfterSliderBlock);
}

} // namespace Corvane::Tallyrun::Events::Core
