/*
 * Makes the result screen's progress cards and moves wallets for events that are active or were
 * completed. MakeWinScreenWidgets joins the class to the controller through callbacks that look up
 * templates, texts and windows when they are used. GetWidgetsList and GetWalletsList then walk the
 * events and build the data, whose button, report and reward callbacks find their event again by
 * its id. Those callbacks hold this object and the controller without owning them, so both have to
 * outlive the cards and wallets.
 */
#include "events/water_sort/ui/WaterSortFeatureWinScreenWidgets.h"

#include "base/Format.h"
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/WinScreenWindows.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/widgets/EventKitCards.h"
#include "events/framework/ui/widgets/EventKitPrototype.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/event/WaterSortEventStateController.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/onboarding/WaterSortEventOnboardingController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortWinScreenWidgetContent.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/WidgetSelectionHelper.h"

#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using VaneUI::Wallet::VaneWalletData;
using VaneUI::Widgets::WidgetSelectionHelper::WidgetType;

// Completion is not stored, so after a restart a completed event is known
// by its finish reason.
bool TakesPart(IWaterSortEvent& event) {
    // Progress and meta data are required here, and GetWalletsList relies on that when it uses the
    // progress without a check of its own.
    if (event.IsTerminated() || !event.IsCanShowFullUi() || !event.Progress() || !event.MetaData()) {
        return false;
    }
    switch (event.GeneralState()) {
    case WaterSortGeneralState::Active:
        return true;
    // An event that finished for another reason, such as its time running out, gets no card and no
    // wallet.
    case WaterSortGeneralState::Finished:
        return event.Progress()->IsComplete() ||
               event.MetaData()->FinishReasonEnum() == WaterSortFinishReason::Complete;
    default:
        return false;
    }
}

using Core::EventKit::PrototypeOf;

} // namespace

// Every callback made here captures the controller by reference and asks it anew on each call, so
// a UI or localisation that is absent now can still be used later.
std::shared_ptr<WaterSortFeatureWinScreenWidgets> MakeWinScreenWidgets(WaterSortController& controller) {
    using Templates = WaterSortFeatureWinScreenWidgets::WalletTemplates;
    using Cards = WaterSortFeatureWinScreenWidgets::CardParts;
    Cards cards;
    cards.Templates = [&controller]() -> std::optional<WaterSortFeatureWinScreenWidgets::CardTemplates> {
        const Core::SubControllerUi* ui = controller.Ui();
        auto* card = ui ? PrototypeOf<VaneUI::Widgets::AbstractWidgetController>(ui->GetBaseWidgetTemplate())
                        : nullptr;
        // The registry is asked first, so the reference by name is made only for a template that
        // is registered.
        Engine::GameObject* content =
            Engine::TemplateRegistry::Find(WaterSortWinScreenWidgetContent::TemplateName)
                ? Engine::TemplateReference::ByName(WaterSortWinScreenWidgetContent::TemplateName)
                      .Prototype(Engine::TemplateTarget{})
                : nullptr;
        auto* body = content ? content->GetComponent<WaterSortWinScreenWidgetContent>() : nullptr;
        // A card needs both its frame and its body; with either one missing there are no templates
        // at all.
        return card && body ? std::optional(WaterSortFeatureWinScreenWidgets::CardTemplates{card, body})
                            : std::nullopt;
    };
    cards.Text = [&controller](std::uint32_t eventId, std::string_view key) {
        Core::SubControllerLocalization* texts = controller.Localization();
        const auto text = texts ? texts->GetTranslation(key, WaterSortConstants::EventTypeId, eventId, false)
                                : std::nullopt;
        // A missing text becomes an empty string, which the progress text below takes as the sign
        // to use its own mask.
        return text.value_or("");
    };
    cards.Language = [&controller]() -> std::shared_ptr<Localization::LocalizationControllerBase> {
        Core::SubControllerLocalization* texts = controller.Localization();
        return texts && texts->App() ? texts->App()->shared_from_this() : nullptr;
    };
    cards.Open = [&controller](IWaterSortEvent& event) {
        // The onboarding hears of the click before any screen opens; an event may have none.
        if (event.Onboarding()) {
            event.Onboarding()->WidgetClick();
        }
        controller.Sounds().SoundClick();
        // The event's screen stands over the result screen, and its back
        // returns there.
        auto* screens = dynamic_cast<SubControllerUi*>(&controller.ProviderUi());
        const auto open = [&] {
            return screens ? screens->OpenEventScreenFromWinScreen(event, "g_event_winscreen")
                           : controller.OpenEventScreen(event, "g_event_winscreen");
        };
        Core::SubControllerUi* ui = controller.Ui();
        // With a framework UI the opening goes through OpenFromWinScreen, and a failure leads to
        // the start screen. Without one the screen is opened directly and a failure has no
        // fallback.
        if (!(ui ? Core::OpenFromWinScreen(*ui, open) : open()) && ui) {
            ui->OpenStartScreen();
        }
    };
    return std::make_shared<WaterSortFeatureWinScreenWidgets>(
        controller.Processor(),
        [&controller] {
            const Core::SubControllerUi* ui = controller.Ui();
            return ui ? ui->GetSystemId() : 0u;
        },
        [&controller]() -> std::optional<Templates> {
            const Core::SubControllerUi* ui = controller.Ui();
            if (!ui) {
                return std::nullopt;
            }
            Templates templates{
                PrototypeOf<VaneUI::Wallet::VaneWalletChipsBehaviour>(ui->GetWalletChipsTemplate()),
                PrototypeOf<VaneUI::Wallet::VaneRewardBadgeBehaviour>(ui->GetRewardBadgeTemplate())};
            // Both prototypes or nothing: GetWalletsList skips the wallet otherwise.
            return templates.Chips && templates.Badge ? std::optional(templates) : std::nullopt;
        },
        std::move(cards),
        [&controller](IWaterSortEvent& event) -> std::shared_ptr<Engine::Sprite> {
            const auto* screens = dynamic_cast<const SubControllerUi*>(&controller.ProviderUi());
            return screens ? screens->GetWalletIcon(event) : nullptr;
        });
}

