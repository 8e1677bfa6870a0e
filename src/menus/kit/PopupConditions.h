#pragma once

#include "core/di/Bindable.h"
#include "menus/kit/IPopupConditions.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}

namespace Corvane::Tallyrun::UI {

// A popup of the win screen may open while the rate-us window is closed,
// when it comes no later than the coin box, when the coins widget is off or
// when the coin box popup has already gone.
class PopupConditions final : public IPopupConditions, public virtual Core::Bindable {
public:
    // Whether the rate-us window is open in the manager; empty: never.
    using RateUsOpenTest = std::function<bool(const VaneUI::IWindowsManager&)>;

    // A null facade is ArgumentNullException("coinsFacade").
    explicit PopupConditions(std::shared_ptr<const Coins::ICoinsFacade> coinsFacade,
                             RateUsOpenTest isRateUsOpen = {});

    bool WinScreenShowConditions(const VaneUI::IWindowsManager& windowsManager,
                                 std::int32_t priority) const override;

private:
    std::shared_ptr<const Coins::ICoinsFacade> _coinsFacade;
    RateUsOpenTest _isRateUsOpen;
};

} // namespace Corvane::Tallyrun::UI
