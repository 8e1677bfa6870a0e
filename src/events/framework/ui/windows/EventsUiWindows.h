#pragma once

#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"
#include "events/framework/ui/IEventsUiWindows.h"
#include "events/framework/ui/windows/EventsUiSceneSettingsProcessor.h"
#include "events/framework/ui/windows/VanePopupUtils.h"
#include "ui/windows/IWindowsManager.h"

#include <functional>
#include <memory>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

// The window half of the events' UI toolbox: the framework's alerts, its
// loading screen and the common popups, opened through the game's windows
// manager. Every open, show and close answers true only when the manager
// accepted it, and false without a manager (no UI adapter). Analytics are
// sent only for accepted opens. The events' template registries are its
// processor's. Main thread only.
class EventsUiWindows final : public IEventsUiWindows {
public:
    void Initialize(std::shared_ptr<Settings::EventCoreSettingsSceneScriptable> scene,
                    std::shared_ptr<const Settings::EventCoreSettingsUiScriptable> settingsUi,
                    IEventsAdapterUi* adapterUi, Platform::IVaneZendesk* zendesk) override {
        _settingsProcessor.Initialize(std::move(scene));
        _settingsUi = std::move(settingsUi);
        _adapterUi = adapterUi;
        _zendesk = zendesk;
    }

    void SetCurrent(std::uint32_t eventType, std::uint32_t eventId) override {
        _settingsProcessor.SetCurrent(eventType, eventId);
    }
    void AddSceneSettingsSub(std::uint32_t eventType,
                             std::shared_ptr<VaneUI::UiSceneSettingsBase> settings) override {
        _settingsProcessor.AddSettingsSub(eventType, std::move(settings));
    }
    void AddSceneSettingsEvent(std::uint32_t eventType, std::uint32_t eventId,
                               std::shared_ptr<VaneUI::UiSceneSettingsBase> settings) override {
        _settingsProcessor.AddSettingsEvent(eventType, eventId, std::move(settings));
    }
    void RemoveSceneSettingsEvent(std::uint32_t eventType, std::uint32_t eventId) override {
        _settingsProcessor.RemoveSettingsEvent(eventType, eventId);
    }
    EventsUiSceneSettingsProcessor& SettingsProcessor() { return _settingsProcessor; }

    // Null without an adapter, and while the game has no scene with windows
    // open: nothing opens.
    VaneUI::IWindowsManager* GetWindowsManager() const;
    // (override sorting, sorting index) of the UI settings; (false, 0) without them.
    std::pair<bool, int> GetOverrideSettings() const;
    std::pair<bool, int> GetParticlesOverrideSettings() const;

    bool ShowAlertPopup(Analytics::EventsAlertPopupType popupType, std::function<void()> onClickButton1,
                        std::function<void()> onClickButton2, Analytics::OpenPlacement placement,
                        const Analytics::AnalyticsEventMeta& meta, std::uint32_t segment,
                        const Analytics::AnalyticsParameters& additions, bool overrideSorting,
                        int sortingIndex, bool useBack) override;
    bool ShowLoadingScreen(std::function<void()> onClosed,
                           const Analytics::AnalyticsEventMeta& meta) override;
    bool CloseLoadingScreen() override;

    // A common popup window TVc opened with its settings; with animated
    // false the next IsAnimatedOpen() (the popup's own) answers false.
    template <typename TVc, typename TSettings>
    bool OpenCommonPopup(const TSettings& settings, bool animated) {
        if (!animated)
            SetOffIsAnimatedOnce();
        auto* manager = GetWindowsManager();
        if (!manager || !manager->template Open<TVc>(settings, true)) {
            ResetIsAnimatedOnce();
            return false;
        }
        return true;
    }
    template <typename TVc> bool CloseCommonPopup(bool withOpenPrevious) {
        auto* manager = GetWindowsManager();
        return manager && manager->Close(Corvane::Core::TypeKey::Of<TVc>(), withOpenPrevious);
    }

    void SetOffIsAnimatedOnce() override { _isAnimatedOpen = false; }
    void ResetIsAnimatedOnce() override { _isAnimatedOpen = true; }
    bool IsAnimatedOpen() override { return std::exchange(_isAnimatedOpen, true); }

private:
    EventsUiSceneSettingsProcessor _settingsProcessor;
    std::shared_ptr<const Settings::EventCoreSettingsUiScriptable> _settingsUi;
    IEventsAdapterUi* _adapterUi = nullptr;
    Platform::IVaneZendesk* _zendesk = nullptr;
    bool _isAnimatedOpen = true;
};

} // namespace Corvane::Tallyrun::Events::Core
