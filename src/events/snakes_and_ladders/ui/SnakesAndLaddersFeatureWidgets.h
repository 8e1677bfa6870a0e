#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::VaneUI::Widgets {
class AbstractWidgetController;
struct VaneAbstractWidgetControllerData;
struct VaneBaseWidgetData;
} // namespace Corvane::VaneUI::Widgets

namespace Corvane::VaneUI::Wallet {
class VaneRewardBadgeBehaviour;
class VaneWalletChipsBehaviour;
struct VaneWalletData;
} // namespace Corvane::VaneUI::Wallet

// What the board race adds to the win screen: the dice wallet of every
// launched running event, counting up from the dice before the game to the
// dice after it, with a rewarded doubling when both the game's card rules
// and the event's wallet asset allow it; and, after the game types the card
// rules name, the event's progress card (the race on one line, a countdown
// to the end and a button to the event). Main thread; the controller
// outlives the feature.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersWinScreenWidgetContent;

class SnakesAndLaddersFeatureWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    // The wallet kit's chip and badge templates and the UI's system id.
    struct Templates {
        VaneUI::Wallet::VaneWalletChipsBehaviour* Chips = nullptr;
        VaneUI::Wallet::VaneRewardBadgeBehaviour* Badge = nullptr;
        std::uint32_t SystemId = 0;
        // The card and its body; without either no card is built.
        VaneUI::Widgets::AbstractWidgetController* Card = nullptr;
        SnakesAndLaddersWinScreenWidgetContent* Content = nullptr;
    };
    // Empty: the framework UI's templates.
    using TemplatesSource = std::function<Templates()>;

    // `diceIcon` is the game's drawing of the dice, for a wallet whose
    // package has none.
    explicit SnakesAndLaddersFeatureWidgets(SnakesAndLaddersController& controller,
                                            TemplatesSource templates = {},
                                            std::shared_ptr<Engine::Sprite> diceIcon = nullptr);

    void SetupWidgetLogic(const Core::WidgetSetupList& setups) override { _setups = setups; }
    // One progress card per launched running event after the game types of
    // the card rules; none without rules or events.
    std::optional<Core::WidgetDataPairs> GetWidgetsList(std::int32_t gameMode) override;
    std::optional<Core::WalletDataPairs> GetWalletsList(std::int32_t gameMode) override;
    std::optional<Core::WinScreenWidgetPairs> GetWidgets(std::int32_t) override { return std::nullopt; }

    // The wallet of one event: none unless it runs, was launched and its
    // wallet asset reads. Its callbacks find the event again by id and do
    // nothing once it is gone (the amount request then answers -1).
    std::shared_ptr<VaneUI::Wallet::VaneWalletData>
    GetWalletData(ISnakesAndLaddersEvent& event, std::uint32_t systemId, bool rewardedEnabled);

    // The progress card of one event; null when it is not showable.
    std::shared_ptr<VaneUI::Widgets::VaneBaseWidgetData>
    GetProgressWidgetData(const std::shared_ptr<ISnakesAndLaddersEvent>& event, const Templates& templates);

private:
    const VaneUI::Widgets::VaneWidgetSetup* Setup() const;
    Templates CurrentTemplates() const;
    ISnakesAndLaddersEvent* Find(const VaneUI::Wallet::VaneWalletData& data) const;
    ISnakesAndLaddersEvent* Find(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data) const;
    void OnProgressWidgetShow(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data);
    void OnClickProgressWidget(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data);

    SnakesAndLaddersController& _controller;
    TemplatesSource _templates;
    std::shared_ptr<Engine::Sprite> _diceIcon;
    Core::WidgetSetupList _setups;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
