#pragma once

#include "base/Event.h"
#include "economy/extra_challenge/ExtraChallengeBetState.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::ExtraChallenge {

// tallyrun-uigallery --page coin_bet: buttons that open the coin bet's four
// popups for a sample bet (price 10, target 3, prize 19) over a purse of 40
// coins, and the game window's bubbles for a bet of seven stages that a
// button clears one by one. Keep it for as long as the page shows; `print`
// gets one line per answer ("offer accepted", "prize collected", ...).
class ExtraChallengeGalleryPage {
public:
    // The popups read their texts from `localization` (not null).
    ExtraChallengeGalleryPage(std::shared_ptr<Localization::LocalizationControllerBase> localization,
                              std::function<void(const std::string&)> print);

    ~ExtraChallengeGalleryPage();
    ExtraChallengeGalleryPage(const ExtraChallengeGalleryPage&) = delete;
    ExtraChallengeGalleryPage& operator=(const ExtraChallengeGalleryPage&) = delete;

private:
    std::shared_ptr<Coins::ICoinsFacade> _coins;
    ExtraChallengeBetState _state;
    Base::Event<ExtraChallengeBetState> _stateChanged;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
