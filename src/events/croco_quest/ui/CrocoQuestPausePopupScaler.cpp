/*
 * Lays out the pause popup from two measured text heights: the title's height shifts every block
 * below it, and the description's height only stretches the popup's end.
 */
#include "events/croco_quest/ui/CrocoQuestPausePopupScaler.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestPausePopupScaler::DescribeCopy(Engine::CopyDescription<CrocoQuestPausePopupScaler>& d) {
    using T = CrocoQuestPausePopupScaler;
    d.Base<Core::CommonPopupScaler>()
        .Reference(&T::_root)
        .Reference(&T::_titleRt)
        .Reference(&T::_contentRt)
        .Reference(&T::_descriptionRt)
        .Reference(&T::_timerRt)
        .Field(&T::_heightBeforeContent)
        .Field(&T::_heightBeforeTimer)
        .Field(&T::_heightBeforeDescription)
        .Field(&T::_heightWithoutTexts)
        .Field(&T::_minTitleHeight);
}

// With the defaults, a title of 20 and a description of 60 give t = 28: the timer goes to 48, the
// content to 78, the description to 254, and the popup becomes 28 + 384 + 60 = 472 high.
void CrocoQuestPausePopupScaler::ConfigureHeight(float title, float description) {
    const float t = std::max(title, _minTitleHeight);
    SetHeight(_titleRt.Get(), t);
    SetHeight(_descriptionRt.Get(), description);
    PlaceAt(_contentRt.Get(), t + _heightBeforeContent);
    PlaceAt(_timerRt.Get(), t + _heightBeforeTimer);
    PlaceAt(_descriptionRt.Get(), t + _heightBeforeDescription);
    SetHeight(_popupRt.Get(), t + _heightWithoutTexts + description);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
