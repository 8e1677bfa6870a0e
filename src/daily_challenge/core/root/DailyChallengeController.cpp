/*
 * Builds the module's controllers from the data the game hands over, binds them in the service map
 * and connects their events, then answers queries by forwarding to them. Initialize does this
 * once, in a fixed order; public methods that need the controllers do nothing or return a neutral
 * value until its flag is set. From then on level reports flow from the app state sender into the
 * data controller, whose events flow back out to the sender. Update turns a change of date into an
 * event. The static cleanup functions work on files alone and need no instance.
 */
#include "daily_challenge/core/root/DailyChallengeController.h"

#include "awards/manager/AwardsManager.h"
#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "core/api/ILocalizationController.h"
#include "core/json/IJsonProvider.h"
#include "core/runtime/CTime.h"
#include "daily_challenge/backend/DailyChallengeBackendApi.h"
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/content/cache/DailyChallengeResourcesProvider.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeCalendarDataController.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DailyChallengeDataProvider.h"
#include "daily_challenge/core/DailyChallengeNotificationController.h"
#include "daily_challenge/core/DailyChallengeSyncController.h"
#include "daily_challenge/core/Logs.h"
#include "daily_challenge/core/root/DailyChallengeAwardsManager.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeCupsProvider.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "engine/Screen.h"

#include <exception>
#include <system_error>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

namespace fs = std::filesystem;

constexpr const char* ResourcesManagerDataName = "ResourcesManagerData";
constexpr const char* CacheManagerDataName = "CacheManagerData";

template <typename T> void Require(const std::shared_ptr<T>& service, const char* name) {
    if (!service) {
        throw Base::ArgumentNullException(name, std::string("DailyChallengeInitializationData: ") + name +
                                                    " is missing");
    }
}

// Path and error type travel in one text joined by "::", so a path "packs/12" with "IOException"
// is sent as "packs/12::IOException".
void ReportDeleteFailure(const std::string& path, const std::string& errorType) {
    DailyChallengeAnalytics::Error(ErrorType::os, ErrorCode::DeleteFile, path + "::" + errorType);
}

} // namespace

DailyChallengeController::DailyChallengeController() : _today(Core::CTime::Now().Date()) {}

DailyChallengeController::~DailyChallengeController() {
    // Subscriptions go first: they point into the controllers below.
    _subscriptions.clear();
}

// All checks come before the first change of state, so a missing service or a repeated call leaves
// the root as it was. A repeated call is recognised by _dataController, which CreateControllers
// fills.
void DailyChallengeController::Initialize(DailyChallengeInitializationData data,
                                          std::shared_ptr<DailyChallengeController> self) {
    Require(data.SoundSettings, "SoundSettings");
    Require(data.AppStateSender, "AppStateSender");
    Require(data.LocalizationController, "LocalizationController");
    Require(data.JsonProvider, "JsonProvider");
    Require(data.NotificationAdapter, "NotificationAdapter");
    Require(data.VaneAppController, "VaneAppController");
    Require(data.VaneAbController, "VaneAbController");
    Require(data.AwardsManager, "AwardsManager");
    Require(data.Network, "Network");
    Require(data.Device, "Device");
    Require(self, "self");
    if (_dataController) {
        throw Base::InvalidOperationException("DailyChallengeController: Initialize was called already");
    }
    // From here on only _data may be read: the parameter has been moved from, and the controllers
    // are given references into what _data holds.
    _data = std::move(data);
    // Bound ahead of the other services, so it can already be found in the map while
    // CreateControllers runs. If another root has filled the map, this throws before any
    // controller is built.
    DailyChallengeContext::Bind<Json::IJsonProvider>(_data.JsonProvider);
    CreateControllers();
    // The constructor may have run on an earlier day. Reading the date again keeps the first
    // Update from reporting a change that the new controllers never lived through.
    _today = Core::CTime::Now().Date();
    BindServices(std::move(self));
    _calendar->Initialize(*_dataController);
    _resourceManager->Initialize();
    _cups->Initialize();
    _sound->Initialize();
    // Connected after the controllers' own Initialize calls, so events raised during those calls
    // do not reach the handlers below.
    Subscribe();
    // Set before the callback runs, so that the game can already query the root from inside it.
    _isInitialized = true;
    if (_data.InitializedCallback) {
        _data.InitializedCallback();
    }
}

