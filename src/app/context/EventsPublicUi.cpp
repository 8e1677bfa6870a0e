#include "app/context/EventsPublicUi.h"

#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/VaneWidgetData.h"

namespace Corvane::Tallyrun {

namespace {

std::int32_t Mode(Gameplay::GameType gameType) { return static_cast<std::int32_t>(gameType); }

} // namespace

std::vector<std::uint32_t> EventsPublicUi::GetWinScreenWidgets(Gameplay::GameType gameType) {
    std::vector<std::uint32_t> types;
    if (const auto widgets = _ui->GetWinScreenWidgets(Mode(gameType))) {
        for (const auto& widget : *widgets) {
            if (widget) {
                types.push_back(widget->EventTypeId);
            }
        }
    }
    return types;
}

std::vector<std::uint32_t> EventsPublicUi::GetWinScreenWidgetsList(Gameplay::GameType gameType) {
    std::vector<std::uint32_t> subsystems;
    if (const auto widgets = _ui->GetWinScreenWidgetsList(Mode(gameType))) {
        for (const auto& widget : *widgets) {
            if (widget && widget->Data && widget->Data->Id) {
                subsystems.push_back(widget->Data->Id->SubsystemId());
            }
        }
    }
    return subsystems;
}

std::vector<VaneUI::Wallet::VaneWalletDataPair> EventsPublicUi::GetWalletsList(Gameplay::GameType gameType) {
    std::vector<VaneUI::Wallet::VaneWalletDataPair> wallets;
    if (const auto pairs = _ui->GetWalletsList(Mode(gameType))) {
        for (const auto& pair : *pairs) {
            if (pair) {
                wallets.push_back(*pair);
            }
        }
    }
    return wallets;
}

bool EventsPublicUi::TryShowPopup(std::function<void()> onPopupClosed) {
    if (!onPopupClosed) {
        onPopupClosed = [] {};
    }
    return _ui->TryShowPopup(onPopupClosed);
}

bool EventsPublicUi::OpenEventScreen(const Events::EventPlayRequest& request, const std::string& placement,
                                     bool isBackToWinScreen) {
    return _ui->OpenEventScreen(request, placement, isBackToWinScreen);
}

} // namespace Corvane::Tallyrun