WaterSortFeatureWinScreenWidgets::WaterSortFeatureWinScreenWidgets(SubControllerProcessor& events,
                                                                   std::function<std::uint32_t()> systemId,
                                                                   TemplatesProvider templates,
                                                                   CardParts cards, WalletIcon walletIcon)
    : _events(&events), _systemId(std::move(systemId)), _templates(std::move(templates)),
      _cards(std::move(cards)), _walletIcon(std::move(walletIcon)) {}

// No events at all gives nullopt, while events of which none can show a card give an empty list.
std::optional<Core::WidgetDataPairs> WaterSortFeatureWinScreenWidgets::GetWidgetsList(std::int32_t gameMode) {
    if (_events->Events().empty()) {
        return std::nullopt;
    }
    Core::WidgetDataPairs cards;
    const auto templates = _cards.Templates ? _cards.Templates() : std::nullopt;
    // Only the first setup counts; without one the type helper gets null.
    const VaneUI::Widgets::VaneWidgetSetup* setup = _setups.empty() ? nullptr : &_setups.front();
    if (!templates) {
        return cards;
    }
    for (const auto& event : _events->Events()) {
        // Cards are made for the Progress type alone and always pass true as the last argument,
        // where the wallets pass whether moves have been spent.
        if (!TakesPart(*event) || VaneUI::Widgets::WidgetSelectionHelper::GetWidgetType(
                                      setup, gameMode, true) != WidgetType::Progress) {
            continue;
        }
        if (auto card = Card(event, *templates)) {
            cards.push_back(std::make_shared<VaneUI::Widgets::VaneWidgetDataPair>(
                VaneUI::Widgets::VaneWidgetDataPair{templates->Card, std::move(card)}));
        }
    }
    return cards;
}

