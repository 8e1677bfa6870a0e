#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "events/framework/controller/EventsAdapters.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"
#include "events/framework/ui/windows/VanePopupUtils.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core {

// The window half of the events' UI toolbox: the framework's alerts, its
// loading screen and the common popups, opened through the game's windows
// manager. Every open, show and close answers true only when the manager
// accepted it, and false without a manager (no UI adapter). Analytics are
// sent only for accepted opens. Main thread only.
class EventsUiWindows {
public:
    // Any argument may be absent; the adapter and the desk outlive this.
    void Initialize(std::shared_ptr<const Settings::EventCoreSettingsUiScriptable> settingsUi, IEventsAdapterUi* adapterUi,
                    Platform::IVaneZendesk* zendesk) {
        _settingsUi = std::move(settingsUi);
        _adapterUi = adapterUi;
        _zendesk = zendesk;
    }

    VaneUI::IWindowsManager* GetWindowsManager() const { return _adapterUi ? &_adapterUi->GetWindowsManager() : nullptr; }
    // (override sorting, sorting index) of the UI settings; (false, 0) without them.
    std::pair<bool, int> GetOverrideSettings() const;
    std::pair<bool, int> GetParticlesOverrideSettings() const;

    bool ShowAlertPopup(Analytics::EventsAlertPopupType popupType, std::function<void()> onClickButton1, std::function<void()> onClickButton2,
                        Analytics::OpenPlacement placement, const Analytics::AnalyticsEventMeta& meta, std::uint32_t segment,
                        const Analytics::AnalyticsParameters& additions, bool overrideSorting, int sortingIndex, bool useBack);
    // `onClosed` runs once when the screen closes.
    bool ShowLoadingScreen(std::function<void()> onClosed, const Analytics::AnalyticsEventMeta& meta);
    bool CloseLoadingScreen();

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
    template <typename TVc>
    bool CloseCommonPopup(bool withOpenPrevious) {
        auto* manager = GetWindowsManager();
        return manager && manager->Close(Corvane::Core::TypeKey::Of<TVc>(), withOpenPrevious);
    }

    void SetOffIsAnimatedOnce() { _isAnimatedOpen = false; }
    void ResetIsAnimatedOnce() { _isAnimatedOpen = true; }
    // The flag, then set back: a cleared flag affects exactly one asker.
    bool IsAnimatedOpen() { return std::exchange(_isAnimatedOpen, true); }

private:
    std::shared_ptr<const Settings::EventCoreSettingsUiScriptable> _settingsUi;
    IEventsAdapterUi* _adapterUi = nullptr;
    Platform::IVaneZendesk* _zendesk = nullptr;
    bool _isAnimatedOpen = true;
};

} // namespace Corvane::Tallyrun::Events::Core
