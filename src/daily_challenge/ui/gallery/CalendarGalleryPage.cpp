/*
 * Builds a gallery page that opens the calendar window over the module's own controller, with
 * fixed time, fixed progress and a network that never answers. The registered option reaches
 * BuildCalendarPage, which sets the clock, makes a CalendarPage and starts it. Start fills the
 * controller's initialization data, initializes it, reports a few days' progress, and only then
 * creates the windows and opens the calendar. What the module asks of the game, along with the tab
 * and back handlers, ends up as printed lines. The page object holds the services for as long as
 * the window is up.
 */
#include "daily_challenge/ui/gallery/CalendarGalleryPage.h"

#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"
#include "daily_challenge/api/ITallyrunDailyChallengeAppStateSender.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/ThemeSettingsDaily.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarTemplate.h"
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindow.h"
#include "daily_challenge/ui/gallery/CalendarGalleryServices.h"
#include "engine/GameObject.h"
#include "events/framework/ui/install/EventsSceneTemplates.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationListener.h"
#include "l10n/sound/SoundModels.h"
#include "net/CNetwork.h"
#include "platform/api/NoAbTests.h"
#include "platform/api/NoVaneApp.h"
#include "ui/gallery/RunFolder.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge::Gallery {

namespace {

using Corvane::Gallery::GalleryPageRun;
using Corvane::Gallery::GalleryPageState;

// The game's side of the module: a day's start is printed.
class PrintingSender final : public ITallyrunDailyChallengeAppStateSender {
public:
    explicit PrintingSender(std::function<void(const std::string&)> print) : _print(std::move(print)) {}
    int SessionNumber() const override { return 1; }
    std::string UserLevel() const override { return ""; }
    std::string LevelId() const override { return ""; }
    // A half played 4 March prints as "play 2024-3-4 progress 0.5", with " local" added when the
    // flag is set. Month and day are not padded with zeros.
    void RequestLevelStart(const Core::DateTime& date, float progress, PlayClickSource,
                           bool isLocal) override {
        std::ostringstream line;
        line << "play " << date.Year() << '-' << date.Month() << '-' << date.Day() << " progress " << progress
             << (isLocal ? " local" : "");
        _print(line.str());
    }
    // Month progress and completed months are accepted without printing, so scripts see only the
    // day starts from this class.
    void OnMonthProgressChanged(const Core::DateTime&, int) override {}
    void OnCompletedMonth(const Core::DateTime&) override {}

private:
    std::function<void(const std::string&)> _print;
};

// Everything the calendar stands on: the awards offline, the module's root
// over the run's folder, the scene's windows. Members go in reverse: the
// windows before the root, the root before the services it points into.
class CalendarPage {
public:
    CalendarPage(const GalleryPageRun& run, bool offline)
        : _texts(run.Texts), _network(UnansweredRequests(!offline)), _awards(run.Assets, *_texts, !offline),
          _sender(std::make_shared<PrintingSender>(run.Printer())) {}
    ~CalendarPage() {
        // _windows is a plain pointer to a scene object that no member frees, and it is null until
        // Start has made the canvas. It is destroyed at once, while the controller the calendar
        // was opened with still exists.
        if (_windows) {
            Engine::Object::DestroyImmediate(_windows->gameObject());
        }
        // The controller was given a share of the awards manager, so the page lets go of it before
        // _awards takes down the routines that manager runs on.
        _root.reset();
    }
    CalendarPage(const CalendarPage&) = delete;
    CalendarPage& operator=(const CalendarPage&) = delete;

    // `shown`: "tutorial" leaves the first visit's tutorial to show; "cup"
    // opens the cup window of February over the calendar.
    void Start(const GalleryPageRun& run, int monthsBefore, bool offline, const std::string& shown) {
        DailyChallengeInitializationData data;
        data.Settings = DailyChallengeSettings::Read(run.Assets);
        // Replaces the value read from the assets: 3 reaches back from March 2024 to December
        // 2023, and 0 leaves March alone.
        data.Settings.MonthBeforeInstallDate = monthsBefore;
        data.SoundSettings = std::make_shared<Sound::SoundEngineSettingsDynamic>(
            std::vector<Sound::SoundModel>{}, std::vector<Sound::MusicPlaylist>{}, 127);
        data.AppStateSender = _sender;
        data.LocalizationController = _texts;
        data.JsonProvider = std::make_shared<Json::LibraryJsonProvider>();
        data.NotificationAdapter = std::make_shared<DailyChallengeNotificationAdapter>();
        data.VaneAppController = std::make_shared<Platform::NoVaneApp>();
        data.VaneAbController = std::make_shared<Platform::NoAbTests>();
        data.AwardsManager = _awards.Manager;
        data.Network = _network;
        // The endpoint is this machine itself, and the transport behind _network sends nothing in
        // any case.
        data.Endpoint = "http://127.0.0.1:9/";
        data.Device = MakeGalleryDevice();
        data.AppVersion = "0";
        // Module data and packs go under the run's own folder. _folder is the first member, so it
        // is destroyed after everything that uses these paths.
        data.ModuleFolder = _folder.Path / "module";
        data.PacksFolder = _folder.Path / "packs";
        data.Assets = run.Assets;
        // Gives the module the same answer about internet as _network and the awards have, so that
        // the three agree in the offline page.
        data.HasInternet = [offline] { return !offline; };
        data.DayColors = ThemeSettingsDaily::DayColors();
        // The controller is also passed a shared pointer to itself. `data` is moved from here and
        // must not be read afterwards.
        _root->Initialize(std::move(data), _root);
        // The page shows the calendar itself, past its first visit's tutorial.
        _root->DataController()->Data().IsTutorialShown = shown != "tutorial";
        // The progress is reported after Initialize, which hands the module this sender, and
        // before the calendar opens, so the window finds days 1 to 3 complete and day 4 at half.
        for (int day = 1; day <= 3; ++day) {
            _sender->OnLevelCompleted(Core::DateTime(2024, 3, day), 1.0f);
        }
        _sender->OnLevelProgressChanged(Core::DateTime(2024, 3, 4), 0.5f);

        DailyChallengeCalendarTemplate::Register();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        DailyChallengeCalendarTemplate::AddTo(*scene);
        _windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        // The game's message popup, as its menu scene has it: the error popups open on it.
        _windows->SetSettings({scene, Events::EventsSceneTemplates::RegisterAll()});
        _windows->Initialize(std::make_shared<Localization::LocalizationListener>(_texts));

        // Each handler keeps its own copy of the printer, since it is called after Start has
        // returned.
        const auto print = run.Printer();
        DailyChallengeCalendarWindowSettings settings;
        settings.TabBarButtons = {UiElements::TabBarButtonType::Main,
                                  UiElements::TabBarButtonType::DailyChallenge,
                                  UiElements::TabBarButtonType::Me};
        settings.OnTabBarClick = [print](UiElements::TabBarButtonType tab) {
            // Every tab other than Me and Main prints as "daily".
            print("tab " + std::string(tab == UiElements::TabBarButtonType::Me     ? "me"
                                       : tab == UiElements::TabBarButtonType::Main ? "main"
                                                                                   : "daily"));
        };
        settings.OnBackEscape = [print] { print("back"); };
        DailyChallengeCalendarOpener::OpenCalendar(*_windows, *_root, std::move(settings));
        // Opened after the calendar, so that the cup window lies over it.
        if (shown == "cup") {
            const DailyChallengeCupWindowSettings cup(
                Core::DateTime(2024, 2, 1), {Engine::Vector2{0.34f, 0.7f}, Engine::Vector2{0.66f, 0.88f}},
                [print] { print("cup hidden"); }, [print] { print("cup closed"); });
            static_cast<VaneUI::IWindowsManager&>(*_windows).Open<DailyChallengeCupWindow>(cup, true);
        }
    }

private:
    Corvane::Gallery::RunFolder _folder{"tallyrun-dc-gallery"};
    std::shared_ptr<Localization::LocalizationControllerBase> _texts;
    std::shared_ptr<Net::CNetwork> _network;
    OfflineGalleryAwards _awards;
    std::shared_ptr<PrintingSender> _sender;
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    VaneUI::WindowsManager* _windows = nullptr;
};

GalleryPageState BuildCalendarPage(const GalleryPageRun& run) {
    // The reviewed day: local time is the clock's.
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan());
    // Noon with a zero offset gives 10 March 2024 both in UTC and in local time, so the days from
    // the 11th on are locked. The clock is set before the page is built, because the calendar
    // depends on today's date.
    Core::CTime::SetUtcNow(Core::DateTime(2024, 3, 10, 12, 0, 0));
    const std::string& shown = run.Option("--dc-calendar");
    const bool offline = shown == "offline";
    auto page = std::make_shared<CalendarPage>(run, offline);
    // "tutorial" and "cup" differ from "months" only inside Start: all three run with internet and
    // three earlier months.
    page->Start(run, shown == "one-month" ? 0 : 3, offline, shown);
    return page;
}

} // namespace

void RegisterCalendarGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    Corvane::Gallery::GalleryPage page = Corvane::Gallery::MakeGalleryPage(
        "dc_calendar", BuildCalendarPage, "--headless --script tests/data/dc_calendar.script");
    // These values are compared as plain strings in BuildCalendarPage and Start, so a renamed
    // value has to change there too. "months" is not compared anywhere: it is what remains when no
    // other value matches.
    page.Options.push_back(
        {"--dc-calendar",
         "What the dc_calendar page shows: four months, one month only (no arrows) or offline (the cup's "
         "offline icon and toast), the first visit's tutorial, or the cup window of February",
         {"months", "one-month", "offline", "tutorial", "cup"},
         "months"});
    pages.Register(std::move(page));
}

} // namespace Corvane::Tallyrun::DailyChallenge::Gallery
