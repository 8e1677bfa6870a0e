#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::VaneUI::Wallet {
class VaneRewardBadgeBehaviour;
class VaneWalletChipsBehaviour;
struct VaneWalletData;
} // namespace Corvane::VaneUI::Wallet

// What the board race adds to the win screen: the dice wallet of every
// launched running event, counting up from the dice before the game to the
// dice after it, with a rewarded doubling when both the game's card rules
// and the event's wallet asset allow it. The progress card comes with its
// content; until then no card is built. Main thread; the controller
// outlives the feature.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersFeatureWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    // The wallet kit's chip and badge templates and the UI's system id.
    struct Templates {
        VaneUI::Wallet::VaneWalletChipsBehaviour* Chips = nullptr;
        VaneUI::Wallet::VaneRewardBadgeBehaviour* Badge = nullptr;
        std::uint32_t SystemId = 0;
    };
    // Empty: the framework UI's templates.
    using TemplatesSource = std::function<Templates()>;

    explicit SnakesAndLaddersFeatureWidgets(SnakesAndLaddersController& controller, TemplatesSource templates = {});

    void SetupWidgetLogic(const Core::WidgetSetupList& setups) override { _setups = setups; }
    // No card yet: an empty list while an event runs under the card rules.
    std::optional<Core::WidgetDataPairs> GetWidgetsList(std::int32_t gameMode) override;
    std::optional<Core::WalletDataPairs> GetWalletsList(std::int32_t gameMode) override;
    std::optional<Core::WinScreenWidgetPairs> GetWidgets(std::int32_t) override { return std::nullopt; }

    // The wallet of one event: none unless it runs, was launched and its
    // wallet asset reads. Its callbacks find the event again by id and do
    // nothing once it is gone (the amount request then answers -1).
    std::shared_ptr<VaneUI::Wallet::VaneWalletData> GetWalletData(ISnakesAndLaddersEvent& event, std::uint32_t systemId,
                                                                  bool rewardedEnabled);

private:
    const VaneUI::Widgets::VaneWidgetSetup* Setup() const;
    Templates CurrentTemplates() const;
    ISnakesAndLaddersEvent* Find(const VaneUI::Wallet::VaneWalletData& data) const;

    SnakesAndLaddersController& _controller;
    TemplatesSource _templates;
    Core::WidgetSetupList _setups;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
