/*
 * Builds the settings debug page on a canvas of its own and connects it to objects that turn its
 * operations into lines of text. Page owns those objects and goes back to the caller as an opaque
 * handle, while the content uses the controller by reference. The content gets its services first,
 * then the controller, and is shown last.
 */
#include "app/debug/SettingsDebugGalleryPage.h"

#include "app/debug/SettingsDebugContent.h"
#include "app/debug/SettingsDebugController.h"
#include "app/debug/SettingsDebugTemplate.h"
#include "app/notifications/INotificationsAdapter.h"
#include "app/notifications/LocalNotificationsSettings.h"
#include "app/notifications/NotificationScheduler.h"
#include "base/EnumNames.h"
#include "base/Random.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "platform/ads/AdsManager.h"
#include "platform/bridge/WrapperContext.h"

namespace Corvane::Tallyrun {

namespace {

using Report = std::function<void(const std::string&)>;

// ShowPairs does not call the base, so no board's overlay is switched here. The balance name and
// the language steps are not virtual and still run the base class's code.
class PrintingController final : public SettingsDebugController {
public:
    PrintingController(Services services, Report report)
        : SettingsDebugController(std::move(services)), _report(std::move(report)) {}
    void ShowPairs(bool isOn) override { _report("debug ShowPairs " + std::to_string(isOn ? 1 : 0)); }
    void ForceAddPointsApply(std::int32_t points) override {
        _report("debug ForceAddPointsApply " + std::to_string(points));
    }
    void OnRunScreenCaster() override { _report("debug OnRunScreenCaster"); }
    void OnCrashButton() override { _report("debug OnCrashButton"); }
    void OnNonFatalButton() override { _report("debug OnNonFatalButton"); }
    void OnDebugAnrButton() override { _report("debug OnDebugAnrButton"); }
    void AutoSolver() override { _report("debug AutoSolver"); }
    void ForceGameOver() override { _report("debug ForceGameOver"); }
    void ForceGameOverModules() override { _report("debug ForceGameOverModules"); }
    void ForceSecondChance() override { _report("debug ForceSecondChance"); }
    void ShowRateUs() override { _report("debug ShowRateUs"); }
    void OnSimulateGameFinishes(int index) override {
        _report("debug OnSimulateGameFinishes " + std::to_string(index));
    }

private:
    Report _report;
};

// Prints what a device would post.
class PrintingScheduler final : public Notifications::INotificationsScheduler {
public:
    explicit PrintingScheduler(Report report) : _report(std::move(report)) {}
    void RequestAccess() override {}
    void CreateChannel(const Notifications::NotificationChannelData&) override {}
    void Clear() override {}
    // Reports the channel's name, the title key and the time. The second argument is ignored and
    // nothing is queued, so Clear has nothing to drop.
    void Schedule(const Notifications::NotificationData& data, bool) override {
        _report("scheduled " + std::string(Base::NameOf(data.channel)) + " " + data.titleKey + " at " +
                data.dateTime.ToString());
    }
    void FinishScheduling() override {}
    // This class does not raise the event, so RequestAccess brings a subscriber no answer.
    Base::Event<bool>& AccessResponse() override { return _access; }
    std::string UpdateLaunchNotification() override { return {}; }

private:
    Report _report;
    Base::Event<bool> _access;
};

// Members are destroyed in reverse order, so the subscription goes before the adapter whose raw
// pointer its listener holds.
struct Page {
    std::unique_ptr<PrintingController> Controller;
    std::shared_ptr<DailyChallenge::DailyChallengeNotificationAdapter> DailyChallenge;
    Base::Subscription DailyChallengeAnswer;
    std::shared_ptr<Platform::IAdsManager> Ads;
};

} // namespace

// An empty report is accepted here but throws std::bad_function_call at the first reported
// operation.
std::shared_ptr<void>
BuildSettingsDebugGalleryPage(std::shared_ptr<Localization::ILocalizationController> localization,
                              const std::filesystem::path& assets, Report report) {
    auto page = std::make_shared<Page>();
    page->Controller = std::make_unique<PrintingController>(
        SettingsDebugController::Services{nullptr, nullptr, std::move(localization)}, report);
    page->DailyChallenge = std::make_shared<DailyChallenge::DailyChallengeNotificationAdapter>();
    page->DailyChallengeAnswer =
        page->DailyChallenge->NotificationsRequest().Subscribe([adapter = page->DailyChallenge.get()] {
            adapter->AddNotifications({{1, "Today's challenge", "A new board waits", "", {}},
                                       {2, "Keep your streak", "One board a day", "", {}}});
        });
    // One adverts module a run: the rewarded page may have made it.
    page->Ads = Platform::WrapperContext::GetInstance<Platform::IAdsManager>();
    if (!page->Ads) {
        page->Ads = Platform::AdsManager::Create();
    }

    // Page keeps no handle to the canvas, so dropping the answer does not by itself take the page
    // down.
    Engine::GameObject* canvas = Engine::GameObject::Create("DebugCanvas", nullptr);
    canvas->AddComponent<Engine::Canvas>();
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes below are in units of a 375 by 667 screen: at 750 by 1334 the scale is 2, and a
    // 40-unit row takes 80 pixels.
    scaler->SetReferenceResolution({375, 667});
    canvas->AddComponent<Engine::GraphicRaycaster>();
    SettingsDebugContent* content = SettingsDebugTemplate::Build(canvas->transform());
    // The fixed seed gives the same sequence in each run. The generator is shared, so copies of
    // the picker below advance one sequence.
    auto random = std::make_shared<Base::Random>(1);
    SettingsDebugContent::Services services;
    services.LocalNotificationsProvider = Notifications::LocalNotificationsProviderScriptable::Read(
        assets / "settings" / "local_notifications.json",
        [random](std::int32_t count) { return random->Next(count); });
    // Each call makes a new scheduler with its own copy of the report callback.
    services.MakeScheduler = [report] { return std::make_shared<PrintingScheduler>(report); };
    services.DailyChallenge = page->DailyChallenge;
    services.Ads = page->Ads;
    content->SetServices(std::move(services));
    content->Subscribe(*page->Controller);
    content->OnShow();
    // The untyped pointer still destroys a Page, since its deleter is fixed when the pointer is
    // made.
    return page;
}

} // namespace Corvane::Tallyrun
