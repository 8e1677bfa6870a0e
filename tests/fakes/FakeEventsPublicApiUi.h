#pragma once

#include "events/framework/api/IEventsPublicApiUi.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// Event widgets and wallets as a test sets them, the same for every game
// type; a pending popup shows while PopupsDue is above 0, each offer counted.
class FakeEventsPublicApiUi final : public Tallyrun::Events::IEventsPublicApiUi {
public:
    std::vector<std::uint32_t> LegacyWidgets;
    std::vector<std::uint32_t> Widgets;
    std::vector<VaneUI::Wallet::VaneWalletDataPair> Wallets;
    int PopupsDue = 0;
    int PopupOffers = 0;

    std::vector<std::uint32_t> GetWinScreenWidgets(Tallyrun::Gameplay::GameType) override { return LegacyWidgets; }
    std::vector<std::uint32_t> GetWinScreenWidgetsList(Tallyrun::Gameplay::GameType) override { return Widgets; }
    std::vector<VaneUI::Wallet::VaneWalletDataPair> GetWalletsList(Tallyrun::Gameplay::GameType) override {
        return Wallets;
    }
    bool TryShowPopup(std::function<void()>) override {
        ++PopupOffers;
        if (PopupsDue == 0) {
            return false;
        }
        --PopupsDue;
        return true;
    }
    bool OpenEventScreen(const Tallyrun::Events::EventPlayRequest&, const std::string&, bool) override { return false; }
};

} // namespace Corvane::Fakes
