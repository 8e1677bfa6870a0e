#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/water_sort/module/SubControllerProcessor.h"
#include "ui/windows/wallet/VaneWalletData.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::VaneUI::Wallet {
class VaneWalletChipsBehaviour;
class VaneRewardBadgeBehaviour;
} // namespace Corvane::VaneUI::Wallet

namespace Corvane::Tallyrun::Events::WaterSort {
class WaterSortController;

// The result screen's cards and wallets of the running events, in the
// processor's order. An event takes part while it is not terminated, may
// show its full UI and is Active, or Finished by completing its sequence (a
// time-out gets nothing). Its wallet shows the moves the last won game
// brought, once: building the wallet clears that income. The progress card's
// content template comes with the module's screens, so no card is built yet.
// Main thread.
class WaterSortFeatureWinScreenWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    // The framework's wallet templates; each may be null in a test.
    struct WalletTemplates {
        VaneUI::Wallet::VaneWalletChipsBehaviour* Chips = nullptr;
        VaneUI::Wallet::VaneRewardBadgeBehaviour* Badge = nullptr;
    };
    // None while the game has no wallet templates: then no wallet is built.
    using TemplatesProvider = std::function<std::optional<WalletTemplates>()>;

    // `events` outlives the feature; `systemId` is the framework's UI system id.
    WaterSortFeatureWinScreenWidgets(SubControllerProcessor& events, std::function<std::uint32_t()> systemId,
                                     TemplatesProvider templates);

    void SetupWidgetLogic(const Core::WidgetSetupList& setups) override { _setups = setups; }
    // None without events; otherwise the events' cards (none yet).
    std::optional<Core::WidgetDataPairs> GetWidgetsList(std::int32_t gameMode) override;
    // None without events; otherwise one wallet per taking part event whose
    // card kind is not none and whose bundle names its wallet data.
    std::optional<Core::WalletDataPairs> GetWalletsList(std::int32_t gameMode) override;
    std::optional<Core::WinScreenWidgetPairs> GetWidgets(std::int32_t) override { return std::nullopt; }

    // The event's current moves; −1 once the event is gone (the wallet then
    // keeps its text).
    int GetWalletAmount(const VaneUI::Wallet::VaneWalletData& wallet) const;
    // The rewarded doubling: the wallet's amount once more, saved at once;
    // nothing once the event is gone.
    void WalletCollectReward(const VaneUI::Wallet::VaneWalletData& wallet, std::int32_t gameMode);

private:
    IWaterSortEvent* EventOf(const VaneUI::Wallet::VaneWalletData& wallet) const;
    std::shared_ptr<VaneUI::Wallet::VaneWalletAnalyticsData> WalletAnalytics();

    SubControllerProcessor* _events;
    std::function<std::uint32_t()> _systemId;
    TemplatesProvider _templates;
    Core::WidgetSetupList _setups;
};

// The feature over the controller's events and the wallet templates of the
// framework's UI settings; `controller` outlives it.
std::shared_ptr<WaterSortFeatureWinScreenWidgets> MakeWinScreenWidgets(WaterSortController& controller);

} // namespace Corvane::Tallyrun::Events::WaterSort
