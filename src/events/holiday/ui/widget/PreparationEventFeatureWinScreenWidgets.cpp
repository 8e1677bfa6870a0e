#include "events/holiday/ui/widget/PreparationEventFeatureWinScreenWidgets.h"

#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/holiday/EventPreparationAnalytics.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/processor/SubControllerProcessor.h"
#include "events/holiday/ui/SubControllerUi.h"
#include "events/holiday/ui/widget/EventPreparationWidgetContentData.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"
#include "ui/windows/widgets/WidgetSelectionHelper.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using namespace VaneUI::Widgets;
using WidgetKind = WidgetSelectionHelper::WidgetType;

// The setup modes of the levels modes: event levels 0, any level 1, score
// points 3.
std::int32_t SetupModeOf(LevelsMode mode) {
    switch (mode) {
    case LevelsMode::ScorePoints:
        return 3;
    case LevelsMode::AnyLevel:
        return 1;
    default:
        return 0;
    }
}

constexpr const char* WidgetPlacement = "widget";

} // namespace

Core::WidgetSetupList
PreparationEventFeatureWinScreenWidgets::GameSetups(const std::vector<std::int32_t>& countedGameModes) {
    Core::WidgetSetupList setups;
    for (const auto& [mode, progress] : {std::pair{0, std::vector<std::int32_t>{}},
                                         std::pair{1, countedGameModes}, std::pair{3, countedGameModes}}) {
        VaneWidgetSetup setup;
        setup.SetupMode = mode;
        setup.GameModeForProgressWidget = progress;
        setup.GameModeForPromoWidget = std::vector<std::int32_t>{};
        setup.ProviderMode = WidgetProviderMode::CheckEventProgress;
        setups.push_back(std::move(setup));
    }
    return setups;
}

PreparationEventFeatureWinScreenWidgets::PreparationEventFeatureWinScreenWidgets(
    EventPreparationController& controller, SubControllerUi& ui)
    : _controller(&controller), _ui(&ui) {}

std::optional<Core::WidgetDataPairs>
PreparationEventFeatureWinScreenWidgets::GetWidgetsList(std::int32_t gameMode) {
    SubControllerProcessor* processor = _controller->Processor();
    if (!processor || processor->Events().empty()) {
        return std::nullopt;
    }
    Core::WidgetDataPairs cards;
    for (const auto& event : processor->Events()) {
        if (!event->CanShowWidget()) {
            continue;
        }
        const std::int32_t mode = SetupModeOf(event->LevelsMode());
        const auto setup =
            std::ranges::find_if(_setups, [mode](const VaneWidgetSetup& s) { return s.SetupMode == mode; });
        if (setup == _setups.end()) {
            // A mode the game gave no setup for drops every card.
            return std::nullopt;
        }
        PackagesController& packages = event->Packages();
        if (!packages.TryAddLocalizationSettings(Core::Records::EventPackageType::Resources) ||
            !packages.TryAddThemesSettings(Core::Records::EventPackageType::Resources)) {
            continue;
        }
        if (WidgetSelectionHelper::GetWidgetType(&*setup, gameMode, event->Progress() > 0) !=
            WidgetKind::Progress) {
            continue;
        }
        if (auto card = GetProgressWidgetDataPair(*event)) {
            cards.push_back(std::move(card));
        }
    }
    return cards;
}

std::shared_ptr<VaneWidgetDataPair>
PreparationEventFeatureWinScreenWidgets::GetProgressWidgetDataPair(PreparationEvent& event) {
    const SubControllerUi::WidgetTemplates templates = _ui->GetWidgetTemplates(event);
    Core::SubControllerUi* framework = _controller->Framework().Ui;
    if (!templates.Card || !templates.Content || !framework) {
        return nullptr;
    }
    const std::uint32_t eventId = event.EventId();
    auto id = std::make_shared<const VaneWidgetId>(framework->GetSystemId(), PreparationEvent::EventTypeId,
                                                   eventId);
    std::shared_ptr<VaneWidgetTimerData> timer;
    if (Localization::LocalizationControllerBase* app = framework->Localization().App()) {
        timer = std::make_shared<VaneWidgetTimerData>(
            Core::Records::DateTimeExt::FromUnixTimestamp(event.Data().FinishTime()),
            app->shared_from_this());
    }
    auto button = std::make_shared<VaneWidgetButtonData>(
        std::function<std::string()>([this, eventId] {
            constexpr const char* key = "um_holiday_widget_button_text";
            Core::SubControllerLocalization* texts = _controller->Framework().Localization;
            return (texts ? texts->GetTranslation(key, PreparationEvent::EventTypeId, eventId, true, false)
                          : std::nullopt)
                .value_or(std::string());
        }),
        [this](const VaneAbstractWidgetControllerData& data) { OnClickProgressWidget(data); });
    auto analytics = std::make_shared<VaneWidgetAnalyticsData>();
    analytics->WidgetShow = [this](const VaneAbstractWidgetControllerData& data) {
        OnProgressWidgetShow(data);
    };
    auto content = std::make_shared<EventPreparationWidgetContentData>(id, eventId);
    content->Ev = [controller = _controller, eventId]() -> PreparationEvent* {
        SubControllerProcessor* processor = controller->Processor();
        return processor ? processor->GetEvent(eventId) : nullptr;
    };
    content->Texts = _controller->Framework().Localization;
    auto data = std::make_shared<VaneBaseWidgetData>(
        id, VaneWidgetContentDataPair{templates.Content, std::move(content)}, std::move(timer),
        std::move(button), std::move(analytics));
    return std::make_shared<VaneWidgetDataPair>(VaneWidgetDataPair{templates.Card, std::move(data)});
}

PreparationEvent*
PreparationEventFeatureWinScreenWidgets::Find(const VaneAbstractWidgetControllerData& data) const {
    SubControllerProcessor* processor = _controller->Processor();
    PreparationEvent* event = processor && data.Id ? processor->GetEvent(data.Id->ItemId()) : nullptr;
    return event && event->IsLevelsModeSet() ? event : nullptr;
}

void PreparationEventFeatureWinScreenWidgets::OnProgressWidgetShow(
    const VaneAbstractWidgetControllerData& data) {
    if (PreparationEvent* event = Find(data)) {
        EventPreparationAnalytics::WidgetShow(*event, EventPreparationAnalytics::WidgetType::progress,
                                              data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0);
    }
}

void PreparationEventFeatureWinScreenWidgets::OnClickProgressWidget(
    const VaneAbstractWidgetControllerData& data) {
    PreparationEvent* event = Find(data);
    if (!event || !dynamic_cast<const VaneBaseWidgetData*>(&data)) {
        return;
    }
    const std::uint32_t eventId = event->EventId();
    _controller->PlayClickSound(eventId);
    EventPreparationAnalytics::WidgetAction(*event, EventPreparationAnalytics::WidgetType::progress,
                                            data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0);
    auto& saved = event->Data();
    EventPreparationAnalytics::MakeOnboarding(*event, saved.OnboardingValue(), [&saved](std::uint32_t value) {
        saved.SetOnboardingValue(value);
        saved.Save();
    }).WidgetClick();
    if (!_ui->OpenEventScreen(eventId, WidgetPlacement, true)) {
        if (Core::SubControllerUi* framework = _controller->Framework().Ui) {
            framework->OpenStartScreen();
        }
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
