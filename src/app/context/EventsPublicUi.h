#pragma once

#include "events/framework/api/IEventsPublicApiUi.h"
#include "events/framework/public/EventsPublicApiUi.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane::Tallyrun {

// The framework's public UI side as the menu and the win screen ask it: the
// event widgets of both kits with their data, the event wallets, the main
// menu's popup chance and the event screens. The
// framework outlives it.
class EventsPublicUi final : public Events::IEventsPublicApiUi {
public:
    explicit EventsPublicUi(Events::Core::EventsPublicApiUi& ui) : _ui(&ui) {}

    std::vector<std::shared_ptr<const Events::Core::WinScreenWidgetPair>>
    GetWinScreenWidgets(Gameplay::GameType gameType) override;
    std::vector<std::shared_ptr<const VaneUI::Widgets::VaneWidgetDataPair>>
    GetWinScreenWidgetsList(Gameplay::GameType gameType) override;
    std::vector<VaneUI::Wallet::VaneWalletDataPair> GetWalletsList(Gameplay::GameType gameType) override;
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    bool OpenEventScreen(const Events::EventPlayRequest& request, const std::string& placement,
                         bool isBackToWinScreen) override;

private:
    Events::Core::EventsPublicApiUi* _ui;
};

} // namespace Corvane::Tallyrun
