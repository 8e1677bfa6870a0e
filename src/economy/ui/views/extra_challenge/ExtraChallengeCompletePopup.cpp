/*
 * Shows a won coin bet and lets the player collect a prize that is already in the balance. The
 * controller starts the counter at the balance before the prize, Open fills in the bet's texts,
 * and Collect flies the coins while the counter steps up. The popup then closes and the Agreed
 * callback runs. Collecting works once per Open, and the animation's callbacks check that the
 * controller still exists before they touch it.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengeCompletePopup.h"

#include "base/Format.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"
#include "economy/ui/views/coins/AnimatedCoinsValueProvider.h"
#include "economy/ui/views/coins/CoinsCounterData.h"
#include "economy/ui/views/extra_challenge/ExtraChallengePopupParts.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeProgress.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/components/CoinsFlyAnimation.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::ExtraChallenge {

namespace {

using namespace ExtraChallengePopupParts;

} // namespace

void ExtraChallengeCompletePopup::DescribeCopy(Engine::CopyDescription<ExtraChallengeCompletePopup>& d) {
    d.Base<ExtraChallengeCounterPopupView>()
        .Reference(&ExtraChallengeCompletePopup::PrizeText)
        .Reference(&ExtraChallengeCompletePopup::Confetti)
        .Reference(&ExtraChallengeCompletePopup::CoinsFly);
}

void ExtraChallengeCompletePopup::SetButtonInteractable(bool value) {
    if (UiElements::VaneAnimatedButton* b = _button1.Get()) {
        b->SetInteractable(value);
    }
}

// The flag holds back only the counter's growth; the confetti plays either way.
void ExtraChallengeCompletePopup::PlayOpening(bool animateCounter) {
    Coins::CoinsCounter* counter = CoinsCounter.Get();
    if (animateCounter && counter) {
        Engine::Transform* transform = counter->gameObject()->transform();
        // In Arabic the counter is mirrored back: it grows in keeping that.
        const Engine::Vector3 rest{transform->localScale().x < 0 ? -1.0f : 1.0f, 1, 1};
        transform->SetLocalScale(rest * ConfettiStartScale);
        Engine::Tweens::LocalScale(transform, rest, 0.3f).SetEase(Engine::Ease::OutCubic);
    }
    Engine::RectTransform* confetti = Confetti.Get();
    if (!confetti) {
        return;
    }
    confetti->SetLocalScale(Engine::Vector3::one() * ConfettiStartScale);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // The confetti overshoots to 1.2 and settles back to 1.0, 0.4 seconds in all.
    sequence.Append(Engine::Tweens::LocalScale(confetti, 1.2f, 0.2f).SetEase(Engine::Ease::OutCubic));
    sequence.Append(Engine::Tweens::LocalScale(confetti, 1.0f, 0.2f).SetEase(Engine::Ease::InCubic));
}

// Remembers the balance before the prize, which is both where the counter starts and the base for
// the steps in Collect. Without a view or a coins service the counter isn't started here.
void ExtraChallengeCompletePopupController::OnInit() {
    ExtraChallengeCompletePopup* view = View();
    if (!view || !view->Coins) {
        return;
    }
    // The prize is in the balance already; the counter starts before it.
    _before = view->Coins->FindLastTransactionSafe(Coins::CoinsCountChangeType::ExtraChallenge).From;
    StartCounter(_before, false);
}

// Clears the collected flag before Apply, since Apply sets the button's state from it. Opening
// again with new data therefore makes the button usable again.
void ExtraChallengeCompletePopupController::Open(const ExtraChallengePopupData& data) {
    _data = data;
    _collected = false;
    Apply();
}

void ExtraChallengeCompletePopupController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    ExtraChallengeCounterPopupController::OnShow(playAnimation, std::move(onComplete));
    if (ExtraChallengeCompletePopup* view = View()) {
        view->PlayOpening(!_data.DisableCoinsCounterAnimation);
    }
}

// Fills the texts from the current data. Without a bet, the target and the prize both show as 0.
void ExtraChallengeCompletePopupController::Apply() {
    ExtraChallengeCompletePopup* view = View();
    if (!view) {
        return;
    }
    const auto& texts = *view->Localization;
    const std::int32_t target = _data.Bet ? _data.Bet->Target : 0;
    const std::int32_t prize = _data.Bet ? _data.Bet->Prize : 0;
    SetShaped(texts, view->Title.Get(), Localized(texts, "extra_challenge_complete_popup_title"));
    const std::string line1 =
        Base::Format(Localized(texts, ExtraChallengeProgress::CompleteDescriptionKey(target)),
                     SeedsUtils::ScoreFormat(target));
    const std::string line2 = Localized(texts, "extra_challenge_complete_popup_desc2");
    if (Engine::TextComponent* text = view->Text.Get()) {
        // Arabic text is shaped line by line: the first line is set now and the second is handed
        // to FixLinesWhenShown. Other languages take both lines at once, joined by a line break.
        if (texts.IsArabic()) {
            SetShaped(texts, text, line1);
            FixLinesWhenShown(text, line2);
        } else {
            text->SetText(line1 + "\n" + line2);
        }
    }
    if (Engine::TextComponent* prizeText = view->PrizeText.Get()) {
        prizeText->SetText("+" + SeedsUtils::ScoreFormat(prize));
    }
    SetShaped(texts, view->Button1Text(), Localized(texts, "extra_challenge_complete_popup_collect"));
    // Follows the flag, so filling the texts again after a collect doesn't bring the button back
    // to life.
    view->SetButtonInteractable(!_collected);
}

void ExtraChallengeCompletePopupController::OnSubscribe() {
    if (ExtraChallengeCompletePopup* view = View()) {
        view->SetButton1Listener([this] { Collect(); });
        SubscribeCounter();
    }
    // An empty handler, so the back key does nothing and the popup waits for the collect button.
    Manager()->SetOnEscape([] {});
}

// Grants nothing itself, as the prize is already in the balance; it plays the flight, closes the
// popup and reports back. The flag is set before anything else, so a second click returns at once.
void ExtraChallengeCompletePopupController::Collect() {
    if (_collected) {
        return;
    }
    _collected = true;
    ExtraChallengeCompletePopup* view = View();
    if (view) {
        view->SetButtonInteractable(false);
    }
    const std::int32_t prize = _data.Bet ? _data.Bet->Prize : 0;
    // The callbacks below capture this and can run after the controller is gone; the expired
    // pointer tells them not to touch it.
    const std::weak_ptr<int> alive = _alive;
    const auto finish = [this, alive] {
        if (alive.expired()) {
            return;
        }
        // Copied before the close, which may destroy this controller and its data. Nothing after
        // the close may use a member.
        const auto agreed = _data.Agreed;
        CloseIfOnTop(Manager(), ScreenID);
        if (agreed) {
            agreed();
        }
    };
    Coins::CoinsCounter* counter = view ? view->CoinsCounter.Get() : nullptr;
    UI::Components::CoinsFlyAnimation* fly = view ? view->CoinsFly.Get() : nullptr;
    Engine::Transform* target = counter ? counter->CoinIconTransform() : nullptr;
    // With no flight or no icon to fly to, the popup closes at once, and the player loses only the
    // animation.
    if (!fly || !target) {
        finish();
        return;
    }
    // Emptied so that steps left from an earlier collect can't be used for this prize.
    _steps.clear();
    fly->Play(
        target, prize, nullptr,
        [this, alive, prize](int index, int coins) {
            if (alive.expired()) {
                return;
            }
            // The number of coins is known only when the flight calls back, so the steps are built
            // then, and built again if their number doesn't match.
            if (static_cast<int>(_steps.size()) != coins) {
                _steps = ExtraChallengeProgress::CollectSteps(_before, prize, coins);
            }
            // An index beyond the steps is skipped, leaving the counter at its last value.
            if (_coins && index < static_cast<int>(_steps.size())) {
                _coins->SetVisibleValue(_steps[static_cast<std::size_t>(index)]);
            }
        },
        finish, CompleteDelaySeconds);
}

} // namespace Corvane::Tallyrun::ExtraChallenge
