#pragma once

#include "base/Subscription.h"
#include "menus/api/SettingsWindowSettings.h"
#include "menus/windows/SettingsWindowViews.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>

namespace Corvane::Tallyrun::Menus {

class SettingsServices;

// The settings window ("settings"): support, privacy, how to play, the mini
// game, about, and the sub-settings with the switches. Done and the back key
// return where it was opened from. A first unread support-desk reply shows
// the my-tickets entry for good; the count, raised on any thread, is
// handled on the main thread.
class SettingsWindowController final : public VaneUI::AbstractWindowController<SettingsWindowView>,
                                       public VaneUI::IOpen<SettingsWindowSettings> {
public:
    static constexpr const char* SoundMuteReason = "settings";

    // Throws InvalidOperationException when the settings' services are not bound.
    SettingsWindowController();

    std::string ScreenId() const override { return "settings"; }
    void Open(const SettingsWindowSettings& settings) override;

    void OnDoneButton();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;

private:
    void OnUnreadMessagesCount(std::int32_t count);
    void HowToPlay();
    void UpdatePrivacyButtons();
    // The tickets entry and the privacy entries again, as they may have
    // changed while the app was away.
    void OnFocusReturned();

    std::shared_ptr<const SettingsServices> _services;
    SettingsWindowSettings _settings;
    Base::Subscription _unreadCount;
    Base::Subscription _contactSupport;
    Base::Subscription _focus;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// The sub-settings window ("sub_settings"): the three switches. Back returns
// to the settings, done straight to the main menu or the game window.
class SubSettingsWindowController final : public VaneUI::AbstractWindowController<SubSettingsWindowView> {
public:
    std::string ScreenId() const override { return "sub_settings"; }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
};

// The about window ("about"): the game's version; back returns to the
// settings.
class AboutWindowController final : public VaneUI::AbstractWindowController<AboutWindowView> {
public:
    static constexpr const char* VersionKey = "about_app_version";

    std::string ScreenId() const override { return "about"; }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
};

} // namespace Corvane::Tallyrun::Menus
