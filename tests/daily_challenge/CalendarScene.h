#pragma once

#include "DailyChallengeTestSupport.h"
#include "NetworkTestSupport.h"
#include "OfflineAwards.h"
#include "core/json/LibraryJsonProvider.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarTemplate.h"
#include "daily_challenge/ui/gallery/CalendarGalleryServices.h"
#include "engine/HeadlessHarness.h"
#include "fakes/FixedDeviceType.h"
#include "l10n/sound/SoundModels.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <functional>
#include <memory>

// What the calendar window's tests build it over.
namespace Corvane::Tallyrun::DailyChallenge::Testing {

// The root's start-up over the fixture's folders, texts read as their keys,
// the content service one that never answers (a pack download stays under
// way), the network as `hasInternet` says.
inline DailyChallengeInitializationData
CalendarRootData(const DailyChallengeFixture& fixture, const OfflineAwards& awards,
                 std::shared_ptr<ITallyrunDailyChallengeAppStateSender> sender,
                 std::function<bool()> hasInternet) {
    DailyChallengeInitializationData data;
    data.Settings = fixture._settings;
    data.SoundSettings = std::make_shared<Sound::SoundEngineSettingsDynamic>(
        std::vector<Sound::SoundModel>{}, std::vector<Sound::MusicPlaylist>{}, 127);
    data.AppStateSender = std::move(sender);
    data.LocalizationController = std::make_shared<Localization::NoLocalization>();
    data.JsonProvider = std::make_shared<Json::LibraryJsonProvider>();
    data.NotificationAdapter = std::make_shared<DailyChallengeNotificationAdapter>();
    data.VaneAppController = std::make_shared<IdentifiedApp>();
    data.VaneAbController = std::make_shared<TwoGroups>();
    data.AwardsManager = awards.Manager;
    data.Network = MakeQueue(true, [](Net::CNetworkRequestType, const std::string& url) {
        return Gallery::UnansweredRequest(url);
    });
    data.Endpoint = "http://127.0.0.1:9/";
    data.Device = std::make_shared<FixedDevice>();
    data.AppVersion = "2.4.0";
    data.ModuleFolder = fixture.ModuleFolder();
    data.PacksFolder = fixture._folder.Dir / "packs";
    data.Assets = TALLYRUN_ASSETS_DIR;
    data.HasInternet = std::move(hasInternet);
    return data;
}

// The scene's windows manager with the calendar's template, on the game's
// 375 x 667 reference canvas; the caller destroys its object.
inline VaneUI::WindowsManager* CalendarWindows(Engine::HeadlessHarness& harness, bool tablet,
                                               std::shared_ptr<Localization::ILocalizationListener> texts) {
    DailyChallengeCalendarTemplate::Register();
    auto scene = std::make_shared<VaneUI::UiSceneSettings>();
    DailyChallengeCalendarTemplate::AddTo(*scene);
    VaneUI::WindowsManager* windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
    harness.Step(1);
    windows->Initialize(std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
                        std::make_shared<Fakes::FixedDeviceType>(tablet), std::move(texts),
                        windows->MakeStack());
    return windows;
}

} // namespace Corvane::Tallyrun::DailyChallenge::Testing
