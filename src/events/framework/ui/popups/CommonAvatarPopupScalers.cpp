/*
 * Stacks the blocks of the two avatar popups from the top down and sizes the popup to fit. Each
 * ConfigureHeight takes the measured title and text heights and adds the fixed gaps and block
 * heights to a running offset.
 */
#include "events/framework/ui/popups/CommonAvatarPopupScalers.h"

#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonAvatarPromotionPopupScaler::DescribeCopy(
    Engine::CopyDescription<CommonAvatarPromotionPopupScaler>& d) {
    using T = CommonAvatarPromotionPopupScaler;
    d.Base<CommonPopupScaler>()
        .Reference(&T::_avatarRt)
        .Reference(&T::_titleRt)
        .Reference(&T::_textRt)
        .Reference(&T::_timerRt)
        .Field(&T::_heightBeforeTitle)
        .Field(&T::_heightBeforeAvatar)
        .Field(&T::_heightAvatar)
        .Field(&T::_heightBeforeTimer)
        .Field(&T::_heightOfTimer)
        .Field(&T::_heightBeforeText)
        .Field(&T::_heightAfterText);
}

void CommonAvatarPromotionPopupScaler::ConfigureHeight(float title, float text) {
    SetHeight(_titleRt.Get(), title);
    SetHeight(_textRt.Get(), text);
    // With the default gaps, a title of 40 and a text of 60: the avatar's top is 32 + 40 + 24 =
    // 96.
    const float avatarTop = _heightBeforeTitle + title + _heightBeforeAvatar;
    // The offset of a centre-pivoted block is its middle, here 96 + 80 = 176.
    PlaceAt(_avatarRt.Get(), avatarTop + _heightAvatar / 2);
    // Continues the example: the timer is at 96 + 160 + 24 = 280, the text at 280 + 30 + 24 = 334,
    // and the popup is 334 + 60 + 106 = 500 high.
    float y = avatarTop + _heightAvatar + _heightBeforeTimer;
    PlaceAt(_timerRt.Get(), y);
    y += _heightOfTimer + _heightBeforeText;
    PlaceAt(_textRt.Get(), y);
    SetHeight(_popupRt.Get(), y + text + _heightAfterText);
}

void CommonAvatarRewardPopupScaler::DescribeCopy(Engine::CopyDescription<CommonAvatarRewardPopupScaler>& d) {
    using T = CommonAvatarRewardPopupScaler;
    d.Base<CommonPopupScaler>()
        .Reference(&T::_avatarRt)
        .Reference(&T::_titleRt)
        .Reference(&T::_textRt)
        .Field(&T::_heightBeforeTitle)
        .Field(&T::_heightBeforeAvatar)
        .Field(&T::_heightBeforeText)
        .Field(&T::_heightAvatar)
        .Field(&T::_heightAfterText);
}

void CommonAvatarRewardPopupScaler::ConfigureHeight(float title, float text) {
    SetHeight(_titleRt.Get(), title);
    SetHeight(_textRt.Get(), text);
    // With the same 40 and 60, the avatar is at 32 + 40 + 42 = 114, the text at 114 + 160 + 24 =
    // 298, and the popup is 298 + 60 + 150 = 508 high.
    const float avatarTop = _heightBeforeTitle + title + _heightBeforeAvatar;
    PlaceAt(_avatarRt.Get(), avatarTop);
    const float textTop = avatarTop + _heightAvatar + _heightBeforeText;
    PlaceAt(_textRt.Get(), textTop);
    SetHeight(_popupRt.Get(), textTop + text + _heightAfterText);
}

} // namespace Corvane::Tallyrun::Events::Core
