#pragma once

#include <memory>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::Coins {

class ICoinsValueProvider;

// What a coins counter shows, handed to its OnInit.
struct CoinsCounterData {
    std::shared_ptr<ICoinsValueProvider> ValueProvider;
    // The count is shown anew at each language switch; required when the
    // source is enabled.
    std::shared_ptr<Localization::ILocalizationController> Localization;
};

} // namespace Corvane::Tallyrun::Coins
