/*
 * Fills the popup's card from one record and lists the references that a copy of the view carries.
 * Initialize may run several times for one popup, so it sets the parts afresh on each call, except
 * for the title and cancel keys, which change only when the record has them.
 */
#include "game_ui/window/second_chance/SecondChancePopupView.h"

#include "core/api/ILocalizationController.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "game_ui/window/second_chance/SecondChancePopupData.h"
#include "l10n/ArabicSupport.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/TextComponentExt.h"

namespace Corvane::Tallyrun::GameUi {

using namespace Corvane::Engine;

// A handle added to the class needs an entry here as well; the base call covers the inherited
// ones.
void SecondChancePopupView::DescribeCopy(CopyDescription<SecondChancePopupView>& d) {
    d.Base<UiElements::VanePopupView>()
        .Reference(&SecondChancePopupView::_stageText)
        .Reference(&SecondChancePopupView::_addsCountText)
        .Reference(&SecondChancePopupView::_descriptionText)
        .Reference(&SecondChancePopupView::_continueButtonBackground)
        .Reference(&SecondChancePopupView::_rewardIcon)
        .Reference(&SecondChancePopupView::_continueButtonText)
        .Reference(&SecondChancePopupView::_titleText)
        .Reference(&SecondChancePopupView::_cancelButtonText);
}

namespace {

std::string Shaped(const std::string& text, bool rightToLeft) {
    return rightToLeft ? Localization::ArabicSupport::Fix(text) : text;
}

void SetText(const Handle<TextComponent>& field, const std::string& text, bool rightToLeft) {
    if (TextComponent* component = field.Get()) {
        component->SetText(Shaped(text, rightToLeft));
    }
}

// The handle is taken by value because the coroutine outlives the call that starts it, and it is
// resolved only after the wait, when the text may be gone. The frame in between lets the new text
// be laid out, since the fix works on its lines.
Routine FixLinesNextFrame(Handle<TextComponent> field) {
    co_yield nullptr;
    if (TextComponent* text = field.Get()) {
        Localization::TextComponentExt::FixArabicLines(*text, true);
    }
}

} // namespace

void SecondChancePopupView::Initialize(const SecondChancePopupData& data) {
    if (TextComponent* stage = _stageText.Get()) {
        // Set both ways, so a line hidden by an earlier record comes back with the next one that
        // has text.
        stage->gameObject()->SetActive(!data.StageText.empty());
        stage->SetText(Shaped(data.StageText, data.RightToLeft));
    }
    SetText(_addsCountText, data.AddsText, data.RightToLeft);
    SetText(_descriptionText, data.DescriptionText, data.RightToLeft);
    if (Image* background = _continueButtonBackground.Get()) {
        background->SetColor(data.ContinueButtonColor);
    }
    if (TextComponent* label = _continueButtonText.Get()) {
        label->SetColor(data.ContinueButtonTextColor);
        label->SetText(Shaped(data.ContinueText, data.RightToLeft));
    }
    if (GameObject* icon = _rewardIcon.Get()) {
        icon->SetActive(data.UseRewardIcon);
    }
    // These two take localisation keys, so the fields do their own lookup and no shaping is done
    // here. The record made by MakePopupData sets neither, which leaves the template's keys in
    // place.
    if (Localization::LocalizedTextTextField* title = _titleText.Get(); title && data.TitleText) {
        title->SetKeyProperty(*data.TitleText);
    }
    if (Localization::LocalizedTextTextField* cancel = _cancelButtonText.Get(); cancel && data.CancelText) {
        cancel->SetKeyProperty(*data.CancelText);
    }
    // A coroutine cannot run on an inactive object, so a call made before the popup is shown skips
    // the fix; OnShow initialises the view again.
    if (data.RightToLeft && gameObject()->activeInHierarchy()) {
        StartCoroutine(FixLinesNextFrame(_descriptionText));
    }
}

} // namespace Corvane::Tallyrun::GameUi
