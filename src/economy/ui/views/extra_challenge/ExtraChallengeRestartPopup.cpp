/*
 * Shows the restart offer with the bet's stage line and passes the player's choice to the Accept
 * or Deny callback. Open turns the clears into a stage number and hands it to the view's Setup,
 * which asks RestartPopupGroups what to show and switches the matching nodes on and off. The
 * listeners set in OnSubscribe read the stored data when pressed, so they follow the latest Open.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengeRestartPopup.h"

#include "base/Format.h"
#include "economy/ui/views/extra_challenge/ExtraChallengePopupParts.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeProgress.h"
#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::ExtraChallenge {

namespace {

using namespace ExtraChallengePopupParts;

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}

void SetText(const Engine::Handle<Engine::TextComponent>& text, const std::string& value) {
    if (Engine::TextComponent* t = text.Get()) {
        t->SetText(value);
    }
}

} // namespace

// Every handle the view declares is listed as a Reference and the localization as a Field; a new
// handle belongs in this list too.
void ExtraChallengeRestartPopupView::DescribeCopy(
    Engine::CopyDescription<ExtraChallengeRestartPopupView>& d) {
    d.Base<UiElements::VanePopupView>()
        .Field(&ExtraChallengeRestartPopupView::Localization)
        .Reference(&ExtraChallengeRestartPopupView::SingleStageGroup)
        .Reference(&ExtraChallengeRestartPopupView::SingleRewardText)
        .Reference(&ExtraChallengeRestartPopupView::MultiStageGroup)
        .Reference(&ExtraChallengeRestartPopupView::MultiRewardText)
        .Reference(&ExtraChallengeRestartPopupView::Stage1Text)
        .Reference(&ExtraChallengeRestartPopupView::Stage1CompletedText)
        .Reference(&ExtraChallengeRestartPopupView::Stage2Text)
        .Reference(&ExtraChallengeRestartPopupView::Stage1Circle)
        .Reference(&ExtraChallengeRestartPopupView::Stage1CompletedCircle)
        .Reference(&ExtraChallengeRestartPopupView::Stage1Line)
        .Reference(&ExtraChallengeRestartPopupView::Stage1CompletedLine);
}

// With stage 3 and target 5 the multi-stage group shows "..." and "5" with the plain circle and
// line, and the button's text is formatted with 3. The completed circle and line appear when the
// stage equals the target.
void ExtraChallengeRestartPopupView::Setup(std::int32_t stage, std::int32_t target, std::int32_t reward) {
    const ExtraChallengeProgress::RestartGroups groups =
        ExtraChallengeProgress::RestartPopupGroups(stage, target);
    SetActive(SingleStageGroup, groups.SingleStage);
    SetActive(MultiStageGroup, !groups.SingleStage);
    // Only the reward text of the visible group is written; the other keeps what it had.
    SetText(groups.SingleStage ? SingleRewardText : MultiRewardText, SeedsUtils::ScoreFormat(reward));
    if (!groups.SingleStage) {
        // Right to left the first stage stands on the right: the popup mirrors.
        SetText(Stage1Text, groups.Stage1Text);
        // Both first-stage labels get the same text, because just one of their two circles is
        // active.
        SetText(Stage1CompletedText, groups.Stage1Text);
        SetText(Stage2Text, groups.Stage2Text);
        SetActive(Stage1CompletedCircle, groups.Stage1Completed);
        SetActive(Stage1CompletedLine, groups.Stage1Completed);
        SetActive(Stage1Circle, !groups.Stage1Completed);
        SetActive(Stage1Line, !groups.Stage1Completed);
    }
    const auto& texts = *Localization;
    SetShaped(texts, Title.Get(), Localized(texts, "extra_challenge_no_moves_left_popup_title"));
    SetShaped(texts, Text.Get(), Localized(texts, "extra_challenge_no_moves_left_popup_description"));
    if (Engine::TextComponent* button = Button1Text()) {
        // Set directly because SetShaped would pass true as the last argument of FixArabic, and
        // this label passes false.
        button->SetText(UI::StringExtensions::FixArabic(
            texts, Base::Format(Localized(texts, "extra_challenge_no_moves_left_popup_restart"), stage),
            false));
    }
    SetShaped(texts, Button2Text(), Localized(texts, "extra_challenge_no_moves_left_popup_results"));
}

void ExtraChallengeRestartPopupController::Open(const ExtraChallengeRestartPopupData& data) {
    _data = data;
    if (ExtraChallengeRestartPopupView* view = View()) {
        view->Setup(data.Clears + 1, data.Target, data.Reward);
        if (view->Localization->IsArabic() && view->Text.Get()) {
            // Has to come after Setup, since the line fix reorders the text that the field holds
            // when it runs.
            FixLinesWhenShown(view->Text.Get());
        }
    }
}

void ExtraChallengeRestartPopupController::OnSubscribe() {
    if (ExtraChallengeRestartPopupView* view = View()) {
        view->SetButton1Listener([this] {
            if (const auto accept = _data.Accept) {
                accept();
            }
        });
        view->SetButton2Listener([this] {
            // Deny is copied first, so nothing is read from the controller after the close.
            // Closing comes before the callback because a window opened by Deny would be on top,
            // and CloseIfOnTop would then leave this popup open.
            const auto deny = _data.Deny;
            CloseIfOnTop(Manager(), ScreenID);
            if (deny) {
                deny();
            }
        });
    }
}

} // namespace Corvane::Tallyrun::ExtraChallenge
