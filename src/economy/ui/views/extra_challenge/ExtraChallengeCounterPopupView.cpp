/*
 * Keeps the coins counter in step with the popup that holds it: the four lifecycle overrides pass
 * the call to the counter, when there is one, and then to VanePopupView. Only the popup's own step
 * receives onComplete, so the counter is shown and hidden without a say in when that callback
 * runs. PlaceCounterAt stands apart from those steps and lays the counter over another one on
 * screen.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengeCounterPopupView.h"

#include "economy/api/ICoinsFacade.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::ExtraChallenge {

void ExtraChallengeCounterPopupView::DescribeCopy(
    Engine::CopyDescription<ExtraChallengeCounterPopupView>& d) {
    d.Base<UiElements::VanePopupView>()
        .Reference(&ExtraChallengeCounterPopupView::CoinsCounter)
        .Field(&ExtraChallengeCounterPopupView::Coins)
        .Field(&ExtraChallengeCounterPopupView::Localization);
}

namespace {

Engine::Vector3 Centre(const Engine::RectTransform& rect) {
    // Corners 0 and 2 lie on a diagonal, so their mean is the centre wherever the pivot is: (0, 0)
    // and (10, 4) give (5, 2).
    const auto corners = rect.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace

void ExtraChallengeCounterPopupView::PlaceCounterAt(const Engine::RectTransform* parentCounter) {
    if (Coins::CoinsCounter* counter = CoinsCounter.Get(); counter && parentCounter) {
        // Centre on centre: the two counters' pivots differ, and in Arabic
        // one of them is mirrored.
        Engine::RectTransform* rect = counter->gameObject()->rectTransform();
        // Shifts by the distance between the centres: with the position at 12, the own centre at
        // 10 and the parent's at 30, the counter goes to 32.
        rect->SetPosition(rect->position() + (Centre(*parentCounter) - Centre(*rect)));
    }
}

void ExtraChallengeCounterPopupView::OnUnsubscribe() {
    if (Coins::CoinsCounter* counter = CoinsCounter.Get()) {
        counter->OnUnsubscribe();
    }
    VanePopupView::OnUnsubscribe();
}

void ExtraChallengeCounterPopupView::OnUnload() {
    if (Coins::CoinsCounter* counter = CoinsCounter.Get()) {
        counter->OnUnload();
    }
    VanePopupView::OnUnload();
}

void ExtraChallengeCounterPopupView::ShowLogic(std::function<void()> onComplete) {
    if (Coins::CoinsCounter* counter = CoinsCounter.Get()) {
        counter->ShowLogic();
    }
    VanePopupView::ShowLogic(std::move(onComplete));
}

void ExtraChallengeCounterPopupView::HideLogic(std::function<void()> onComplete) {
    if (Coins::CoinsCounter* counter = CoinsCounter.Get()) {
        counter->HideLogic();
    }
    VanePopupView::HideLogic(std::move(onComplete));
}

} // namespace Corvane::Tallyrun::ExtraChallenge
