/*
 * Turns the measured heights of a title and a description into block positions and a popup height.
 * Measure only calculates; ConfigureHeight feeds it the stored measures and applies the result to
 * the rects, so the measures must be set before it runs.
 */
#include "events/framework/ui/popups/CommonTitleContentPopupScaler.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

void CommonTitleContentPopupScaler::DescribeCopy(Engine::CopyDescription<CommonTitleContentPopupScaler>& d) {
    using T = CommonTitleContentPopupScaler;
    d.Base<CommonPopupScaler>()
        .Reference(&T::_titleRt)
        .Reference(&T::_contentRt)
        .Reference(&T::_descriptionRt)
        .Field(&T::_heightBeforeContent)
        .Field(&T::_heightBeforeDescription)
        .Field(&T::_heightWithoutTexts)
        .Field(&T::_minTitleHeight);
}

CommonTitleContentPopupScaler::Heights CommonTitleContentPopupScaler::Measure(float title, float description,
                                                                              const Measures& m) {
    // The raised title height is part of each result. With measures 20, 120, 150 and a minimum of
    // 28, title 22 and description 40 give content at 48, description at 148 and a popup of 28 +
    // 150 + 40 = 218.
    const float t = std::max(title, m.MinTitleHeight);
    return {t, t + m.HeightBeforeContent, t + m.HeightBeforeDescription,
            t + m.HeightWithoutTexts + description};
}

void CommonTitleContentPopupScaler::SetMeasures(const Measures& m) {
    _heightBeforeContent = m.HeightBeforeContent;
    _heightBeforeDescription = m.HeightBeforeDescription;
    _heightWithoutTexts = m.HeightWithoutTexts;
    _minTitleHeight = m.MinTitleHeight;
}

void CommonTitleContentPopupScaler::ConfigureHeight(float title, float description) {
    const Heights h =
        Measure(title, description,
                {_heightBeforeContent, _heightBeforeDescription, _heightWithoutTexts, _minTitleHeight});
    SetHeight(_titleRt.Get(), h.Title);
    SetHeight(_descriptionRt.Get(), description);
    PlaceAt(_contentRt.Get(), h.ContentY);
    PlaceAt(_descriptionRt.Get(), h.DescriptionY);
    SetHeight(_popupRt.Get(), h.Popup);
}

} // namespace Corvane::Tallyrun::Events::Core
