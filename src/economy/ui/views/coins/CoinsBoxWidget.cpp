/*
 * Puts the coins facade in front of the shared box card: a missing facade counts as coins off, and
 * the state is asked anew at each Show and Hide, while the object's active flag is set in
 * Initialize alone.
 */
#include "economy/ui/views/coins/CoinsBoxWidget.h"

#include "economy/api/ICoinsFacade.h"
#include "engine/GameObject.h"

namespace Corvane::Tallyrun::Coins {

void CoinsBoxWidget::DescribeCopy(Engine::CopyDescription<CoinsBoxWidget>& d) {
    d.Base<BoxWidgetBase>().Field(&CoinsBoxWidget::_coinsFacade);
}

bool CoinsBoxWidget::Enabled() const {
    return _coinsFacade && _coinsFacade->AreCoinsEnabled();
}

void CoinsBoxWidget::Initialize(const std::any& data) {
    BoxWidgetBase::Initialize(data);
    gameObject()->SetActive(Enabled());
}

void CoinsBoxWidget::Show() {
    if (Enabled()) {
        BoxWidgetBase::Show();
    } else {
        // Hide makes the same check and returns without reaching the base.
        Hide();
    }
}

void CoinsBoxWidget::Hide() {
    if (Enabled()) {
        BoxWidgetBase::Hide();
    }
}

bool CoinsBoxWidget::WasPopupShown() const {
    return _coinsFacade && _coinsFacade->WasCoinsPopupShown();
}

bool CoinsBoxWidget::WasPopupClosed() const {
    return _coinsFacade && _coinsFacade->WasCoinsPopupHidden();
}

} // namespace Corvane::Tallyrun::Coins
