#pragma once

#include "base/Exceptions.h"
#include "events/framework/controller/EventsAdapters.h"
#include "events/framework/ui/IEventsUiWindows.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The framework's windows as the module reaches them: scene settings, the
// current event and the one-shot animation flag are noted ("add scene 106
// 7001", "current 106 7001", "animate off"); every opening is refused. The game's side has no scene.
namespace Corvane::Tallyrun::Events::CrocoQuest::Testing {

using Lines = std::vector<std::string>;

class RecordingUiWindows final : public Core::IEventsUiWindows {
public:
    void Initialize(std::shared_ptr<Core::Settings::EventCoreSettingsSceneScriptable>,
                    std::shared_ptr<const Core::Settings::EventCoreSettingsUiScriptable>, Core::IEventsAdapterUi*,
                    Platform::IVaneZendesk*) override {}
    void SetCurrent(std::uint32_t type, std::uint32_t id) override {
        Log.push_back("current " + std::to_string(type) + " " + std::to_string(id));
    }
    void AddSceneSettingsSub(std::uint32_t, std::shared_ptr<VaneUI::UiSceneSettingsBase>) override {}
    void AddSceneSettingsEvent(std::uint32_t type, std::uint32_t id,
                               std::shared_ptr<VaneUI::UiSceneSettingsBase> settings) override {
        Log.push_back("add scene " + std::to_string(type) + " " + std::to_string(id) + (settings ? "" : " null"));
    }
    void RemoveSceneSettingsEvent(std::uint32_t type, std::uint32_t id) override {
        Log.push_back("remove scene " + std::to_string(type) + " " + std::to_string(id));
    }
    bool CloseLoadingScreen() override { return false; }
    void SetOffIsAnimatedOnce() override { Log.emplace_back("animate off"); }
    void ResetIsAnimatedOnce() override { Log.emplace_back("animate on"); }
    bool IsAnimatedOpen() override { return false; }
    bool ShowAlertPopup(Core::Analytics::EventsAlertPopupType, std::function<void()>, std::function<void()>,
                        Core::Analytics::OpenPlacement, const Core::Analytics::AnalyticsEventMeta&, std::uint32_t,
                        const Core::Analytics::AnalyticsParameters&, bool, int, bool) override {
        return false;
    }
    bool ShowLoadingScreen(std::function<void()>, const Core::Analytics::AnalyticsEventMeta&) override { return false; }
    Lines Log;
};

class NoScreens final : public Core::IEventsAdapterUi {
public:
    VaneUI::IWindowsManager& GetWindowsManager() override { throw Base::InvalidOperationException("no scene"); }
    void OpenStartScreen() override {}
    void ReturnToWinScreen() override {}
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Testing
