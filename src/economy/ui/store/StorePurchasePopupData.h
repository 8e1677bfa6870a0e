#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Coins {
class CoinsCounter;
}
namespace Corvane::Tallyrun::GameUi {
class IBoardStyle;
}

namespace Corvane::Tallyrun::Economy {

// What opens the purchase popup: the item's themed preview, its price and
// title, and what buying or cancelling does once the popup has closed.
struct StorePurchasePopupData {
    std::shared_ptr<GameUi::IBoardStyle> Style;
    std::int32_t Price = 0;
    std::function<void()> Purchase;
    std::function<void()> Cancel;
    std::string Title;
    // The store's counter, drawn above the popup while it is up; may be null.
    Coins::CoinsCounter* CoinsCounter = nullptr;
};

} // namespace Corvane::Tallyrun::Economy
