/*
 * Connects the settings, sub-settings and about windows to the services bound by the scene.
 * OnSubscribe wires the buttons, the back key and the service events, OnShow brings entries and
 * texts up to date before the base class shows the window, and OnUnsubscribe releases the back key
 * and the subscriptions. The settings window keeps the services for its whole life and cannot
 * exist without them; the other two look them up when needed and cope with none. Unread counts
 * reach the view along one path, OnUnreadMessagesCount, whether they were pushed by the support
 * desk or read on show.
 */
#include "menus/windows/SettingsWindowController.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "core/api/IVaneAppController.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/me/MePageServices.h"
#include "menus/me/MeSettingsWindowContent.h"
#include "menus/windows/AboutContent.h"
#include "menus/windows/SettingsServices.h"
#include "menus/windows/SettingsTransitions.h"
#include "platform/api/IVaneZendesk.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Menus {

namespace {

// Skips a missing button and one whose object is inactive, so a button's visibility has to be
// settled before it is hooked.
void Hook(UI::VaneButton* button, std::function<void()> action) {
    if (button && button->gameObject()->activeSelf())
        button->Subscribe(std::move(action));
}

void SetShown(UI::VaneButton* button, bool shown) {
    if (button)
        button->gameObject()->SetActive(shown);
}

void ClickSound(const SettingsServices& services) {
    if (services.PlayClickSound)
        services.PlayClickSound();
}

void TellIfUnavailable(const SettingsServices& services) {
    if (services.ShowScreenUnavailable)
        services.ShowScreenUnavailable();
}

} // namespace

// ---- settings ----

SettingsWindowController::SettingsWindowController() : _services(SettingsServices::Find()) {
    // Failing here lets the other methods use _services without a null check; its individual
    // members may still be empty.
    if (!_services)
        throw Base::InvalidOperationException("The settings' services are not bound.");
}

void SettingsWindowController::Open(const SettingsWindowSettings& settings) {
    // Kept as a copy, because the button handlers read the callbacks in it long after this call.
    _settings = settings;
    if (_services->App)
        _services->App->AppSettingsPressed();
}

void SettingsWindowController::OnSubscribe() {
    SettingsWindowView* view = View();
    if (!view)
        return;
    const SettingsServices& s = *_services;
    Hook(view->SubSettingsButton.Get(),
         [this] { Manager()->Open<SubSettingsWindowController>(SettingsTransitions::Forward(), false); });
    // Handlers that need nothing but the services capture the shared pointer instead of the
    // controller, so they keep the services alive themselves.
    Hook(view->HelpButton.Get(), [services = _services] {
        if (services->SupportDesk)
            services->SupportDesk->ShowHelpCenter(0);
        if (services->Analytics)
            services->Analytics->SendSettingHelpButtonClicked();
        TellIfUnavailable(*services);
    });
    Hook(view->MyTicketsButton.Get(), [services = _services] {
        if (services->SupportDesk)
            services->SupportDesk->ShowUserTickets(0);
        if (services->Analytics)
            services->Analytics->SendSettingHelpButtonClicked();
        TellIfUnavailable(*services);
    });
    Hook(view->MiniGameButton.Get(), [services = _services] {
        if (services->Analytics)
            services->Analytics->SendSettingMiniGameButtonClicked();
        if (services->StartMiniGame)
            services->StartMiniGame();
    });
    Hook(view->AboutGameButton.Get(), [this] {
        if (_services->App)
            _services->App->AppSettingsAboutPressed();
        Manager()->Open<AboutWindowController>(SettingsTransitions::Forward(), false);
    });
    Hook(view->PrivacyPreferencesButton.Get(), [services = _services] {
        if (services->App)
            services->App->ShowPrivacyPreferences();
        if (services->Analytics)
            services->Analytics->SendSettingHelpButtonClicked();
        TellIfUnavailable(*services);
    });
    Hook(view->PrivacyRightsButton.Get(), [services = _services] {
        if (services->App)
            services->App->ShowPrivacyRights();
        if (services->Analytics)
            services->Analytics->SendSettingHelpButtonClicked();
        TellIfUnavailable(*services);
    });
    Hook(view->HowToButton.Get(), [this] { HowToPlay(); });
    // Shown or hidden before the hook below, which passes over an inactive button.
    SetShown(view->DeveloperButton.Get(), static_cast<bool>(_settings.OpenDeveloperPage));
    Hook(view->DeveloperButton.Get(), [this] {
        if (_settings.OpenDeveloperPage)
            _settings.OpenDeveloperPage();
    });
    Hook(view->DoneButton.Get(), [this] { OnDoneButton(); });
    // The back key does the same as Done. It belongs to the windows manager, not to this window,
    // so OnUnsubscribe has to clear it.
    Manager()->SetOnEscape([this] { OnDoneButton(); });
    if (s.SupportDesk) {
        // The count can come from any thread, so it is queued for the main thread before the view
        // is touched. By the time the queued call runs, the controller may have been destroyed;
        // the weak token then no longer locks and the call does nothing.
        _unreadCount = s.SupportDesk->UpdateMessagesCount().Subscribe(
            [this, alive = std::weak_ptr<int>(_alive)](std::int32_t count) {
                Core::GamehostMainThreadDispatcher::EnqueueStatic([this, alive, count] {
                    if (alive.lock())
                        OnUnreadMessagesCount(count);
                });
            });
    }
    if (s.App) {
        // The app's request for support opens the help centre, as the help button does. The desk
        // is captured directly, so this handler does not depend on the controller.
        _contactSupport = s.App->ContactSupport().Subscribe([desk = s.SupportDesk] {
            if (desk)
                desk->ShowHelpCenter(0);
        });
        // Away from the app the player may have written to support or
        // changed the privacy choices.
        _focus = s.App->GamehostFocusChanged().Subscribe([this](bool hasFocus) {
            // Losing the focus needs no work; just the return refreshes the entries.
            if (hasFocus)
                OnFocusReturned();
        });
    }
}

