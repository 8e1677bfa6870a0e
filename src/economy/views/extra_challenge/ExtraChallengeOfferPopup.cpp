/*
 * Fills the offer popup from the bet it was opened with and turns the player's press into a single
 * answer. Open stores the data and clears the answered flag, Apply writes the texts and button
 * states, and Accept or Refuse sets the flag before running its callback. The coins counter shows
 * a provider made in OnInit; accepting animates that provider from the old balance to the new one
 * and then closes the window. The view's own overrides pass the window's lifecycle calls on to the
 * counter.
 */
#include "economy/views/extra_challenge/ExtraChallengeOfferPopup.h"

#include "economy/api/ICoinsFacade.h"
#include "economy/views/coins/ActualCoinsValueProvider.h"
#include "economy/views/coins/AnimatedCoinsValueProvider.h"
#include "economy/views/coins/CoinsCounterData.h"
#include "economy/views/extra_challenge/ExtraChallengeProgress.h"
#include "base/Format.h"
#include "engine/text/TextComponent.h"
#include "l10n/api/ILocalizationController.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::ExtraChallenge {

namespace {

// Gives an empty string when there is no localization controller, so Apply needs no check of its
// own.
std::string Localized(std::string_view key) {
    const auto localization = Localization::ILocalizationController::Instance();
    return localization ? localization->GetValueByKey(key) : std::string();
}

// The texts set here are shaped for right-to-left languages; the title and
// the refuse label are keyed labels of the template.
void SetShaped(Engine::TextComponent* text, const std::string& value) {
    if (text) {
        text->SetText(UI::StringExtensions::FixArabic(value, true));
    }
}

} // namespace

void ExtraChallengeOfferPopup::DescribeCopy(Engine::CopyDescription<ExtraChallengeOfferPopup>& d) {
    d.Base<UiElements::VanePopupView>()
        .Reference(&ExtraChallengeOfferPopup::StageText)
        .Reference(&ExtraChallengeOfferPopup::PrizeText)
        .Reference(&ExtraChallengeOfferPopup::CoinsCounter)
        .Field(&ExtraChallengeOfferPopup::Coins);
}

void ExtraChallengeOfferPopup::SetButtonsInteractable(bool value) {
    // An empty handle is skipped, so this can run before both buttons are set.
    for (const auto& button : {_button1, _button2}) {
        if (UiElements::VaneAnimatedButton* b = button.Get()) {
            b->SetInteractable(value);
        }
    }
}

// The counter is optional, as BuildOffer makes it only when there is a coins facade; hence the
// check of the handle in each of these overrides. The counter goes first, then the base class does
// its own step.
void ExtraChallengeOfferPopup::OnUnsubscribe() {
    if (Coins::CoinsCounter* counter = CoinsCounter.Get()) {
        counter->OnUnsubscribe();
    }
    VanePopupView::OnUnsubscribe();
}

void ExtraChallengeOfferPopup::OnUnload() {
    if (Coins::CoinsCounter* counter = CoinsCounter.Get()) {
        counter->OnUnload();
    }
    VanePopupView::OnUnload();
}

void ExtraChallengeOfferPopup::ShowLogic(std::function<void()> onComplete) {
    if (Coins::CoinsCounter* counter = CoinsCounter.Get()) {
        counter->ShowLogic();
    }
    // The base alone gets onComplete, so the counter's showing does not hold up the window's
    // completion.
    VanePopupView::ShowLogic(std::move(onComplete));
}

void ExtraChallengeOfferPopup::HideLogic(std::function<void()> onComplete) {
    if (Coins::CoinsCounter* counter = CoinsCounter.Get()) {
        counter->HideLogic();
    }
    VanePopupView::HideLogic(std::move(onComplete));
}

ExtraChallengeOfferPopupController::~ExtraChallengeOfferPopupController() {
    // The counter was given the same shared provider in OnInit, so letting go of this pointer need
    // not end it.
    if (_coins) {
        _coins->Dispose();
    }
}

