#pragma once

#include "events/framework/ui/IEventsUiWindows.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Corvane::VaneUI {
class IWindowsManager;
namespace Widgets {
class VaneWidgetId;
}
} // namespace Corvane::VaneUI

namespace Corvane::Tallyrun::Events::Core {

class EventsController;
class SubControllerLocalization;

// The events' toolbox for windows: the game's windows manager and screens,
// the framework's alerts, loading screen and open-animation flag (through
// the windows the game hands Initialize), the shared sorting overrides and
// widget templates, and the events' window-template registries. Without
// windows every open and close answers false. Main thread only.
class SubControllerUi {
public:
    explicit SubControllerUi(EventsController& controller) : _controller(&controller) {}

    // The framework's texts, that the common popups' countdowns read.
    SubControllerLocalization& Localization() const;

    // `windows` may be null (no windows); the adapter, the desk and the
    // windows outlive this.
    void Initialize(std::shared_ptr<Settings::EventCoreSettingsSceneScriptable> scene,
                    std::shared_ptr<const Settings::EventCoreSettingsUiScriptable> settingsUi,
                    IEventsAdapterUi& adapterUi, Platform::IVaneZendesk& zendesk, IEventsUiWindows* windows);

    // The event whose templates are looked up first, until the next call.
    void SetCurrent(std::uint32_t eventType, std::uint32_t eventId) {
        _windows->SetCurrent(eventType, eventId);
    }
    void AddSceneSettingsSub(std::uint32_t eventType, std::shared_ptr<VaneUI::UiSceneSettingsBase> settings) {
        _windows->AddSceneSettingsSub(eventType, std::move(settings));
    }
    void AddSceneSettingsEvent(std::uint32_t eventType, std::uint32_t eventId,
                               std::shared_ptr<VaneUI::UiSceneSettingsBase> settings) {
        _windows->AddSceneSettingsEvent(eventType, eventId, std::move(settings));
    }
    void RemoveSceneSettingsEvent(std::uint32_t eventType, std::uint32_t eventId) {
        _windows->RemoveSceneSettingsEvent(eventType, eventId);
    }

    // Null before Initialize, and while the game has no scene with windows
    // open (between scenes, or in a scene whose windows the events do not use).
    VaneUI::IWindowsManager* GetWindowsManager() const;
    IEventsAdapterUi* AdapterUi() const { return _adapterUi; }
    // Raises the public ShowPopupRequest, without any check.
    void RequestShowPopup();
    void OpenStartScreen();
    void ReturnToWinScreen();
    void OnTerminateWidgetRequest(const VaneUI::Widgets::VaneWidgetId& id);

    // (override flag, value) of the UI settings; (false, 0) without them.
    std::pair<bool, int> GetOverrideSettings() const;
    std::pair<bool, int> GetParticlesOverrideSettings() const;
    std::uint32_t GetSystemId() const { return _settingsUi ? _settingsUi->SystemId() : 0; }
    // The UI settings' templates; null when unnamed or not registered.
    std::shared_ptr<const Engine::ViewTemplate> GetBaseWidgetTemplate() const;
    std::shared_ptr<const Engine::ViewTemplate> GetPromoWidgetContentTemplate() const;
    std::shared_ptr<const Engine::ViewTemplate> GetWalletChipsTemplate() const;
    std::shared_ptr<const Engine::ViewTemplate> GetRewardBadgeTemplate() const;

    bool ShowAlertPopup(Analytics::EventsAlertPopupType popupType, std::function<void()> onClickButton1,
                        std::function<void()> onClickButton2, Analytics::OpenPlacement placement,
                        const Analytics::AnalyticsEventMeta& meta, std::uint32_t segment,
                        const Analytics::AnalyticsParameters& additions, bool overrideSorting,
                        int sortingIndex, bool useBack) {
        return _windows->ShowAlertPopup(popupType, std::move(onClickButton1), std::move(onClickButton2),
                                        placement, meta, segment, additions, overrideSorting, sortingIndex,
                                        useBack);
    }
    bool ShowLoadingScreen(std::function<void()> onClosed, const Analytics::AnalyticsEventMeta& meta) {
        return _windows->ShowLoadingScreen(std::move(onClosed), meta);
    }
    bool CloseLoadingScreen() { return _windows->CloseLoadingScreen(); }

    void SetOffIsAnimatedOnce() { _windows->SetOffIsAnimatedOnce(); }
    void ResetIsAnimatedOnce() { _windows->ResetIsAnimatedOnce(); }
    bool IsAnimatedOpen() { return _windows->IsAnimatedOpen(); }

private:
    EventsController* _controller;
    std::shared_ptr<const Settings::EventCoreSettingsUiScriptable> _settingsUi;
    IEventsAdapterUi* _adapterUi = nullptr;
    NoEventsUiWindows _noWindows;
    IEventsUiWindows* _windows = &_noWindows;
};

} // namespace Corvane::Tallyrun::Events::Core
