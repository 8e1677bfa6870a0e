/*
 * Builds what running events put on the win screen: a dice wallet and a progress card per event.
 * Both lists start from the rules kept by SetupWidgetLogic, take one set of templates, then walk
 * the processor's events and drop those that are not showable. The data handed out carries
 * callbacks that hold this object by plain pointer, so it must outlive the widgets. The callbacks
 * for shows, clicks and rewards find the event again by the id in the widget data, because it may
 * be gone by then.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersFeatureWidgets.h"

#include "core/extensions/CoreDateTimeUnixExt.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/WinScreenWindows.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/widgets/EventKitCards.h"
#include "events/framework/ui/widgets/EventKitPrototype.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetContent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetTemplate.h"
#include "events/snakes_and_ladders/ui/SubControllerUi.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"
#include "ui/windows/widgets/WidgetSelectionHelper.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

namespace Analytics = SnakesAndLaddersAnalytics;
using VaneUI::Wallet::VaneWalletData;

// Active, not ended by its terminator, launched.
bool IsShowable(const ISnakesAndLaddersEvent& event) {
    // The end of an event is looked for in two places, the flag in its metadata and the event's
    // own state; either one hides its wallet and its card.
    const auto& meta = event.MetaData();
    return meta.GeneralState == SnakesAndLaddersGeneralState::Active &&
           (meta.Flags & static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::Terminated)) == 0 &&
           !event.IsTerminated() && event.IsCanShowFullUi();
}

constexpr std::string_view WinScreenPlacement = "g_event_winscreen";

using Core::EventKit::PrototypeOf;

std::uint32_t Position(const VaneWalletData& data) {
    // Missing analytics data is reported as position 0, so the two cannot be told apart in the
    // reports.
    return data.AnalyticsData ? static_cast<std::uint32_t>(data.AnalyticsData->WalletScreenPosition) : 0;
}

} // namespace

SnakesAndLaddersFeatureWidgets::SnakesAndLaddersFeatureWidgets(SnakesAndLaddersController& controller,
                                                               TemplatesSource templates,
                                                               std::shared_ptr<Engine::Sprite> diceIcon)
    : _controller(controller), _templates(std::move(templates)), _diceIcon(std::move(diceIcon)) {}

// Picks the first rule set whose mode is 1; without one, both lists answer nullopt. The pointer
// leads into _setups, so it must not be kept across a call to SetupWidgetLogic, which replaces
// that list.
const VaneUI::Widgets::VaneWidgetSetup* SnakesAndLaddersFeatureWidgets::Setup() const {
    for (const auto& setup : _setups) {
        if (setup.SetupMode == 1) {
            return &setup;
        }
    }
    return nullptr;
}

SnakesAndLaddersFeatureWidgets::Templates SnakesAndLaddersFeatureWidgets::CurrentTemplates() const {
    // A given source replaces the framework UI's templates as a whole; a null it returns is not
    // filled in from the UI.
    if (_templates) {
        return _templates();
    }
    const Core::SubControllerUi* ui = _controller.Ui();
    // With no UI the templates are all null and the system id is 0, which leads to no card and no
    // wallet further on.
    if (!ui) {
        return {};
    }
    // The values are matched to the fields of Templates by position: Chips, Badge, SystemId, Card,
    // Content. Reordering the struct means reordering this list too.
    return {PrototypeOf<VaneUI::Wallet::VaneWalletChipsBehaviour>(ui->GetWalletChipsTemplate()),
            PrototypeOf<VaneUI::Wallet::VaneRewardBadgeBehaviour>(ui->GetRewardBadgeTemplate()),
            ui->GetSystemId(),
            PrototypeOf<VaneUI::Widgets::AbstractWidgetController>(ui->GetBaseWidgetTemplate()),
            WinScreenWidgetPrototype()};
}

std::optional<Core::WidgetDataPairs> SnakesAndLaddersFeatureWidgets::GetWidgetsList(std::int32_t gameMode) {
    const auto* setup = Setup();
    // No rules or no events answer nullopt, while events that are all filtered out below answer an
    // empty list. With two events that are both terminated, the caller gets a list of size 0, not
    // nullopt.
    if (!setup || _controller.Processor().Events().empty()) {
        return std::nullopt;
    }
    using VaneUI::Widgets::WidgetSelectionHelper::WidgetType;
    const Templates templates = CurrentTemplates();
    Core::WidgetDataPairs cards;
    for (const auto& event : _controller.Processor().Events()) {
        // The null test has to come first, since HasProgress is asked in the same condition. The
        // widget type is worked out for each event, because one event may have progress in the
        // same game mode where another has none.
        SnakesAndLaddersEventProgressController* race = event->Progress();
        if (!race || !IsShowable(*event) ||
            VaneUI::Widgets::WidgetSelectionHelper::GetWidgetType(setup, gameMode, race->HasProgress()) !=
                WidgetType::Progress) {
            continue;
        }
        // Null data adds no pair, so a card template never enters the list without its data.
        if (auto data = GetProgressWidgetData(event, templates)) {
            cards.push_back(std::make_shared<VaneUI::Widgets::VaneWidgetDataPair>(
                VaneUI::Widgets::VaneWidgetDataPair{templates.Card, std::move(data)}));
        }
    }
    return cards;
}

std::shared_ptr<VaneUI::Widgets::VaneBaseWidgetData>
SnakesAndLaddersFeatureWidgets::GetProgressWidgetData(const std::shared_ptr<ISnakesAndLaddersEvent>& event,
                                                      const Templates& templates) {
    // GetWidgetsList has tested the event already, but this method is public and can be called
    // with an event nobody has filtered, so the tests are made again together with those of the
    // templates.
    if (!templates.Card || !templates.Content || !event->Progress() || !IsShowable(*event)) {
        return nullptr;
    }
    using namespace VaneUI::Widgets;
    // The id is shared by the card's data and its content. The event id in it is what Find later
    // reads back to reach the event.
    auto id = std::make_shared<const VaneWidgetId>(templates.SystemId, Constants::Common::EventTypeId,
                                                   event->EventId());
    const Core::SubControllerUi* ui = _controller.Ui();
    auto timer = Core::EventKit::CardTimer(Extensions::DateTimeUnix::CoreDateTimeUnixExt::FromUnixTimestamp(
                                               SnakesAndLaddersEventMetaDataExt::EndDate(event->MetaData())),
                                           ui ? ui->Localization().App() : nullptr);
    const std::uint32_t eventId = event->EventId();
    // The button keeps the event's id rather than the event, so it does not prolong the event's
    // life. Its text is looked up when asked for, not while the card is built; with no
    // localization or no translation the key itself is shown.
    auto button = std::make_shared<VaneWidgetButtonData>(
        std::function<std::string()>([this, eventId] {
            Core::SubControllerLocalization* texts = _controller.Localization();
            const std::string_view key = Constants::Localization::Keys::PromoWidget::ToEvent;
            auto text = texts
                            ? texts->GetTranslation(key, Constants::Common::EventTypeId, eventId, true, true)
                            : std::nullopt;
            return text.value_or(std::string(key));
        }),
        [this](const VaneAbstractWidgetControllerData& data) { OnClickProgressWidget(data); });
    auto content = std::make_shared<SnakesAndLaddersWinScreenWidgetContentData>(id, event);
    // The items' backgrounds from the event's themes; a key without a colour
    // keeps the card's own.
    namespace Keys = Constants::Themes::KeysWidget;
    content->Colors.Player = _controller.Themes().GetColor(eventId, Keys::PlayerItemBackground, false, false);
    content->Colors.Opponent = _controller.Themes().GetColor(eventId, Keys::ItemBackground, false, false);
    // The opponents' badges from the screen's settings.
    auto* screens = dynamic_cast<SubControllerUi*>(&_controller.ProviderUi());
    // Badges need both the concrete screen controller and the concrete event. If either cast
    // fails, or the screen has no settings, the list stays empty and the card is still built.
    // Pictures are added in the order of the names in the settings.
    if (auto* ev = dynamic_cast<SnakesAndLaddersEvent*>(event.get()); screens && ev) {
        if (const auto screen = screens->GetScreenSettings(*ev)) {
            for (const std::string& name : screen->ScrollSettings.PlayersSettings.EnemyAdditionalVariants) {
                content->EnemyAdditionalVariants.push_back(screens->Picture(*ev, name));
            }
        }
    }
    return Core::EventKit::CardData(
        templates.Content, std::move(content), std::move(timer), std::move(button),
        [this](const VaneAbstractWidgetControllerData& data) { OnProgressWidgetShow(data); });
}

ISnakesAndLaddersEvent*
SnakesAndLaddersFeatureWidgets::Find(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data) const {
    // The result does not own the event, so callers look it up in each callback instead of storing
    // it. Data without an id gives null, as does an id the processor no longer knows.
    return data.Id ? _controller.Processor().GetEvent(data.Id->ItemId()).get() : nullptr;
}

void SnakesAndLaddersFeatureWidgets::OnProgressWidgetShow(
    const VaneUI::Widgets::VaneAbstractWidgetControllerData& data) {
    ISnakesAndLaddersEvent* event = Find(data);
    if (!event) {
        return;
    }
    // Showing the card also tries to launch the opponents. There is no first-time test here, so it
    // is tried again whenever the show callback runs.
    if (auto* race = event->Progress()) {
        race->TryLaunchEnemies();
    }
    const auto position =
        data.AnalyticsData ? static_cast<std::uint32_t>(data.AnalyticsData->WidgetPosition) : 0u;
    // The last two arguments are where the wallet's reports put its amount and its rewarded mark;
    // a progress card has neither, so it sends -1 and nullopt.
    Analytics::WidgetShow(event->AnalyticsSource(), Analytics::WidgetType::progress, position, -1,
                          std::nullopt);
}

void SnakesAndLaddersFeatureWidgets::OnClickProgressWidget(
    const VaneUI::Widgets::VaneAbstractWidgetControllerData& data) {
    ISnakesAndLaddersEvent* event = Find(data);
    if (!event) {
        return;
    }
    const auto position =
        data.AnalyticsData ? static_cast<std::uint32_t>(data.AnalyticsData->WidgetPosition) : 0u;
    Analytics::WidgetAction(event->AnalyticsSource(), Analytics::WidgetType::progress,
                            Analytics::WidgetActionType::open, position, -1, std::nullopt);
    // The click is reported and passed to the event before any screen opens, so both happen even
    // when opening fails.
    event->OnWidgetClick();
    _controller.Sounds().SoundClick();
    // Opened from the win screen, the event's screen stands over it and
    // returns there.
    auto* screens = dynamic_cast<SubControllerUi*>(&_controller.ProviderUi());
    auto* ev = dynamic_cast<SnakesAndLaddersEvent*>(event);
    // The concrete controller is used when both casts succeed, otherwise the general interface
    // opens the screen by event id. Both ways name the same placement.
    const auto open = [&] {
        return screens && ev ? screens->TryOpenEventScreen(*ev, true, false, std::string(WinScreenPlacement))
                             : _controller.ProviderUi().OpenEventScreen(event->EventId(),
                                                                        std::string(WinScreenPlacement));
    };
    Core::SubControllerUi* ui = _controller.Ui();
    // Without the framework UI the screen is opened directly. With it, a failed opening falls back
    // to the start screen below, so the click still leads somewhere.
    const bool opened = ui ? Core::OpenFromWinScreen(*ui, open) : open();
    if (!opened && ui) {
        ui->OpenStartScreen();
    }
}

std::optional<Core::WalletDataPairs> SnakesAndLaddersFeatureWidgets::GetWalletsList(std::int32_t) {
    // The game mode is not used here: unlike the cards, wallets are not filtered by the type of
    // game that was played.
    const auto* setup = Setup();
    if (!setup || _controller.Processor().Events().empty()) {
        return std::nullopt;
    }
    const Templates templates = CurrentTemplates();
    Core::WalletDataPairs wallets;
    // Both templates are needed for a wallet. Missing ones give an empty list, not the nullopt
    // that stands for no rules or no events.
    if (!templates.Chips || !templates.Badge) {
        return wallets;
    }
    for (const auto& event : _controller.Processor().Events()) {
        // Events are passed on unfiltered; GetWalletData does the tests and answers null for those
        // that get no wallet.
        if (auto data = GetWalletData(*event, templates.SystemId, setup->EnableRewardedForWalletWidget)) {
            wallets.push_back(std::make_shared<VaneUI::Wallet::VaneWalletDataPair>(
                VaneUI::Wallet::VaneWalletDataPair{templates.Chips, templates.Badge, std::move(data)}));
        }
    }
    return wallets;
}

ISnakesAndLaddersEvent* SnakesAndLaddersFeatureWidgets::Find(const VaneWalletData& data) const {
    return data.Id ? _controller.Processor().GetEvent(data.Id->ItemId()).get() : nullptr;
}

std::shared_ptr<VaneWalletData> SnakesAndLaddersFeatureWidgets::GetWalletData(ISnakesAndLaddersEvent& event,
                                                                              std::uint32_t systemId,
                                                                              bool rewardedEnabled) {
    SnakesAndLaddersEventProgressController* race = event.Progress();
    if (!race || !IsShowable(event)) {
        return nullptr;
    }
    const auto asset = event.WalletAsset();
    if (!asset) {
        return nullptr;
    }
    // The first callback reports a show, the second the use of the doubling offer. They take the
    // amount and position from the wallet data passed in, not from values captured now.
    auto analytics = std::make_shared<VaneUI::Wallet::VaneWalletAnalyticsData>(
        [this](const VaneWalletData& data) {
            if (auto* found = Find(data)) {
                // The mark needs both the flag in the analytics data and the wallet's own offer;
                // one alone reports a plain show.
                const bool rewarded = data.AnalyticsData && data.AnalyticsData->IsRewardedEnableFromWidget &&
                                      data.RewardedEnable;
                Analytics::WidgetShow(found->AnalyticsSource(), Analytics::WidgetType::currency,
                                      Position(data), data.Amount,
                                      rewarded ? std::optional<std::string_view>("rewarded") : std::nullopt);
            }
        },
        [this](const VaneWalletData& data) {
            if (auto* found = Find(data)) {
                Analytics::WidgetAction(found->AnalyticsSource(), Analytics::WidgetType::currency,
                                        Analytics::WidgetActionType::double_currency, Position(data),
                                        data.Amount, "rewarded");
            }
        },
        nullptr, nullptr);
    // The progress already includes the last income, so it is taken off again to get the starting
    // amount. With 50 dice, 8 of them from the last level, the wallet starts at 42 and adds 8.
    const auto income = static_cast<int>(race->LastAnyLevelIncome());
    // The asset's picture of the dice; none when it is not in the package.
    const auto iconBytes = event.ResourceBytes(asset->Icon);
    return std::make_shared<VaneWalletData>(
        std::make_shared<const VaneUI::Widgets::VaneWidgetId>(systemId, Constants::Common::EventTypeId,
                                                              event.EventId()),
        iconBytes ? Engine::TextureLoader::SpriteFromPngBytes(*iconBytes) : _diceIcon,
        static_cast<int>(race->Dices()) - income, income, rewardedEnabled && asset->RewardedEnabled,
        [this](const VaneWalletData& data) {
            // An amount of zero or less grants nothing. That also protects the cast: -1 would
            // become 4294967295 dice.
            auto* found = Find(data);
            if (auto* progress = found ? found->Progress() : nullptr; progress && data.Amount > 0) {
                progress->ApplyReward(static_cast<std::uint32_t>(data.Amount), false, "wallet_rewarded",
                                      "rewarded");
            }
        },
        [this](const VaneWalletData& data) {
            // The count is read live, so it includes rewards applied since the wallet was built.
            // The -1 for a vanished event cannot be mistaken for a player with 0 dice.
            auto* found = Find(data);
            auto* progress = found ? found->Progress() : nullptr;
            return progress ? static_cast<int>(progress->Dices()) : -1;
        },
        std::move(analytics));
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