void ExtraChallengeOfferPopupController::OnInit() {
    ExtraChallengeOfferPopup* view = View();
    // Without a view or a coins facade _coins stays null: ShownCoins then answers 0 and Accept
    // closes without counting.
    if (!view || !view->Coins) {
        return;
    }
    _coins = std::make_shared<Coins::AnimatedCoinsValueProvider>(
        std::make_shared<Coins::ActualCoinsValueProvider>(view->Coins), view->Coins->GetActualCount());
    _coins->SetShowActualValue(true);
    if (Coins::CoinsCounter* counter = view->CoinsCounter.Get()) {
        counter->OnInit(std::any(Coins::CoinsCounterData{_coins}));
    }
}

void ExtraChallengeOfferPopupController::Open(const ExtraChallengePopupData& data) {
    _data = data;
    // A controller opened again for another bet has to take an answer again.
    _answered = false;
    Apply();
}

void ExtraChallengeOfferPopupController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
    // Apply does nothing while there is no view, so the texts are written again on showing in case
    // Open came too early.
    Apply();
}

void ExtraChallengeOfferPopupController::Apply() {
    ExtraChallengeOfferPopup* view = View();
    if (!view) {
        return;
    }
    // Without a bet all three numbers are 0 and the texts are still written.
    const std::int32_t target = _data.Bet ? _data.Bet->Target : 0;
    const std::int32_t prize = _data.Bet ? _data.Bet->Prize : 0;
    const std::int32_t price = _data.Bet ? _data.Bet->Price : 0;
    if (Engine::TextComponent* stage = view->StageText.Get()) {
        stage->SetText(std::to_string(target));
    }
    SetShaped(view->Text.Get(), Base::Format(Localized("extra_challenge_offer_popup_description"), target));
    if (Engine::TextComponent* prizeText = view->PrizeText.Get()) {
        prizeText->SetText(SeedsUtils::ScoreFormat(prize));
    }
    SetShaped(view->Button1Text(), Base::Format(Localized("extra_challenge_popup_accept"), price));
    // Apply can run again after an answer, so the buttons follow _answered instead of simply being
    // switched on.
    view->SetButtonsInteractable(!_answered);
}

void ExtraChallengeOfferPopupController::PlaceCounterAt(const Engine::RectTransform* parentCounter) {
    ExtraChallengeOfferPopup* view = View();
    Coins::CoinsCounter* counter = view ? view->CoinsCounter.Get() : nullptr;
    if (counter && parentCounter) {
        counter->gameObject()->transform()->SetPosition(parentCounter->position());
    }
}

std::int32_t ExtraChallengeOfferPopupController::ShownCoins() const {
    return _coins ? _coins->Count() : 0;
}

void ExtraChallengeOfferPopupController::OnSubscribe() {
    if (ExtraChallengeOfferPopup* view = View()) {
        view->SetButton1Listener([this] { Accept(); });
        view->SetButton2Listener([this] { Refuse(); });
        if (Coins::CoinsCounter* counter = view->CoinsCounter.Get()) {
            counter->OnSubscribe();
        }
    }
    // The player answers with a button; the back key neither accepts nor refuses.
    Manager()->SetOnEscape([] {});
}

void ExtraChallengeOfferPopupController::Accept() {
    if (_answered) {
        return;
    }
    // Set before the callback runs, so a second press, or one made while the coins count down,
    // does nothing.
    _answered = true;
    ExtraChallengeOfferPopup* view = View();
    // Read before the callback, which pays the price; afterwards the old balance could no longer
    // be had here.
    const std::int32_t before = view && view->Coins ? view->Coins->GetActualCount() : 0;
    const std::int32_t price = _data.Bet ? _data.Bet->Price : before;
    // A copy is called, so the function stays alive even if the call leads to a new Open that
    // replaces _data.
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
    const std::int32_t after =
        view && view->Coins ? view->Coins->GetActualCount() : ExtraChallengeProgress::CoinsAfterBet(before, price);
    // With 120 coins and a price of 50 the counter runs from 120 to 70; if the payment was refused
    // it runs from 120 to 120 and the window still closes after the same time.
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
    VaneUI::IWindowsManager* manager = Manager();
    if (!manager) {
        return;
    }
    // Back names no window, so it is called only while this one is on top. If a callback has put
    // another window there, that window is left alone.
    const auto top = manager->GetTop();
    if (top && top->ScreenId() == ScreenId()) {
        manager->Back();
    }
}

} // namespace Corvane::Tallyrun::ExtraChallenge