void SettingsWindowController::OnFocusReturned() {
    SettingsWindowView* view = View();
    if (!view)
        return;
    const SettingsServices& s = *_services;
    SetShown(view->MyTicketsButton.Get(), s.HasReceivedZendeskMessages && s.HasReceivedZendeskMessages());
    UpdatePrivacyButtons();
}

void SettingsWindowController::OnUnsubscribe() {
    Manager()->SetOnEscape(nullptr);
    // Assigning empty subscriptions ends the old ones. A count already queued on the main thread
    // can still arrive afterwards, as the token it checks goes with the controller, not here.
    _unreadCount = {};
    _contactSupport = {};
    _focus = {};
}

void SettingsWindowController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    if (SettingsWindowView* view = View()) {
        const SettingsServices& s = *_services;
        // Asks for a fresh count, which arrives through the subscription; until then the last
        // known count is used below.
        if (s.SupportDesk)
            s.SupportDesk->RequestUnreadMessagesCount();
        SetShown(view->MyTicketsButton.Get(), s.HasReceivedZendeskMessages && s.HasReceivedZendeskMessages());
        // Comes after the tickets entry is set from the stored flag. With 3 unread messages and no
        // reply noted yet, the line above hides the entry and this call shows it again.
        OnUnreadMessagesCount(s.SupportDesk ? s.SupportDesk->MessagesCount() : 0);
        // These two entries exist only as far as the scene supplied an action for them.
        SetShown(view->HowToButton.Get(), static_cast<bool>(s.OpenHowToPlay));
        SetShown(view->MiniGameButton.Get(), static_cast<bool>(s.StartMiniGame));
        UpdatePrivacyButtons();
    }
    // The base call comes last, so the window appears with its entries already right. It takes
    // over onComplete, which must not be used after this.
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void SettingsWindowController::OnUnreadMessagesCount(std::int32_t count) {
    SettingsWindowView* view = View();
    if (!view)
        return;
    const SettingsServices& s = *_services;
    // Marks the first reply once. A count of 2 with the flag unset stores the flag and shows the
    // entry; a later count of 2 finds the flag set and skips this, and a count of 0 never sets it.
    // Without a way to read the flag the whole step is left out.
    if (count > 0 && s.HasReceivedZendeskMessages && !s.HasReceivedZendeskMessages()) {
        if (s.SetReceivedZendeskMessages)
            s.SetReceivedZendeskMessages();
        SetShown(view->MyTicketsButton.Get(), true);
    }
    // Runs for a count of 0 too, so the view also hears when the messages have been read.
    view->SetZendeskUnreadMessageCount(count);
}