// Puts together the card's id, timer, button and content. The button and report callbacks keep the
// event's id or look it up from the card, so a click after the event has ended finds nothing and
// does nothing.
std::shared_ptr<VaneUI::Widgets::VaneBaseWidgetData>
WaterSortFeatureWinScreenWidgets::Card(const std::shared_ptr<IWaterSortEvent>& event,
                                       const CardTemplates& templates) {
    using namespace VaneUI::Widgets;
    const std::uint32_t eventId = event->EventId();
    auto id = std::make_shared<const VaneWidgetId>(_systemId ? _systemId() : 0,
                                                   WaterSortConstants::EventTypeId, eventId);
    std::shared_ptr<VaneWidgetTimerData> timer;
    // The timer needs the app's localisation for its text; without it the card is made with no
    // timer.
    if (auto language = _cards.Language ? _cards.Language() : nullptr; language && event->MetaData()) {
        timer = std::make_shared<VaneWidgetTimerData>(
            Core::Records::DateTimeExt::FromUnixTimestamp(WaterSortFinishDate(*event->MetaData())), language);
    }
    // The label is fetched whenever the button asks for it, not stored when the card is made.
    auto button = std::make_shared<VaneWidgetButtonData>(
        std::function<std::string()>([this, eventId] {
            return _cards.Text ? _cards.Text(eventId, "um_sort_widget_to_event") : std::string();
        }),
        [this](const VaneAbstractWidgetControllerData& data) {
            IWaterSortEvent* found = EventOf(data);
            if (!found || !_cards.Open) {
                return;
            }
            // The report goes out before the screen opens, and an event without reports still
            // opens. Position 0 stands in when the card carries no analytics data.
            if (const WaterSortAnalyticsSource* reports = found->Reports()) {
                const auto position =
                    data.AnalyticsData ? static_cast<std::uint32_t>(data.AnalyticsData->WidgetPosition) : 0u;
                // The -1 takes the place where a wallet reports its amount, which a progress card
                // does not have.
                WaterSortAnalytics::WidgetAction(
                    *reports, "progress", WaterSortAnalytics::WidgetType::progress, position, -1, false);
            }
            _cards.Open(*found);
        });
    auto content = std::make_shared<WaterSortWinScreenWidgetContentData>(id, event);
    // The mask is a translated format, so a language may order the two numbers its own way.
    // Without a translation stage 2 of 5 reads "2/5".
    content->ProgressText = [this, eventId](std::uint32_t stage, std::uint32_t stages) {
        const std::string mask =
            _cards.Text ? _cards.Text(eventId, "um_sort_widget_progress_mask") : std::string();
        return Base::Format(mask.empty() ? std::string_view("{0}/{1}") : std::string_view(mask), stage,
                            stages);
    };
    // The last callback reports the card's showing, with the position found in the same way as for
    // a click.
    return Core::EventKit::CardData(
        templates.Content, std::move(content), std::move(timer), std::move(button),
        [this](const VaneAbstractWidgetControllerData& data) {
            IWaterSortEvent* found = EventOf(data);
            if (const WaterSortAnalyticsSource* reports = found ? found->Reports() : nullptr) {
                const auto position =
                    data.AnalyticsData ? static_cast<std::uint32_t>(data.AnalyticsData->WidgetPosition) : 0u;
                WaterSortAnalytics::WidgetShow(*reports, WaterSortAnalytics::WidgetType::progress, position,
                                               -1, false);
            }
        });
}

// A terminated event counts as gone even while it is still in the list. The pointer belongs to the
// list's event and is meant for use within the call, not for keeping.
IWaterSortEvent* WaterSortFeatureWinScreenWidgets::EventOf(
    const VaneUI::Widgets::VaneAbstractWidgetControllerData& card) const {
    if (!card.Id) {
        return nullptr;
    }
    for (const auto& event : _events->Events()) {
        if (event->EventId() == card.Id->ItemId() && !event->IsTerminated()) {
            return event.get();
        }
    }
    return nullptr;
}

// Answers nullopt and an empty list in the same two cases as GetWidgetsList. Building a wallet
// also uses up the event's last level income, so a second call does not show the same gain again.
std::optional<Core::WalletDataPairs> WaterSortFeatureWinScreenWidgets::GetWalletsList(std::int32_t gameMode) {
    if (_events->Events().empty()) {
        return std::nullopt;
    }
    Core::WalletDataPairs wallets;
    const VaneUI::Widgets::VaneWidgetSetup* setup = _setups.empty() ? nullptr : &_setups.front();
    for (const auto& event : _events->Events()) {
        if (!TakesPart(*event)) {
            continue;
        }
        WaterSortEventProgressController& progress = *event->Progress();
        const WaterSortEventBundleData* bundle = event->BundleData();
        // Whether any moves were ever spent goes into the choice of type.
        const WidgetType kind = VaneUI::Widgets::WidgetSelectionHelper::GetWidgetType(
            setup, gameMode, progress.CurrencySpentTotal() != 0);
        // Any type but None will do here, unlike the cards, but the event's bundle must be there
        // and name its wallet data.
        if (kind == WidgetType::None || !bundle || bundle->WalletWidgetDataPath.empty()) {
            continue;
        }
        const auto templates = _templates ? _templates() : std::nullopt;
        if (!templates) {
            continue;
        }
        // The rewarded offer needs the consent of both the setup and the event's bundle; without a
        // setup it is off.
        const bool rewarded =
            setup && setup->EnableRewardedForWalletWidget && bundle->EnableRewardedForWalletWidget;
        // Read before the reset at the end of the loop. With 12 moves now, 5 of them from the last
        // level, the wallet gets 12 - 5 = 7 as the earlier amount and 5 as the gain.
        const int income = static_cast<int>(progress.LastAnyLevelIncome());
        const int currency = static_cast<int>(progress.Currency());
        auto wallet = std::make_shared<VaneWalletData>(
            std::make_shared<const VaneUI::Widgets::VaneWidgetId>(
                _systemId ? _systemId() : 0, WaterSortConstants::EventTypeId, event->EventId()),
            _walletIcon ? _walletIcon(*event) : nullptr, currency - income, income, rewarded,
            [this, gameMode](const VaneWalletData& data) { WalletCollectReward(data, gameMode); },
            [this](const VaneWalletData& data) { return GetWalletAmount(data); }, WalletAnalytics());
        wallets.push_back(std::make_shared<VaneUI::Wallet::VaneWalletDataPair>(
            VaneUI::Wallet::VaneWalletDataPair{templates->Chips, templates->Badge, std::move(wallet)}));
        // Shown in one result screen only.
        progress.ResetLastAnyLevelIncome();
    }
    return wallets;
}

