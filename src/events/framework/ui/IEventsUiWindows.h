#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/settings/EventCoreSettingsScriptable.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::VaneUI {
class UiSceneSettingsBase;
}
namespace Corvane::Platform {
class IVaneZendesk;
}

namespace Corvane::Tallyrun::Events::Core {

// The events' windows as the framework reaches them: the alerts, the loading
// screen, the one-shot open-animation flag and the events' window-template
// registries. The windows live a floor above the framework (they are
// screens); the game's composition root hands an implementation to the
// framework's Initialize. Every open, show and close answers true only when
// the windows manager accepted it. Main thread only.
class IEventsUiWindows {
public:
    virtual ~IEventsUiWindows() = default;

    // Any argument may be absent; what is given outlives this. The scene
    // settings' lookups go to these windows' registries from now on.
    virtual void Initialize(std::shared_ptr<Settings::EventCoreSettingsSceneScriptable> scene,
                            std::shared_ptr<const Settings::EventCoreSettingsUiScriptable> settingsUi,
                            IEventsAdapterUi* adapterUi, Platform::IVaneZendesk* zendesk) = 0;

    virtual void SetCurrent(std::uint32_t eventType, std::uint32_t eventId) = 0;
    virtual void AddSceneSettingsSub(std::uint32_t eventType,
                                     std::shared_ptr<VaneUI::UiSceneSettingsBase> settings) = 0;
    virtual void AddSceneSettingsEvent(std::uint32_t eventType, std::uint32_t eventId,
                                       std::shared_ptr<VaneUI::UiSceneSettingsBase> settings) = 0;
    virtual void RemoveSceneSettingsEvent(std::uint32_t eventType, std::uint32_t eventId) = 0;

    virtual bool ShowAlertPopup(Analytics::EventsAlertPopupType popupType,
                                std::function<void()> onClickButton1, std::function<void()> onClickButton2,
                                Analytics::OpenPlacement placement, const Analytics::AnalyticsEventMeta& meta,
                                std::uint32_t segment, const Analytics::AnalyticsParameters& additions,
                                bool overrideSorting, int sortingIndex, bool useBack) = 0;
    // `onClosed` runs once when the screen closes.
    virtual bool ShowLoadingScreen(std::function<void()> onClosed,
                                   const Analytics::AnalyticsEventMeta& meta) = 0;
    virtual bool CloseLoadingScreen() = 0;

    virtual void SetOffIsAnimatedOnce() = 0;
    virtual void ResetIsAnimatedOnce() = 0;
    // The flag, then set back: a cleared flag affects exactly one asker.
    virtual bool IsAnimatedOpen() = 0;
};

// No windows: every open and close answers false, the flag is always set.
// Test doubles override only what they record.
class NoEventsUiWindows : public IEventsUiWindows {
public:
    void Initialize(std::shared_ptr<Settings::EventCoreSettingsSceneScriptable>,
                    std::shared_ptr<const Settings::EventCoreSettingsUiScriptable>, IEventsAdapterUi*,
                    Platform::IVaneZendesk*) override {}
    void SetCurrent(std::uint32_t, std::uint32_t) override {}
    void AddSceneSettingsSub(std::uint32_t, std::shared_ptr<VaneUI::UiSceneSettingsBase>) override {}
    void AddSceneSettingsEvent(std::uint32_t, std::uint32_t,
                               std::shared_ptr<VaneUI::UiSceneSettingsBase>) override {}
    void RemoveSceneSettingsEvent(std::uint32_t, std::uint32_t) override {}
    bool ShowAlertPopup(Analytics::EventsAlertPopupType, std::function<void()>, std::function<void()>,
                        Analytics::OpenPlacement, const Analytics::AnalyticsEventMeta&, std::uint32_t,
                        const Analytics::AnalyticsParameters&, bool, int, bool) override {
        return false;
    }
    bool ShowLoadingScreen(std::function<void()>, const Analytics::AnalyticsEventMeta&) override {
        return false;
    }
    bool CloseLoadingScreen() override { return false; }
    void SetOffIsAnimatedOnce() override {}
    void ResetIsAnimatedOnce() override {}
    bool IsAnimatedOpen() override { return true; }
};

} // namespace Corvane::Tallyrun::Events::Core
