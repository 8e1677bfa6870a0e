/*
 * Connects the controls of the settings debug page to a controller and to a few services.
 * Subscribe attaches the listeners and keeps the controller's pointer, OnShow then fills the
 * controls from the controller's current state, and Unsubscribe, also run on destruction, undoes
 * the wiring. Most presses go straight to the controller, while the notification and mediation
 * buttons are handled here through the services. Both notification paths end in Schedule, which
 * gives the items their times.
 */
#include "app/debug/SettingsDebugContent.h"

#include "app/debug/DebugDropdown.h"
#include "app/debug/SettingsDebugController.h"
#include "app/notifications/INotificationsAdapter.h"
#include "app/notifications/NotificationData.h"
#include "core/api/ILocalizationController.h"
#include "core/runtime/CTime.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/InputField.h"
#include "platform/api/IAdsManager.h"
#include "records/user/DevelopProfileManager.h"
#include "ui/helpers/VaneButton.h"
#include "ui/helpers/VaneToggle.h"

#include <charconv>

namespace Corvane::Tallyrun {

namespace {

// A whole number, or 0 when the text is not one.
std::int32_t ParsePoints(const std::string& text) {
    // The whole text must be consumed: "12" gives 12 and "-5" gives -5, but "12a", " 7", "+5", an
    // empty text and a number too large for 32 bits all give 0.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

const std::vector<std::string>& SettingsDebugContent::SimulateGameFinishesOptions() {
    // Built once on the first call and kept for the program's life, so the returned reference
    // stays valid. Listeners receive a position in this list, not the number: index 4 is "10".
    static const std::vector<std::string> options{"1", "2", "3", "5", "10", "20", "30", "50", "75", "100"};
    return options;
}

SettingsDebugContent* SettingsDebugContent::Create(Engine::Transform*, bool) {
    return nullptr;
}

void SettingsDebugContent::DescribeCopy(Engine::CopyDescription<SettingsDebugContent>& d) {
    // The fields are listed one by one, so a control added to SettingsDebugMembers needs its own
    // line here. Member turns a pointer to a field of the private base into one of this class.
    d.Base<Engine::Behaviour>()
        .Reference(Member(&Members::BalanceName))
        .Reference(Member(&Members::RunScreenCaster))
        .Reference(Member(&Members::ShowPairs))
        .Reference(Member(&Members::RemoveDigits))
        .Reference(Member(&Members::RemoveLines))
        .Reference(Member(&Members::RemoveField))
        .Reference(Member(&Members::PrevLanguage))
        .Reference(Member(&Members::LanguageText))
        .Reference(Member(&Members::NextLanguage))
        .Reference(Member(&Members::DebugCrash))
        .Reference(Member(&Members::DebugNonFatal))
        .Reference(Member(&Members::DebugAnr))
        .Reference(Member(&Members::AutoSolver))
        .Reference(Member(&Members::ForceGameOver))
        .Reference(Member(&Members::ForceGameOverModules))
        .Reference(Member(&Members::ForceSecondChance))
        .Reference(Member(&Members::ForceAddPointsEdit))
        .Reference(Member(&Members::ForceAddPointsApply))
        .Reference(Member(&Members::ScheduleNotifications))
        .Reference(Member(&Members::ScheduleDcNotifications))
        .Reference(Member(&Members::ScheduleLiveopsNotifications))
        .Reference(Member(&Members::ShowRateUs))
        .Reference(Member(&Members::ShowMediationDebugger))
        .Reference(Member(&Members::SimulateGameFinishes));
}

void SettingsDebugContent::Awake() {
    if (SimulateGameFinishes) {
        SimulateGameFinishes->SetOptions(SimulateGameFinishesOptions());
    }
}

void SettingsDebugContent::Subscribe(SettingsDebugController& controller) {
    // Drops the earlier wiring first, so that subscribing again does not leave two listeners on a
    // button or one that still calls the previous controller.
    Unsubscribe();
    _controller = &controller;
    const auto button = [](UI::VaneButton* b, std::function<void()> action) {
        if (b) {
            b->Subscribe(std::move(action));
        }
    };
    SettingsDebugController* c = &controller;
    button(RunScreenCaster, [c] { c->OnRunScreenCaster(); });
    button(PrevLanguage, [c] { c->PrevLanguage(); });
    button(NextLanguage, [c] { c->NextLanguage(); });
    button(DebugCrash, [c] { c->OnCrashButton(); });
    button(DebugNonFatal, [c] { c->OnNonFatalButton(); });
    button(DebugAnr, [c] { c->OnDebugAnrButton(); });
    button(AutoSolver, [c] { c->AutoSolver(); });
    button(ForceGameOver, [c] { c->ForceGameOver(); });
    button(ForceGameOverModules, [c] { c->ForceGameOverModules(); });
    button(ForceSecondChance, [c] { c->ForceSecondChance(); });
    button(ShowRateUs, [c] { c->ShowRateUs(); });
    // The text is read at the moment of the press, so later edits count; without an edit field the
    // controller receives 0.
    button(ForceAddPointsApply, [this, c] {
        c->ForceAddPointsApply(ForceAddPointsEdit ? ParsePoints(ForceAddPointsEdit->text()) : 0);
    });
    button(ScheduleNotifications, [this] { OnScheduleNotifications(); });
    button(ScheduleDcNotifications, [this] { OnScheduleDcNotifications(); });
    // The live-ops reminders come with the events' own screens.
    button(ScheduleLiveopsNotifications, [] {});
    // Looks the service up on each press, so services set after Subscribe are used too.
    button(ShowMediationDebugger, [this] {
        if (_services.Ads) {
            _services.Ads->ShowMaxMediationDebugger();
        }
    });
    if (ShowPairs) {
        ShowPairs->Subscribe([c](bool isOn) { c->ShowPairs(isOn); });
    }
    // These three act as a group in which at most one stays on. Only switching on is handled:
    // turning the others off must not start another round through OnRemoveToggle.
    for (UI::VaneToggle* toggle : {RemoveDigits, RemoveLines, RemoveField}) {
        if (toggle) {
            toggle->Subscribe([this, toggle](bool isOn) {
                if (isOn) {
                    OnRemoveToggle(toggle);
                }
            });
        }
    }
    if (SimulateGameFinishes) {
        SimulateGameFinishes->SetOnValueChanged([c](int index) { c->OnSimulateGameFinishes(index); });
    }
    // Keeps the label right when the language changes by any route, not just through this page's
    // two buttons.
    _languageChanged =
        controller.LocalizationController().OnLanguageChange().Subscribe([this] { RefreshLanguage(); });
}

// Works without a prior Subscribe and can be repeated. The listeners hold raw pointers to the
// controller and this page, so a control wired in Subscribe must be released here as well.
// Clearing the controller turns OnShow and RefreshLanguage into no-ops.
void SettingsDebugContent::Unsubscribe() {
    for (UI::VaneButton* b : {RunScreenCaster, PrevLanguage, NextLanguage, DebugCrash, DebugNonFatal,
                              DebugAnr, AutoSolver, ForceGameOver, ForceGameOverModules, ForceSecondChance,
                              ShowRateUs, ForceAddPointsApply, ScheduleNotifications, ScheduleDcNotifications,
                              ScheduleLiveopsNotifications, ShowMediationDebugger}) {
        if (b) {
            b->UnsubscribeAll();
        }
    }
    for (UI::VaneToggle* toggle : {ShowPairs, RemoveDigits, RemoveLines, RemoveField}) {
        if (toggle) {
            toggle->Unsubscribe();
        }
    }
    if (SimulateGameFinishes) {
        SimulateGameFinishes->SetOnValueChanged({});
    }
    _languageChanged = {};
    _controller = nullptr;
}

// Needs Subscribe first; without a controller it leaves the controls as they are. The remove mode
// is a single value, so at most one of the three remove toggles starts on, and none does without a
// developer profile.
void SettingsDebugContent::OnShow() {
    if (!_controller) {
        return;
    }
    if (BalanceName) {
        BalanceName->SetText(_controller->BalanceName());
    }
    RefreshLanguage();
    const Data::DevelopProfileManager* dev = _controller->DevelopProfile();
    const auto mode = dev ? dev->RemoveMode() : Data::DebugRemoveMode::Disabled;
    if (ShowPairs) {
        ShowPairs->SetStartValue(_controller->PairsShown());
    }
    if (RemoveDigits) {
        RemoveDigits->SetStartValue(mode == Data::DebugRemoveMode::Cell);
    }
    if (RemoveLines) {
        RemoveLines->SetStartValue(mode == Data::DebugRemoveMode::Row);
    }
    if (RemoveField) {
        RemoveField->SetStartValue(mode == Data::DebugRemoveMode::Field);
    }
}

void SettingsDebugContent::RefreshLanguage() {
    if (LanguageText && _controller) {
        LanguageText->SetText("Language [" + _controller->LocalizationController().GetActual() + "]");
    }
}

void SettingsDebugContent::OnRemoveToggle(UI::VaneToggle* turnedOn) {
    for (UI::VaneToggle* other : {RemoveDigits, RemoveLines, RemoveField}) {
        if (other && other != turnedOn && other->State()) {
            other->SetState(false);
        }
    }
}

// Replaces each item's own time and priority, keeping the list's order: three items go out 10, 11
// and 12 seconds from now. FinishScheduling comes after the last item, and is also called for an
// empty list. Without a scheduler nothing happens.
void SettingsDebugContent::Schedule(std::vector<Notifications::NotificationData> items) {
    const auto scheduler = _services.MakeScheduler ? _services.MakeScheduler() : nullptr;
    if (!scheduler) {
        return;
    }
    Core::DateTime when = Core::CTime::Now() + Core::TimeSpan::FromSeconds(FirstNotificationSeconds);
    for (Notifications::NotificationData& item : items) {
        item.dateTime = when;
        item.priority = 0;
        scheduler->Schedule(item, true);
        when = when + Core::TimeSpan::FromSeconds(NotificationSpacingSeconds);
    }
    scheduler->FinishScheduling();
}

void SettingsDebugContent::OnScheduleNotifications() {
    if (!_services.LocalNotificationsProvider) {
        return;
    }
    std::vector<Notifications::NotificationData> items;
    // Takes each item by value because the localization flag is changed before it is queued. Items
    // whose channel is unspecified are left out.
    for (Notifications::NotificationData item : _services.LocalNotificationsProvider->GetNotifications()) {
        if (item.channel != Notifications::NotificationChannel::Unspecified) {
            item.requireLocalization = true;
            items.push_back(std::move(item));
        }
    }
    Schedule(std::move(items));
}

void SettingsDebugContent::OnScheduleDcNotifications() {
    if (!_services.DailyChallenge) {
        return;
    }
    // The answer may come after the page is gone, so the callback checks its handle before it
    // touches any member. The empty time passed for each item is only a placeholder, which
    // Schedule overwrites.
    _services.DailyChallenge->RequestNotifications(
        [this, alive = Engine::Handle<SettingsDebugContent>(this)](
            const std::vector<DailyChallenge::NotificationData>& answer) {
            if (!alive.Get()) {
                return;
            }
            std::vector<Notifications::NotificationData> items;
            for (const DailyChallenge::NotificationData& n : answer) {
                items.emplace_back(Core::DateTime(), n.Title, n.Body,
                                   Notifications::NotificationChannel::DailyChallenges, false, 0);
            }
            Schedule(std::move(items));
        });
}

} // namespace Corvane::Tallyrun