// The same search for a wallet's id: a terminated event is not found.
IWaterSortEvent* WaterSortFeatureWinScreenWidgets::EventOf(const VaneWalletData& wallet) const {
    if (!wallet.Id) {
        return nullptr;
    }
    for (const auto& event : _events->Events()) {
        if (event->EventId() == wallet.Id->ItemId() && !event->IsTerminated()) {
            return event.get();
        }
    }
    return nullptr;
}

// Answers -1 when the event or its progress has gone, which keeps that case apart from a true
// balance of 0.
int WaterSortFeatureWinScreenWidgets::GetWalletAmount(const VaneWalletData& wallet) const {
    IWaterSortEvent* event = EventOf(wallet);
    return event && event->Progress() ? static_cast<int>(event->Progress()->Currency()) : -1;
}

// Adds the wallet's amount once more on top of the income already in the balance: a gain of 5 that
// left 12 moves makes it 17.
void WaterSortFeatureWinScreenWidgets::WalletCollectReward(const VaneWalletData& wallet,
                                                           std::int32_t gameMode) {
    IWaterSortEvent* event = EventOf(wallet);
    // Amounts below 1 are refused, which also keeps a negative number out of the unsigned
    // conversion below.
    if (!event || !event->Progress() || wallet.Amount < 1) {
        return;
    }
    event->Progress()->AddCurrency(static_cast<std::uint32_t>(wallet.Amount), std::to_string(gameMode),
                                   "rewarded", true);
}

std::shared_ptr<VaneUI::Wallet::VaneWalletAnalyticsData> WaterSortFeatureWinScreenWidgets::WalletAnalytics() {
    // Each report finds its event again: the wallet may outlive it.
    const auto report = [this](auto send) {
        // The sender is copied into the callback, which stays silent when the event, its reports
        // or the wallet's analytics data is missing.
        return [this, send](const VaneWalletData& data) {
            IWaterSortEvent* event = EventOf(data);
            if (event && event->Reports() && data.AnalyticsData) {
                send(*event->Reports(), data, *data.AnalyticsData);
            }
        };
    };
    using Analytics = VaneUI::Wallet::VaneWalletAnalyticsData;
    return std::make_shared<Analytics>(
        report([](const WaterSortAnalyticsSource& ev, const VaneWalletData& data, const Analytics& hooks) {
            // The offer is reported as shown only when both the screen's hook and the wallet
            // itself enable it.
            WaterSortAnalytics::WidgetShow(ev, WaterSortAnalytics::WidgetType::currency,
                                           static_cast<std::uint32_t>(hooks.WalletScreenPosition),
                                           data.Amount,
                                           hooks.IsRewardedEnableFromWidget && data.RewardedEnable);
        }),
        report([](const WaterSortAnalyticsSource& ev, const VaneWalletData& data, const Analytics& hooks) {
            WaterSortAnalytics::WidgetAction(ev, "double_currency", WaterSortAnalytics::WidgetType::currency,
                                             static_cast<std::uint32_t>(hooks.WalletScreenPosition),
                                             data.Amount, true);
        }),
        nullptr, nullptr);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
