/*
 * Fills the missed-bet popup from the data given to Open and wires its single button, so that the
 * first press runs Agreed and then closes the window. Open stores the data before it looks for the
 * view, and the button's listener reads that stored data when pressed, not a copy taken at
 * subscription.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengeMissedPopup.h"

#include "base/Format.h"
#include "economy/ui/views/extra_challenge/ExtraChallengePopupParts.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeProgress.h"
#include "engine/text/TextComponent.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::ExtraChallenge {

namespace {

using namespace ExtraChallengePopupParts;

} // namespace

void ExtraChallengeMissedPopupController::Open(const ExtraChallengePopupData& data) {
    _data = data;
    _answered = false;
    ExtraChallengeMissedPopup* view = View();
    if (!view) {
        return;
    }
    const auto& texts = *view->Localization;
    // Without a bet the target is 0, which selects the plural description, as only 1 has the
    // singular one.
    const std::int32_t target = _data.Bet ? _data.Bet->Target : 0;
    SetShaped(texts, view->Title.Get(), Localized(texts, "extra_challenge_missed_popup_title"));
    SetShaped(texts, view->Text.Get(),
              Base::Format(Localized(texts, ExtraChallengeProgress::MissedDescriptionKey(target)),
                           SeedsUtils::ScoreFormat(target)));
    if (texts.IsArabic() && view->Text.Get()) {
        FixLinesWhenShown(view->Text.Get());
    }
    SetShaped(texts, view->Button1Text(), Localized(texts, "extra_challenge_popup_continue"));
}

void ExtraChallengeMissedPopupController::OnSubscribe() {
    if (ExtraChallengeMissedPopup* view = View()) {
        view->SetButton1Listener([this] {
            if (_answered) {
                return;
            }
            // Set before the callback runs, so a second press, even one made from inside Agreed,
            // does nothing.
            _answered = true;
            // A local copy keeps the callable alive if the callback reopens this popup and so
            // replaces _data.
            if (const auto agreed = _data.Agreed) {
                agreed();
            }
            CloseIfOnTop(Manager(), ScreenID);
        });
    }
    Manager()->SetOnEscape([] {});
}

} // namespace Corvane::Tallyrun::ExtraChallenge