void SettingsWindowController::UpdatePrivacyButtons() {
    SettingsWindowView* view = View();
    if (!view)
        return;
    // Without an app controller the region is unknown, and the general privacy wording is used.
    const bool doNotSell = _services->App && _services->App->GetRegion() == Platform::VaneRegion::US_CA;
    view->SetPrivacyPreferencesKey(doNotSell ? "common_do_not_sell" : "common_privacy_preferences");
}

void SettingsWindowController::HowToPlay() {
    // The entry is hidden when this action is empty, but the call is still guarded, since calling
    // an empty function would throw.
    if (!_services->OpenHowToPlay)
        return;
    // The running game hears of the tutorial before its scene goes.
    _services->OpenHowToPlay(_settings.RestartTutorialInGame);
}

void SettingsWindowController::OnDoneButton() {
    Manager()->Back(SettingsTransitions::Done());
}

// ---- sub-settings ----

void SubSettingsWindowController::OnSubscribe() {
    SubSettingsWindowView* view = View();
    if (!view)
        return;
    // The content wires its own switches; this controller adds just the navigation around it.
    if (view->Content)
        view->Content->OnSubscribe();
    // One handler serves both the back button and the back key. It looks the services up at each
    // press, so it still navigates, without a sound, when none are bound.
    const auto back = [this] {
        if (const auto services = SettingsServices::Find())
            ClickSound(*services);
        Manager()->Back(SettingsTransitions::Back());
    };
    Hook(view->BackButton.Get(), back);
    // Done passes over the settings window, while back returns to it.
    Hook(view->DoneButton.Get(), [this] { SettingsTransitions::BackToMenuOrGame(*Manager()); });
    Manager()->SetOnEscape(back);
}

void SubSettingsWindowController::OnUnsubscribe() {
    // The handler captures this controller, so the manager must not keep it after the window is
    // unsubscribed.
    Manager()->SetOnEscape(nullptr);
}

// ---- about ----

void AboutWindowController::OnSubscribe() {
    AboutWindowView* view = View();
    if (!view)
        return;
    // The same back behaviour as in the sub-settings: the click sound if there is one, then the
    // sideways move to the settings.
    const auto back = [this] {
        if (const auto services = SettingsServices::Find())
            ClickSound(*services);
        Manager()->Back(SettingsTransitions::Back());
    };
    Hook(view->BackButton.Get(), back);
    Manager()->SetOnEscape(back);
    if (view->Links) {
        const auto services = SettingsServices::Find();
        // The conditional makes a temporary shared pointer, and binding it to a const reference
        // keeps it alive to the end of this block.
        const auto& pages = services ? services->Pages : nullptr;
        // Each argument falls back separately: with no services bound, the links get an empty set
        // and neither analytics nor sound.
        view->Links->Subscribe(pages ? pages->Links : AboutLinks{}, services ? services->Analytics : nullptr,
                               services ? services->PlayClickSound : nullptr);
    }
}

void AboutWindowController::OnUnsubscribe() {
    Manager()->SetOnEscape(nullptr);
}

void AboutWindowController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    if (AboutWindowView* view = View(); view && view->VersionText) {
        const auto found = SettingsServices::Find();
        // Stands in when nothing is bound: its version is empty, and its default localization lets
        // the calls below go through without a null check.
        const SettingsServices none;
        const SettingsServices& services = found ? *found : none;
        const std::string format = services.Localization->GetValueByKey(VersionKey);
        // The version goes into the text first and the result is shaped afterwards, so the shaping
        // sees the complete line.
        view->VersionText->SetText(UI::StringExtensions::FixArabic(
            *services.Localization, Base::Format(format, services.Version), false));
    }
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

} // namespace Corvane::Tallyrun::Menus