// The order matters: the constructors take references to controllers made earlier, so each one
// must exist before it is dereferenced here. The members are declared in the same order, which
// makes the root let go of them in reverse, users before what they use.
void DailyChallengeController::CreateControllers() {
    _provider = _data.ModuleFolder.empty() ? std::make_unique<DailyChallengeDataProvider>()
                                           : std::make_unique<DailyChallengeDataProvider>(_data.ModuleFolder);
    _dataController = std::make_shared<DailyChallengeDataController>(_data.Settings, *_provider);
    // Initialised at once, not with the others in Initialize, so that the controllers built from
    // it below receive one that is ready.
    _dataController->Initialize();
    _calendar = std::make_shared<DailyChallengeCalendarDataController>(CultureWeek::FirstDayOfWeek(),
                                                                       _data.DayColors);
    _cacheManager = std::make_shared<DailyChallengeCacheManager>(
        *_dataController,
        _data.PacksFolder.empty() ? DailyChallengeCacheManager::DefaultFolder() : _data.PacksFolder);
    _resourcesProvider = std::make_shared<DailyChallengeResourcesProvider>(*_dataController, *_cacheManager);
    _backend = std::make_unique<DailyChallengeBackendApi>(DailyChallengeBackendApi::Services{
        _data.Settings, *_data.Network, *_data.VaneAppController, *_data.VaneAbController, *_data.Device});
    // Without a HasInternet function the manager is told that there is always a connection. The
    // last argument is the address of an event owned by VaneAppController, which _data keeps
    // alive.
    _resourceManager =
        std::make_shared<DailyChallengeResourceManager>(DailyChallengeResourceManager::Services{
            _data.Settings, *_dataController, *_cacheManager, *_backend, _data.Endpoint, _data.AppVersion,
            _data.LocalContent, _data.Assets, _data.HasInternet ? _data.HasInternet : [] { return true; },
            &_data.VaneAppController->SessionStateChanged()});
    _cups = std::make_unique<DailyChallengeAwardsManager>(*_data.AwardsManager, *_dataController,
                                                          *_resourceManager);
    // The last argument is true only for an endpoint that is both set and not empty; a missing one
    // and "" both count as no content server.
    _cupsProvider = std::make_shared<DailyChallengeCupsProvider>(*_dataController, *_resourceManager,
                                                                 *_data.AwardsManager, _data.CupWithoutServer,
                                                                 _data.Endpoint && !_data.Endpoint->empty());
    _sound =
        std::make_shared<DailyChallengeSoundController>(_data.SoundSettings, _data.Settings.ClickSoundId);
    _notifications = std::make_shared<DailyChallengeNotificationController>(*_data.NotificationAdapter,
                                                                            *_data.LocalizationController);
    _sync = std::make_unique<DailyChallengeSyncController>(*_dataController);
}

// The handlers capture this and reach the controllers through it, so every subscription is kept in
// _subscriptions, which the destructor empties first.
void DailyChallengeController::Subscribe() {
    auto& sender = *_data.AppStateSender;
    _subscriptions.push_back(_dataController->CompletedMonth().Subscribe(
        [this](const Core::DateTime& date) { _data.AppStateSender->OnCompletedMonth(date); }));
    _subscriptions.push_back(_dataController->ProgressChanged().Subscribe(
        [this](const DailyChallengeMonthDataModel&, const Core::DateTime& date) {
            OnMonthProgressChanged(date);
        }));
    _subscriptions.push_back(
        _resourcesProvider->FileInvalidated().Subscribe([this] { _resourceManager->OnFileInvalidated(); }));
    // Only the date, progress and source come with the event. The completed days, user level and
    // level id are read when it fires, so the report shows the state at the start of the level.
    _subscriptions.push_back(sender.LevelStarted().Subscribe(
        [this](const Core::DateTime& date, float progress, PlayClickSource source) {
            CalendarPlayReport report;
            report.Date = date;
            report.Progress = progress;
            report.CompletedDays = _dataController->GetCompletedDaysForMonth(date);
            report.UserLevel = _data.AppStateSender->UserLevel();
            report.LevelId = _data.AppStateSender->LevelId();
            report.Source = source;
            DailyChallengeAnalytics::CalendarPlay(report, ".");
        }));
    // The progress a failed level carries is not stored by this handler.
    _subscriptions.push_back(sender.LevelFailed().Subscribe([](const Core::DateTime&, float) {}));
    // Progress during a level and at its end is stored the same way, so one handler serves both
    // events.
    auto store = [this](const Core::DateTime& date, float progress) {
        _dataController->UpdateProgressForDay(date, progress);
    };
    _subscriptions.push_back(sender.LevelProgressChanged().Subscribe(store));
    _subscriptions.push_back(sender.LevelComplete().Subscribe(store));
    _subscriptions.push_back(_data.NotificationAdapter->NotificationsRequest().Subscribe(
        [this] { _notifications->OnNotificationRequest(); }));
    _subscriptions.push_back(_resourceManager->ContentUpdated().Subscribe([this] { _onContentUpdated(); }));
    _subscriptions.push_back(
        _data.AwardsManager->OnShowChallengesAwardsRetry().Subscribe([this] { OnCupRetry(); }));
    // The root listens to its own event, so the calendar learns of a new day by the same route as
    // outside listeners.
    _subscriptions.push_back(_onDateChanged.Subscribe([this] { _calendar->OnDateChanged(); }));
}

void DailyChallengeController::OnMonthProgressChanged(const Core::DateTime& date) {
    // The month record is read afresh: the reference the event carries may
    // be one the data controller has replaced since.
    const DailyChallengeMonthDataModel& month = _dataController->GetProgressForMonth(date);
    // The whole length of the month is passed, not the days up to today: a month record with 30
    // entries in Days passes 30.
    const int completed =
        DailyChallengeAwardsManager::CompletedDays(month, static_cast<std::int32_t>(month.Days.size()));
    _data.AppStateSender->OnMonthProgressChanged(date, completed);
}

// A retry for the cups downloads content only when there is no backend response or it holds no
// content. With content present there is nothing to fetch here.
void DailyChallengeController::OnCupRetry() {
    if (!_isInitialized) {
        return;
    }
    const auto& response = _dataController->BackendData().Response;
    if (!response || response->Content.empty()) {
        _resourceManager->DownloadContent();
    }
}

void DailyChallengeController::Update() {
    const Core::DateTime today = Core::CTime::Now().Date();
    // Any difference counts, so a clock set back raises the event as well, and a jump from the 3rd
    // to the 6th raises it once. The new date is stored before the event, so a handler that calls
    // Update does not raise it again.
    if (today != _today) {
        _today = today;
        _onDateChanged();
    }
}

// Describes the pack of the calendar's opening month. The custom setting is tested first and so
// answers local even before Initialize; the later checks need the controllers.
LoadingState DailyChallengeController::GetPackLoadingState() const {
    using S = LoadingState;
    if (_data.Settings.UseCustomCvr) {
        return S::local;
    }
    if (!_isInitialized) {
        return S::error;
    }
    const int index = _calendar->OpeningMonthIndex();
    const auto& months = _calendar->GetMonthsData();
    // The index may be out of range, for example when there are no months at all. With 12 months,
    // 0 to 11 pass and -1 or 12 give error; the negative test also protects the cast to an
    // unsigned index below.
    if (index < 0 || index >= static_cast<int>(months.size())) {
        return S::error;
    }
    const auto file = _dataController->GetFileByDate(months[static_cast<std::size_t>(index)].MonthDate);
    if (!file) {
        return S::error;
    }
    // A file that is listed but not yet complete in the cache counts as loading; error is kept for
    // a month with no file listed.
    return _cacheManager->IsFileAndDataExists(&*file) ? S::ready : S::loading;
}

float DailyChallengeController::GetProgressForDay(const Core::DateTime& date) const {
    return _isInitialized ? _dataController->GetProgressForDay(date) : 0.0f;
}

bool DailyChallengeController::IsAvailableDaysInCurrentMonth() const {
    if (!_isInitialized) {
        return false;
    }
    // The clock is read here instead of using _today, so the answer is right even between midnight
    // and the next Update.
    const Core::DateTime today = Core::CTime::Now().Date();
    // Days still to come are left out: on the 5th only days 1 to 5 are looked at, and the first
    // incomplete one ends the search with true.
    for (int day = 1; day <= today.Day(); ++day) {
        if (!Constants::IsComplete(
                _dataController->GetProgressForDay(Core::DateTime(today.Year(), today.Month(), day)))) {
            return true;
        }
    }
    return false;
}

int DailyChallengeController::GetCompletedDaysForMonth(const Core::DateTime& date) const {
    return _isInitialized ? _dataController->GetCompletedDaysForMonth(date) : 0;
}

std::vector<Core::DateTime> DailyChallengeController::GetCompletedMonthsDates() const {
    return _isInitialized ? _dataController->GetCompletedMonthsDates() : std::vector<Core::DateTime>{};
}

std::vector<std::pair<Core::DateTime, int>> DailyChallengeController::GetAllAvailableMonthsDates() const {
    return _isInitialized ? _dataController->GetAllMonthProgress()
                          : std::vector<std::pair<Core::DateTime, int>>{};
}

int DailyChallengeController::GetAvailableDays() const {
    return _isInitialized ? _dataController->GetAvailableDays() : 0;
}

// Nothing in this class sets LastRequestedLevelDate, so whoever requests a level must store its
// date there first. The progress saved for that day goes with the request.
void DailyChallengeController::RestartLevelFromLoseScreen() {
    if (_isInitialized) {
        _data.AppStateSender->RequestLevelStart(LastRequestedLevelDate,
                                                _dataController->GetProgressForDay(LastRequestedLevelDate),
                                                PlayClickSource::lose_screen, _data.Settings.UseCustomCvr);
    }
}

void DailyChallengeController::ForceUpdateContentForMonth(const Core::DateTime& date) {
    if (_isInitialized) {
        _resourceManager->ForceUpdateContentForMonth(date);
    }
}

void DailyChallengeController::DisableAutorotation() const {
    if (_isInitialized && _data.EnabledAutorotation) {
        // Setting the current orientation as a fixed one holds the screen as it is now.
        Engine::Screen::SetOrientation(Engine::Screen::orientation());
    }
}

void DailyChallengeController::EnableAutorotation() const {
    if (_isInitialized && _data.EnabledAutorotation) {
        // Goes back to automatic rotation, whatever orientation setting was in force before
        // DisableAutorotation.
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
    }
}

// The error_code overloads report failures without throwing, so one stubborn file does not stop
// the caller's loop. A path that is absent or cannot be examined is passed over silently.
void DailyChallengeController::TryToRemoveFile(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return;
    }
    // A false result without an error means the file vanished after the check above, which is as
    // good as deleted. Only a real error is logged and reported.
    if (!fs::remove(path, error) && error) {
        Logs::LogE("DailyChallengeController", "cannot delete " + path.string() + ": " + error.message());
        ReportDeleteFailure(path.string(), "IOException");
    }
}

void DailyChallengeController::ClearCacheManagerData(const fs::path& moduleFolder,
                                                     const fs::path& packsFolder) {
    try {
        const DailyChallengeDataProvider provider(moduleFolder);
        // Read before the deletions below, since this record is the only list of the packs to
        // remove.
        const auto record = provider.GetCacheManagerData();
        TryToRemoveFile(moduleFolder / ResourcesManagerDataName);
        TryToRemoveFile(moduleFolder / CacheManagerDataName);
        // With no record the pack names are unknown, so the packs folder is left alone.
        if (!record) {
            return;
        }
        for (const auto& [fileId, file] : record->CachedFiles) {
            // A pack's file name is its id in decimal with no extension: id 42 is the file "42" in
            // the packs folder.
            TryToRemoveFile(packsFolder / std::to_string(fileId));
        }
    } catch (const std::exception& e) {
        // The failure belongs to no single file, so the path is empty and the text starts with
        // "::". typeid on the reference gives the type actually thrown, not std::exception.
        ReportDeleteFailure("", Base::TypeName(typeid(e)));
    }
}

// The provider is built only to learn the default module folder; the other overload makes its own
// to read the record.
void DailyChallengeController::ClearCacheManagerData() {
    const DailyChallengeDataProvider provider;
    ClearCacheManagerData(provider.CachePath(), DailyChallengeCacheManager::DefaultFolder());
}

} // namespace Corvane::Tallyrun::DailyChallenge
