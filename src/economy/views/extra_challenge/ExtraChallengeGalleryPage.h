#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}

namespace Corvane::Tallyrun::ExtraChallenge {

// tallyrun-uigallery --page coin_bet: buttons that open the coin bet's
// popups for a sample bet (price 10, target 3, prize 19) over a purse of 40
// coins. Keep it for as long as the page shows; `print` gets one line per
// answer ("offer accepted", "offer refused").
class ExtraChallengeGalleryPage {
public:
    explicit ExtraChallengeGalleryPage(std::function<void(const std::string&)> print);
    ~ExtraChallengeGalleryPage();
    ExtraChallengeGalleryPage(const ExtraChallengeGalleryPage&) = delete;
    ExtraChallengeGalleryPage& operator=(const ExtraChallengeGalleryPage&) = delete;

private:
    std::shared_ptr<Coins::ICoinsFacade> _coins;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
