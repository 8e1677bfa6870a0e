/*
 * Stacks the popup's blocks by running one offset, y, down the column and adding a gap and a block
 * height at each step. Only the title and text heights come from the caller; the rest are fields.
 */
#include "events/croco_quest/ui/CrocoQuestWelcomePopupScaler.h"

#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestWelcomePopupScaler::DescribeCopy(Engine::CopyDescription<CrocoQuestWelcomePopupScaler>& d) {
    using T = CrocoQuestWelcomePopupScaler;
    d.Base<Core::CommonPopupScaler>()
        .Reference(&T::_titleRt)
        .Reference(&T::_timerRt)
        .Reference(&T::_textRt)
        .Field(&T::_heightBeforeTitle)
        .Field(&T::_heightBeforeImage)
        .Field(&T::_heightBeforeText)
        .Field(&T::_heightBeforeTimer)
        .Field(&T::_heightOfTimer)
        .Field(&T::_imageHeight)
        .Field(&T::_heightAfterText)
        .Field(&T::_wavesShift);
}

// With the default fields, a title of 40 and a text of 60 put the image at 104, the waves at 103,
// the timer at 260 and the text at 304, and the popup becomes 522 high. A null block still takes
// up its space.
void CrocoQuestWelcomePopupScaler::ConfigureHeight(Engine::RectTransform* image, Engine::RectTransform* waves,
                                                   float title, float text) {
    SetHeight(_titleRt.Get(), title);
    SetHeight(_textRt.Get(), text);
    float y = _heightBeforeTitle + title + _heightBeforeImage;
    PlaceAt(image, y);
    PlaceAt(waves, y - _wavesShift);
    y += _heightBeforeTimer + _imageHeight;
    PlaceAt(_timerRt.Get(), y);
    y += _heightBeforeText + _heightOfTimer;
    PlaceAt(_textRt.Get(), y);
    SetHeight(_popupRt.Get(), y + _heightAfterText + text);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
