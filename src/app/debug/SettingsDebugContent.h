#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class InputField;
class TextComponent;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::Platform {
class IAdsManager;
}
namespace Corvane::Tallyrun::DailyChallenge {
class DailyChallengeNotificationAdapter;
}
namespace Corvane::Tallyrun::Notifications {
class ILocalNotificationsProvider;
class INotificationsScheduler;
struct NotificationData;
} // namespace Corvane::Tallyrun::Notifications
namespace Corvane::Tallyrun::UI {
class VaneButton;
class VaneToggle;
} // namespace Corvane::Tallyrun::UI

namespace Corvane::Tallyrun {

class DebugDropdown;
class SettingsDebugController;

// The controls of the settings debug page; any may be null.
struct SettingsDebugMembers {
    Engine::TextComponent* BalanceName = nullptr;
    UI::VaneButton* RunScreenCaster = nullptr;
    UI::VaneToggle* ShowPairs = nullptr;
    UI::VaneToggle* RemoveDigits = nullptr;
    UI::VaneToggle* RemoveLines = nullptr;
    UI::VaneToggle* RemoveField = nullptr;
    UI::VaneButton* PrevLanguage = nullptr;
    Engine::TextComponent* LanguageText = nullptr;
    UI::VaneButton* NextLanguage = nullptr;
    UI::VaneButton* DebugCrash = nullptr;
    UI::VaneButton* DebugNonFatal = nullptr;
    UI::VaneButton* DebugAnr = nullptr;
    UI::VaneButton* AutoSolver = nullptr;
    UI::VaneButton* ForceGameOver = nullptr;
    UI::VaneButton* ForceGameOverModules = nullptr;
    UI::VaneButton* ForceSecondChance = nullptr;
    Engine::InputField* ForceAddPointsEdit = nullptr;
    UI::VaneButton* ForceAddPointsApply = nullptr;
    UI::VaneButton* ScheduleNotifications = nullptr;
    UI::VaneButton* ScheduleDcNotifications = nullptr;
    UI::VaneButton* ScheduleLiveopsNotifications = nullptr;
    UI::VaneButton* ShowRateUs = nullptr;
    UI::VaneButton* ShowMediationDebugger = nullptr;
    DebugDropdown* SimulateGameFinishes = nullptr;
};

// The settings debug page: developer controls for the settings window.
// Nothing in the game makes it (Create answers none); a host builds it from
// the "SettingsDebugContent" template and connects a controller. Its
// controls are live between Subscribe and Unsubscribe. Main thread only.
class SettingsDebugContent final : public Engine::Behaviour, private SettingsDebugMembers {
public:
    using Members = SettingsDebugMembers;
    // What the notification buttons and the mediation debugger reach; any
    // may be empty, and its buttons then do nothing.
    struct Services {
        // A new scheduler for each press.
        std::function<std::shared_ptr<Notifications::INotificationsScheduler>()> MakeScheduler;
        std::shared_ptr<Notifications::ILocalNotificationsProvider> LocalNotificationsProvider;
        std::shared_ptr<DailyChallenge::DailyChallengeNotificationAdapter> DailyChallenge;
        std::shared_ptr<Platform::IAdsManager> Ads;
    };
    // The drop-down's options.
    static const std::vector<std::string>& SimulateGameFinishesOptions();
    // Seconds from now to the first scheduled notification, and between two.
    static constexpr int FirstNotificationSeconds = 10;
    static constexpr int NotificationSpacingSeconds = 1;

    static SettingsDebugContent* Create(Engine::Transform* parent, bool scrollable);
    // A copy keeps every control, pointing into the copy; its services stay
    // empty.
    static void DescribeCopy(Engine::CopyDescription<SettingsDebugContent>& d);

    void SetMembers(const Members& members) { static_cast<Members&>(*this) = members; }
    const Members& Parts() const { return *this; }
    void SetServices(Services services) { _services = std::move(services); }

    // Fills the drop-down's options.
    void Awake() override;
    // `controller` must outlive the subscription.
    void Subscribe(SettingsDebugController& controller);
    void Unsubscribe();
    void OnShow();
    void OnDestroy() override { Unsubscribe(); }

private:
    template <typename O> static O* SettingsDebugContent::*Member(O* Members::*member) {
        return static_cast<O * SettingsDebugContent::*>(member);
    }
    void RefreshLanguage();
    void OnRemoveToggle(UI::VaneToggle* turnedOn);
    void OnScheduleNotifications();
    void OnScheduleDcNotifications();
    void Schedule(std::vector<Notifications::NotificationData> items);

    Services _services;
    SettingsDebugController* _controller = nullptr;
    Base::Subscription _languageChanged;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun
