#pragma once

#include "base/EnumNames.h"
#include "base/Exceptions.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/ui/IEventsUiWindows.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The framework's windows as the module reaches them: scene settings, the
// current event, the one-shot animation flag, the loading screen and alerts
// are noted ("add scene 106 7001", "current 106 7001", "animate off",
// "loading", "alert <placement> <type> at <index>"); every opening is
// refused. The game's side has no scene.
namespace Corvane::Tallyrun::Events::CrocoQuest::Testing {

using Lines = std::vector<std::string>;

class RecordingUiWindows final : public Core::NoEventsUiWindows {
public:
    void SetCurrent(std::uint32_t type, std::uint32_t id) override {
        Log.push_back("current " + std::to_string(type) + " " + std::to_string(id));
    }
    void AddSceneSettingsEvent(std::uint32_t type, std::uint32_t id,
                               std::shared_ptr<VaneUI::UiSceneSettingsBase> settings) override {
        Log.push_back("add scene " + std::to_string(type) + " " + std::to_string(id) +
                      (settings ? "" : " null"));
    }
    void RemoveSceneSettingsEvent(std::uint32_t type, std::uint32_t id) override {
        Log.push_back("remove scene " + std::to_string(type) + " " + std::to_string(id));
    }
    void SetOffIsAnimatedOnce() override { Log.emplace_back("animate off"); }
    void ResetIsAnimatedOnce() override { Log.emplace_back("animate on"); }
    bool IsAnimatedOpen() override { return false; }
    bool ShowAlertPopup(Core::Analytics::EventsAlertPopupType type, std::function<void()>,
                        std::function<void()>, Core::Analytics::OpenPlacement placement,
                        const Core::Analytics::AnalyticsEventMeta&, std::uint32_t,
                        const Core::Analytics::AnalyticsParameters&, bool, int sortingIndex, bool) override {
        Log.push_back("alert " + std::string(Base::NameOf(placement)) + " " +
                      std::to_string(static_cast<int>(type)) + " at " + std::to_string(sortingIndex));
        return false;
    }
    bool ShowLoadingScreen(std::function<void()>, const Core::Analytics::AnalyticsEventMeta&) override {
        Log.emplace_back("loading");
        return LoadingOpens;
    }
    bool LoadingOpens = false;
    Lines Log;
};

// The game's side over its scene's windows; the start and result screens'
// openings are noted ("start screen", "win screen").
class SceneWindows final : public Core::IEventsAdapterUi {
public:
    VaneUI::IWindowsManager& GetWindowsManager() override { return *Manager; }
    void OpenStartScreen() override { Log.emplace_back("start screen"); }
    void ReturnToWinScreen() override { Log.emplace_back("win screen"); }
    VaneUI::IWindowsManager* Manager = nullptr;
    Lines Log;
};

class NoScreens final : public Core::IEventsAdapterUi {
public:
    VaneUI::IWindowsManager& GetWindowsManager() override {
        throw Base::InvalidOperationException("no scene");
    }
    void OpenStartScreen() override {}
    void ReturnToWinScreen() override {}
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Testing
