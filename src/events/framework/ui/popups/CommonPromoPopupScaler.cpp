/*
 * Stacks the promo popups' blocks from the top down and sizes the body to end below the last one.
 * Each ConfigureHeight first applies the given heights, then carries a running y through the
 * blocks, adding a gap and the previous block's height at each step, and ends with the body's
 * height and the layout group's bottom padding. The two scalers differ in order and gaps: the
 * gradient one puts its content above the title and has no timer.
 */
#include "events/framework/ui/popups/CommonPromoPopupScaler.h"

#include "engine/RectTransform.h"
#include "engine/VerticalLayoutGroup.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

void SetBottomInset(Engine::VerticalLayoutGroup* group, int bottom) {
    if (!group)
        return;
    // The padding is copied, changed and put back, so the other three sides stay as the template
    // set them.
    Engine::RectOffset padding = group->padding();
    padding.bottom = bottom;
    group->SetPadding(padding);
}

} // namespace

void CommonPromoPopupScaler::DescribeCopy(Engine::CopyDescription<CommonPromoPopupScaler>& d) {
    d.Base<CommonPopupScaler>()
        .Reference(&CommonPromoPopupScaler::_titleRt)
        .Reference(&CommonPromoPopupScaler::_contentRt)
        .Reference(&CommonPromoPopupScaler::_textRt)
        .Reference(&CommonPromoPopupScaler::_timerRt)
        .Reference(&CommonPromoPopupScaler::_verticalLayoutGroup)
        .Field(&CommonPromoPopupScaler::_heightBeforeTitle)
        .Field(&CommonPromoPopupScaler::_heightBeforeTitleWithCloseButton)
        .Field(&CommonPromoPopupScaler::_heightBeforeContent)
        .Field(&CommonPromoPopupScaler::_heightBeforeTimer)
        .Field(&CommonPromoPopupScaler::_heightBeforeText)
        .Field(&CommonPromoPopupScaler::_heightAfterTextOneButton)
        .Field(&CommonPromoPopupScaler::_heightAfterTextTwoButton)
        .Field(&CommonPromoPopupScaler::_spaceAfterButtonsOneButton)
        .Field(&CommonPromoPopupScaler::_spaceAfterButtonsTwoButton);
}

// For example, take gaps of 20 before the title, 10 before the content, 8 before the timer and 12
// before the text, with a title 30 high, content 100, timer 24 and text 40: the blocks sit at 20,
// 60, 168 and 204, and with 90 after the text the body is 334 high.
void CommonPromoPopupScaler::ConfigureHeight(float title, float content, float text, bool twoButtons,
                                             bool needCloseButton) {
    SetHeight(_titleRt.Get(), title);
    SetHeight(_contentRt.Get(), content);
    SetHeight(_textRt.Get(), text);
    float y = needCloseButton ? _heightBeforeTitleWithCloseButton : _heightBeforeTitle;
    PlaceAt(_titleRt.Get(), y);
    y += _heightBeforeContent + title;
    PlaceAt(_contentRt.Get(), y);
    y += _heightBeforeTimer + content;
    PlaceAt(_timerRt.Get(), y);
    // The timer's height is not passed in but read from its rect. Without a timer it counts as 0,
    // yet the gaps before the timer and before the text are both still added.
    y += _heightBeforeText + (_timerRt ? _timerRt->rect().height : 0.0f);
    PlaceAt(_textRt.Get(), y);
    SetHeight(_popupRt.Get(),
              y + text + (twoButtons ? _heightAfterTextTwoButton : _heightAfterTextOneButton));
    SetBottomInset(_verticalLayoutGroup.Get(),
                   twoButtons ? _spaceAfterButtonsTwoButton : _spaceAfterButtonsOneButton);
}

void CommonPromoPopupWithGradientScaler::DescribeCopy(
    Engine::CopyDescription<CommonPromoPopupWithGradientScaler>& d) {
    // The base is the plain scaler, not CommonPromoPopupScaler, so the blocks and gaps that share
    // names with that class are this one's own and are listed in full.
    d.Base<CommonPopupScaler>()
        .Reference(&CommonPromoPopupWithGradientScaler::_titleRt)
        .Reference(&CommonPromoPopupWithGradientScaler::_contentRt)
        .Reference(&CommonPromoPopupWithGradientScaler::_textRt)
        .Reference(&CommonPromoPopupWithGradientScaler::_verticalLayoutGroup)
        .Field(&CommonPromoPopupWithGradientScaler::_heightBeforeContent)
        .Field(&CommonPromoPopupWithGradientScaler::_heightBeforeContentWithCloseButton)
        .Field(&CommonPromoPopupWithGradientScaler::_heightBeforeTitle)
        .Field(&CommonPromoPopupWithGradientScaler::_heightBeforeTitleWithCloseButton)
        .Field(&CommonPromoPopupWithGradientScaler::_heightBeforeText)
        .Field(&CommonPromoPopupWithGradientScaler::_heightAfterText)
        .Field(&CommonPromoPopupWithGradientScaler::_heightAfterTextTwoButton)
        .Field(&CommonPromoPopupWithGradientScaler::_spaceAfterButtonsOneButton)
        .Field(&CommonPromoPopupWithGradientScaler::_spaceAfterButtonsTwoButton);
}

void CommonPromoPopupWithGradientScaler::ConfigureHeight(float title, float content, float text,
                                                         bool twoButtons, bool needCloseButton) {
    SetHeight(_contentRt.Get(), content);
    SetHeight(_titleRt.Get(), title);
    SetHeight(_textRt.Get(), text);
    float y = needCloseButton ? _heightBeforeContent : _heightBeforeContentWithCloseButton;
    PlaceAt(_contentRt.Get(), y);
    y += (needCloseButton ? _heightBeforeTitle : _heightBeforeTitleWithCloseButton) + content;
    PlaceAt(_titleRt.Get(), y);
    // A title placed at 150 and 40 high, with a gap of 10, puts the text at 200.
    y += _heightBeforeText + title;
    PlaceAt(_textRt.Get(), y);
    SetHeight(_popupRt.Get(), y + text + (twoButtons ? _heightAfterTextTwoButton : _heightAfterText));
    SetBottomInset(_verticalLayoutGroup.Get(),
                   twoButtons ? _spaceAfterButtonsTwoButton : _spaceAfterButtonsOneButton);
}

} // namespace Corvane::Tallyrun::Events::Core
