// The holiday's event screen as the banner, the promo, the card and the
// link open it: its settings out of the event's Resources package.
#include "core/log/Logging.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/ui/HolidayTemplates.h"
#include "events/holiday/ui/SubControllerUi.h"
#include "events/holiday/ui/screen/EventPreparationScreenController.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

#include <map>
#include <tuple>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {
using PackageType = Core::Records::EventPackageType;
} // namespace

// Opens the event screen for an event id, in a fixed order: check the content, add the package's
// themes, texts and sounds, register the scene settings, fill the screen's settings, open the
// window. A false return means no screen, whether the event is absent, its balance is unprepared
// or a step failed. The unload callback undoes the registration, both when the screen goes and
// when it fails to open. Item pictures are not loaded up front: the screen gets a function that
// reads each one on first request and remembers it.
bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement,
                                      bool returnToWinScreen) {
    SubControllerProcessor* processor = _controller->Processor();
    PreparationEvent* event = processor ? processor->GetEvent(eventId) : nullptr;
    const SegmentBalance* segment = event ? event->Segment() : nullptr;
    VaneUI::IWindowsManager* windows = Windows();
    Core::SubControllerUi* framework = _controller->Framework().Ui;
    if (!segment || !segment->IsPrepared || !windows) {
        return false;
    }
    // Done before anything is added or registered, so rejected content leaves nothing to undo.
    const auto content = LoadScreenContent(*event);
    if (!content) {
        return false;
    }
    const auto screens = HolidayTemplates::ScreenSceneSettings();
    PackagesController& packages = event->Packages();
    if (!packages.TryAddThemesSettings(PackageType::Resources) ||
        !packages.TryAddLocalizationSettings(PackageType::Resources) ||
        !packages.TryAddSoundSettings(PackageType::Resources)) {
        return false;
    }
    if (framework) {
        // The scene settings are registered under the event's type and id before the window opens,
        // and the unload below removes them by the same pair.
        framework->AddSceneSettingsEvent(PreparationEvent::EventTypeId, eventId, screens);
        framework->SetCurrent(PreparationEvent::EventTypeId, eventId);
    }
    // The screen's unload drops what its opening added but the texts.
    const auto unload = [this, eventId] {
        SubControllerProcessor* held = _controller->Processor();
        if (PreparationEvent* found = held ? held->GetEvent(eventId) : nullptr) {
            found->RemoveSettings(PackageType::Resources,
                                  {HolidaySettingsKind::Themes, HolidaySettingsKind::Sound});
        }
        if (Core::SubControllerUi* ui = _controller->Framework().Ui) {
            ui->RemoveSceneSettingsEvent(PreparationEvent::EventTypeId, eventId);
        }
    };
    EventPreparationScreenSettings s;
    s.Controller = _controller;
    s.Ui = this;
    s.EventId = eventId;
    s.Placement = placement;
    s.ReturnToWinScreen = returnToWinScreen;
    s.ScorePointsStepsPanel = event->LevelsMode() == LevelsMode::ScorePoints;
    // Without the framework UI the screen keeps its ordinary sorting: no override, order 0.
    std::tie(s.IsOverrideSortingOrder, s.SortingOrder) =
        framework ? framework->GetOverrideSettings() : std::pair<bool, int>{false, 0};
    s.Background = packages.GetSprite(PackageType::Resources, content->Field.background);
    // Filled only on tablets, where LoadScreenContent has already insisted on these settings.
    if (content->Tablet) {
        s.HasTabletSettings = true;
        s.TabletLeft = packages.GetSprite(PackageType::Resources, content->Tablet->leftSide);
        s.TabletRight = packages.GetSprite(PackageType::Resources, content->Tablet->rightSide);
    }
    s.FieldSettings = content->Field;
    s.ItemsSpritesSettings = content->SpriteGroups;
    s.ItemSprite = ItemSprites(eventId, content->SpriteGroups);
    // The screen's content check found the finish content's object.
    const auto data = packages.GetResourcesData();
    // The package's own finish template is used if the registry knows its path; otherwise the
    // holiday's built-in one takes its place.
    const std::string finish = data && Engine::TemplateRegistry::Find(data->FinishContentWinPath)
                                   ? data->FinishContentWinPath
                                   : HolidayTemplates::FinishContentWin;
    s.FinishWinContent = HolidayTemplates::ContentPrototype<Core::CommonFinishPopupContent>(finish.c_str());
    // A template that is not found adds no page rather than a null one. OpenTutorialPopup returns
    // false for an empty list.
    if (const auto* page = HolidayTemplates::ContentPrototype<Core::CommonTutorialSliderPage>(
            HolidayTemplates::TutorialPageWithAppIcon)) {
        s.TutorialPages.push_back(page);
    }
    s.OnUnload = unload;
    Log::Write(Log::LogType::Log,
               "holiday: event screen of " + std::to_string(eventId) + " from \"" + placement + "\"");
    // A window that failed to open will not report its unload, so the same cleanup is called by
    // hand.
    if (!windows->Open<EventPreparationScreenController, EventPreparationScreenSettings>(s, false)) {
        unload();
        return false;
    }
    return true;
}

// Builds the lookup from item id to picture that the screen calls. It owns a copy of the groups,
// so it does not depend on the content it was built from.
std::function<std::shared_ptr<Engine::Sprite>(std::uint32_t)>
SubControllerUi::ItemSprites(std::uint32_t eventId,
                             const std::vector<EventPreparationSpritesSettings>& groups) {
    // Each picture is read from the package once per opening.
    auto read = std::make_shared<std::map<std::uint32_t, std::shared_ptr<Engine::Sprite>>>();
    return [this, eventId, groups, read](std::uint32_t id) -> std::shared_ptr<Engine::Sprite> {
        // A stored null counts as found, so an id without a picture is searched for only once.
        if (const auto at = read->find(id); at != read->end()) {
            return at->second;
        }
        SubControllerProcessor* processor = _controller->Processor();
        PreparationEvent* event = processor ? processor->GetEvent(eventId) : nullptr;
        std::shared_ptr<Engine::Sprite> sprite;
        for (const EventPreparationSpritesSettings& group : groups) {
            // The first group that knows the id wins. If id 7 is in the second of three groups,
            // the first call passes one group, reads the sprite and skips the third; the next call
            // returns it from the map.
            if (const std::string* name = group.GetSprite(id); name && event) {
                sprite = event->Packages().GetSprite(PackageType::Resources, *name);
                break;
            }
        }
        (*read)[id] = sprite;
        // Null when no group has the id or the event has left, and callers must expect that.
        return sprite;
    };
}

} // namespace Corvane::Tallyrun::Events::Preparation
