#include "app/menu_scene/parts/MenuSceneFrame.h"
#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"
#include "awards/backend/AwardsBackendController.h"
#include "awards/manager/AwardsManager.h"
#include "awards/ui/binding/AwardsAdapters.h"
#include "awards/ui/binding/AwardsWrapper.h"
#include "awards/ui/screen/AwardsScreenTemplates.h"
#include "awards/ui/tabs/ManagerListServices.h"
#include "core/di/ContextBase.h"
#include "core/runtime/DateTime.h"
#include "core/utils/ApplicationUtils.h"
#include "l10n/api/ILocalizationListener.h"
#include "session/api/l10n/IPlaybackController.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <map>
#include <string>

namespace Corvane::Tallyrun::MenuScene {

namespace {

// The awards screen over the project's awards manager, while it is
// initialised: its sounds and calendar adapters, its templates and the
// wrapper that opens it. Each named picture of its rows (crowns, the
// no-connection icon, placeholders) is read once for the scene, however
// many rows show it.
void AddAwardsWindows(MenuSceneServices& s, VaneUI::UiSceneSettings& windows) {
    using namespace Corvane::Awards::UI;
    const auto& manager = s.AwardsManager;
    if (!manager || !manager->IsInitialized()) {
        return;
    }
    auto sprites = std::make_shared<std::map<std::string, std::shared_ptr<Engine::Sprite>>>();
    auto sounds = std::make_shared<AwardsAdapterSounds>(s.Sounds);
    auto challenges = std::make_shared<AwardsAdapterChallenges>();
    AwardsListHooks hooks;
    // With no awards server set there is nothing to reach: the lists show
    // their offline state, not a weak connection that a retry could mend.
    const bool configured = Corvane::Awards::AwardsServiceLinks::HasServer();
    hooks.HasServer = configured;
    hooks.IsNetworkReachable = [configured] {
        return configured && Corvane::Utils::ApplicationUtils::IsInternetConnection();
    };
    hooks.OpenCalendar = [challenges](std::int32_t year, std::int32_t month) {
        return challenges->OpenCalendar(year, month);
    };
    hooks.PlayClick = [sounds] { sounds->SoundRequest(AwardsSoundPlacements::click); };
    hooks.LoadSprite = [assets = s.Assets, sprites](const std::string& name, Engine::Vector4 border) {
        auto& sprite = (*sprites)[name];
        if (!sprite) {
            sprite = MenuSceneFrame::Sprite(assets, name.c_str(), border);
        }
        return sprite;
    };
    AwardsScreenServices services;
    services.Manager = manager.get();
    services.Lists = std::make_shared<ManagerListServices>(*manager, std::move(hooks));
    services.IsRightToLeft = [localization = s.LocalizationListener] {
        return localization && localization->IsArabic();
    };
    AwardsScreenTemplates::Register(std::move(services));
    AwardsScreenTemplates::AddTo(windows);
    s.AwardsSounds = std::move(sounds);
    s.AwardsChallenges = std::move(challenges);
    s.Awards = std::make_shared<AwardsWrapper>(
        [handle = Engine::Handle<VaneUI::WindowsManager>(s.Windows)]() -> VaneUI::IWindowsManager* {
            return handle.Get();
        });
    s.OpenAwards = [wrapper = s.Awards] { wrapper->OpenAwards(); };
}

void BindAwards(MenuSceneServices& s) {
    if (!s.Awards) {
        return;
    }
    // A cup's row opens the calendar on the cup's month, whatever it shows;
    // a catalog entry without its month or year (−1) names no month.
    if (s.OpenDailyChallengeCalendar) {
        s.AwardsChallenges->SetOpenCalendar(
            [open = s.OpenDailyChallengeCalendar](std::int32_t year, std::int32_t month) {
                if (year < 1 || year > 9999 || month < 1 || month > 12) {
                    return false;
                }
                open({.Month = Core::DateTime(year, month, 1),
                      .ResetSelectedMonth = true,
                      .Placement = DailyChallenge::ShowCalendarPlacement::awards});
                return true;
            });
    }
    s.Context->Bind<Corvane::Awards::UI::IAwardsAdapterSounds>(s.AwardsSounds);
    s.Context->Bind<Corvane::Awards::UI::IAwardsAdapterChallenges>(s.AwardsChallenges);
    s.Context->Bind<Corvane::Awards::UI::AwardsWrapper>(s.Awards);
}

} // namespace

const MenuScenePart AwardsPart{AddAwardsWindows, BindAwards};

} // namespace Corvane::Tallyrun::MenuScene
