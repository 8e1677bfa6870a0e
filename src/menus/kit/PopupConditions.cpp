/*
 * Decides whether a win-screen popup may open, from its priority, the coins facade and an optional
 * rate-us test; the constructor rejects a null facade, so the check uses it without testing.
 */
#include "menus/kit/PopupConditions.h"

#include "base/Exceptions.h"
#include "economy/api/ICoinsFacade.h"
#include "menus/kit/PopupQueue.h"

namespace Corvane::Tallyrun::UI {

PopupConditions::PopupConditions(std::shared_ptr<const Coins::ICoinsFacade> coinsFacade,
                                 RateUsOpenTest isRateUsOpen)
    : _coinsFacade(std::move(coinsFacade)), _isRateUsOpen(std::move(isRateUsOpen)) {
    if (!_coinsFacade) {
        throw Base::ArgumentNullException("coinsFacade");
    }
}

bool PopupConditions::WinScreenShowConditions(const VaneUI::IWindowsManager& windowsManager,
                                              std::int32_t priority) const {
    if (_isRateUsOpen && _isRateUsOpen(windowsManager)) {
        return false;
    }
    // The facade is asked only for priorities above CoinBox; an open rate-us window has already
    // refused whatever the priority.
    return priority <= PopupQueue::Priority::CoinBox || !_coinsFacade->IsCoinsWidgetEnabled() ||
           _coinsFacade->WasCoinsPopupHidden();
}

} // namespace Corvane::Tallyrun::UI
