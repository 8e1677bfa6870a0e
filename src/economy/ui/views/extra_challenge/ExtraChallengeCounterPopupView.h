#pragma once

#include "economy/ui/views/coins/CoinsCounter.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/elements/popups/VanePopupView.h"

#include <memory>

namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}

namespace Corvane::Tallyrun::ExtraChallenge {

// The base of the bet's popups that count coins: the kit's message popup
// with a coins counter, which follows the view's show, hide, unsubscribe
// and unload steps before the view does its own.
class ExtraChallengeCounterPopupView : public UiElements::VanePopupView {
public:
    static void DescribeCopy(Engine::CopyDescription<ExtraChallengeCounterPopupView>& d);

    Engine::Handle<Coins::CoinsCounter> CoinsCounter;
    // Given by the template; without it the counter stays hidden.
    std::shared_ptr<Coins::ICoinsFacade> Coins;
    // Given by the template: the popup's texts.
    std::shared_ptr<Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();

    // The counter is drawn where the window below has its own; null leaves
    // it in its place.
    void PlaceCounterAt(const Engine::RectTransform* parentCounter);

protected:
    void OnUnsubscribe() override;
    void OnUnload() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
