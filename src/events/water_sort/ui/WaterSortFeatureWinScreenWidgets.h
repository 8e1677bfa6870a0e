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
namespace Corvane::VaneUI::Widgets {
class AbstractWidgetController;
class VaneAbstractWidgetContent;
struct VaneAbstractWidgetControllerData;
struct VaneBaseWidgetData;
} // namespace Corvane::VaneUI::Widgets
namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::Events::WaterSort {
class WaterSortController;

// The result screen's cards and wallets of the running events, in the
// processor's order. An event takes part while it is not terminated, may
// show its full UI and is Active, or Finished by completing its sequence (a
// time-out gets nothing). Its wallet shows the moves the last won game
// brought, once: building the wallet clears that income. Its progress card
// shows a countdown to its end, its stage (WaterSortWinScreenWidgetContent.h)
// and a button to its screen (else to the start screen). Main thread.
class WaterSortFeatureWinScreenWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    // The framework's wallet templates; each may be null in a test.
    struct WalletTemplates {
        VaneUI::Wallet::VaneWalletChipsBehaviour* Chips = nullptr;
        VaneUI::Wallet::VaneRewardBadgeBehaviour* Badge = nullptr;
    };
    // None while the game has no wallet templates: then no wallet is built.
    using TemplatesProvider = std::function<std::optional<WalletTemplates>()>;
    // What the progress cards need of the module; without Templates no card.
    struct CardTemplates {
        VaneUI::Widgets::AbstractWidgetController* Card = nullptr;
        VaneUI::Widgets::VaneAbstractWidgetContent* Content = nullptr;
    };
    struct CardParts {
        std::function<std::optional<CardTemplates>()> Templates;
        // The event's text of a key; empty without one.
        std::function<std::string(std::uint32_t eventId, std::string_view key)> Text;
        // The language the countdown reads its units in; null: no countdown.
        std::function<std::shared_ptr<Localization::LocalizationControllerBase>()> Language;
        // The card's button: the event's screen from the win screen.
        std::function<void(IWaterSortEvent&)> Open;
    };

    // The wallet's picture of the event's moves; null: the wallet's own.
    using WalletIcon = std::function<std::shared_ptr<Engine::Sprite>(IWaterSortEvent&)>;

    // `events` outlives the feature; `systemId` is the framework's UI system id.
    WaterSortFeatureWinScreenWidgets(SubControllerProcessor& events, std::function<std::uint32_t()> systemId,
                                     TemplatesProvider templates, CardParts cards = {},
                                     WalletIcon walletIcon = {});

    void SetupWidgetLogic(const Core::WidgetSetupList& setups) override { _setups = setups; }
    // None without events; otherwise a progress card per taking part event
    // the widget setup shows one for.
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
    IWaterSortEvent* EventOf(const VaneUI::Widgets::VaneAbstractWidgetControllerData& card) const;
    std::shared_ptr<VaneUI::Widgets::VaneBaseWidgetData> Card(const std::shared_ptr<IWaterSortEvent>& event,
                                                              const CardTemplates& templates);
    std::shared_ptr<VaneUI::Wallet::VaneWalletAnalyticsData> WalletAnalytics();

    SubControllerProcessor* _events;
    std::function<std::uint32_t()> _systemId;
    TemplatesProvider _templates;
    CardParts _cards;
    WalletIcon _walletIcon;
    Core::WidgetSetupList _setups;
};

// The feature over the controller's events and the wallet templates of the
// framework's UI settings; `controller` outlives it.
std::shared_ptr<WaterSortFeatureWinScreenWidgets> MakeWinScreenWidgets(WaterSortController& controller);

} // namespace Corvane::Tallyrun::Events::WaterSort
