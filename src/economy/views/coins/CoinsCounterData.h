#pragma once

#include <memory>

namespace Corvane::Tallyrun::Coins {

class ICoinsValueProvider;

// What a coins counter shows, handed to its OnInit.
struct CoinsCounterData {
    std::shared_ptr<ICoinsValueProvider> ValueProvider;
};

} // namespace Corvane::Tallyrun::Coins
