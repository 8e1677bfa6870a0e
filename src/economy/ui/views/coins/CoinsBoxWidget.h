#pragma once

#include "economy/ui/views/coins/AbstractBoxWidget.h"
#include "economy/ui/views/coins/CoinsRewardPopupController.h"

#include <memory>

namespace Corvane::Tallyrun::Coins {

class ICoinsFacade;

// The coin box card of the win screen. With coins off its object is
// inactive, and Show and Hide raise nothing. The facade is the scene's,
// given to the template and kept by its copies.
class CoinsBoxWidget final : public AbstractBoxWidget<CoinsRewardPopupController> {
public:
    static void DescribeCopy(Engine::CopyDescription<CoinsBoxWidget>& d);

    void SetCoinsFacade(std::shared_ptr<ICoinsFacade> coins) { _coinsFacade = std::move(coins); }

    void Initialize(const std::any& data) override;
    void Show() override;
    void Hide() override;
    bool WasPopupShown() const override;
    bool WasPopupClosed() const;

private:
    bool Enabled() const;

    std::shared_ptr<ICoinsFacade> _coinsFacade;
};

} // namespace Corvane::Tallyrun::Coins
