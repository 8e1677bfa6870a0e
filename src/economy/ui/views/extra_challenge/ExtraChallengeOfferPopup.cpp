/*
 * Shows a bet with its target, prize and price, and takes the player's answer once. Open and
 * OnShow both go through Apply, which writes the stored bet into the view, while OnInit starts the
 * coins counter that Accept later animates. Accept and Refuse share the _answered flag, so
 * whichever comes first wins until Open clears it. Closing waits for the countdown when there is a
 * counter and happens at once when there is none.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengeOfferPopup.h"

#include "base/Format.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"
#include "economy/ui/views/coins/AnimatedCoinsValueProvider.h"
#include "economy/ui/views/coins/CoinsCounterData.h"
#include "economy/ui/views/extra_challenge/ExtraChallengePopupParts.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeProgress.h"
#include "engine/text/TextComponent.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::ExtraChallenge {

namespace {
using namespace ExtraChallengePopupParts;
} // namespace

void ExtraChallengeOfferPopup::DescribeCopy(Engine::CopyDescription<ExtraChallengeOfferPopup>& d) {
    d.Base<ExtraChallengeCounterPopupView>()
        .Reference(&ExtraChallengeOfferPopup::StageText)
        .Reference(&ExtraChallengeOfferPopup::PrizeText);
}

void ExtraChallengeOfferPopup::SetButtonsInteractable(bool value) {
    // A button the view does not have is skipped, so this also works on a popup with one button or
    // none.
    for (const auto& button : {_button1, _button2}) {
        if (UiElements::VaneAnimatedButton* b = button.Get()) {
            b->SetInteractable(value);
        }
    }
}

void ExtraChallengeOfferPopupController::OnInit() {
    // Without a coins facade no counter starts and _coins stays null, which Accept takes as the
    // sign to close without a countdown.
    if (ExtraChallengeOfferPopup* view = View(); view && view->Coins) {
        StartCounter(view->Coins->GetActualCount(), true);
    }
}

void ExtraChallengeOfferPopupController::Open(const ExtraChallengePopupData& data) {
    _data = data;
    _answered = false;
    Apply();
}

void ExtraChallengeOfferPopupController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    ExtraChallengeCounterPopupController::OnShow(playAnimation, std::move(onComplete));
    // Apply depends only on the stored bet and _answered, so a second run repeats the same result,
    // and it fills a view that Open did not find.
    Apply();
}

void ExtraChallengeOfferPopupController::Apply() {
    ExtraChallengeOfferPopup* view = View();
    if (!view) {
        return;
    }
    const auto& texts = *view->Localization;
    const std::int32_t target = _data.Bet ? _data.Bet->Target : 0;
    const std::int32_t prize = _data.Bet ? _data.Bet->Prize : 0;
    const std::int32_t price = _data.Bet ? _data.Bet->Price : 0;
    if (Engine::TextComponent* stage = view->StageText.Get()) {
        stage->SetText(std::to_string(target));
    }
    SetShaped(texts, view->Title.Get(), Localized(texts, "extra_challenge_offer_popup_title"));
    SetShaped(texts, view->Text.Get(),
              Base::Format(Localized(texts, "extra_challenge_offer_popup_description"), target));
    SetShaped(texts, view->Button2Text(), Localized(texts, "extra_challenge_popup_refuse"));
    if (Engine::TextComponent* prizeText = view->PrizeText.Get()) {
        prizeText->SetText(SeedsUtils::ScoreFormat(prize));
    }
    SetShaped(texts, view->Button1Text(),
              Base::Format(Localized(texts, "extra_challenge_popup_accept"), price));
    // Taken from _answered, so that showing the popup again during the countdown does not bring
    // the buttons back to life.
    view->SetButtonsInteractable(!_answered);
}

std::int32_t ExtraChallengeOfferPopupController::ShownCoins() const {
    return _coins ? _coins->Count() : 0;
}

void ExtraChallengeOfferPopupController::OnSubscribe() {
    if (ExtraChallengeOfferPopup* view = View()) {
        view->SetButton1Listener([this] { Accept(); });
        view->SetButton2Listener([this] { Refuse(); });
        SubscribeCounter();
    }
    // The player answers with a button; the back key neither accepts nor refuses.
    Manager()->SetOnEscape([] {});
}

void ExtraChallengeOfferPopupController::Accept() {
    if (_answered) {
        return;
    }
    _answered = true;
    ExtraChallengeOfferPopup* view = View();
    // Read before Agreed runs, because the payment changes the balance. With 500 coins and a price
    // of 100 the counter runs from 500 to 400; if the payment is refused both ends are 500.
    const std::int32_t before = view && view->Coins ? view->Coins->GetActualCount() : 0;
    const std::int32_t price = _data.Bet ? _data.Bet->Price : before;
    if (const auto agreed = _data.Agreed) {
        agreed();
    }
    if (view) {
        view->SetButtonsInteractable(false);
    }
    if (!_coins) {
        Close();
        return;
    }
    // Counted down to what is actually left: a refused payment leaves it.
    const std::int32_t after = view && view->Coins ? view->Coins->GetActualCount()
                                                   : ExtraChallengeProgress::CoinsAfterBet(before, price);
    // The popup closes from the animation's completion, half a second later. Close checks the top
    // window first, so a window opened over this one in the meantime is not closed by mistake.
    _count = _coins->Animate(before, std::max(after, 0), AcceptCountSeconds, [this] { Close(); });
}

void ExtraChallengeOfferPopupController::Refuse() {
    if (_answered) {
        return;
    }
    _answered = true;
    if (const auto denied = _data.Denied) {
        denied();
    }
    Close();
}

void ExtraChallengeOfferPopupController::Close() {
    CloseIfOnTop(Manager(), ScreenID);
}

} // namespace Corvane::Tallyrun::ExtraChallenge
