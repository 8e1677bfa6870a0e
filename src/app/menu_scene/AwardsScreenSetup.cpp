/*
 * Wires the awards screen into the menu scene in a single pass, over the project's awards manager.
 * Two shared adapters serve both the list hooks and the returned binding. The hooks go into the
 * list services, those into the templates' services, and these are registered before the templates
 * join the scene's settings.
 */
#include "app/menu_scene/AwardsScreenSetup.h"

#include "app/context/ProjectServices.h"
#include "awards/manager/AwardsManager.h"
#include "awards/ui/binding/AwardsAdapters.h"
#include "awards/ui/binding/AwardsWrapper.h"
#include "awards/ui/screen/AwardsScreenTemplates.h"
#include "awards/ui/tabs/ManagerListServices.h"
#include "core/utils/ApplicationUtils.h"
#include "l10n/api/ILocalizationListener.h"
#include "l10n/api/IPlaybackController.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun {

std::optional<AwardsScreenBinding> BindAwardsScreen(
    VaneUI::UiSceneSettings& settings, std::function<VaneUI::IWindowsManager*()> windows,
    std::function<std::shared_ptr<Engine::Sprite>(const std::string& name, Engine::Vector4 border)> loadSprite) {
    using namespace Awards::UI;
    const auto manager = FindService<Awards::AwardsManager>();
    // Leaves before anything is registered or added, so a caller that gets none has unchanged
    // `settings`.
    if (!manager || !manager->IsInitialized()) {
        return std::nullopt;
    }
    auto sounds = std::make_shared<AwardsAdapterSounds>(FindService<Sound::IPlaybackController>());
    auto challenges = std::make_shared<AwardsAdapterChallenges>();
    Awards::UI::AwardsListHooks hooks;
    hooks.IsNetworkReachable = [] { return Utils::ApplicationUtils::IsInternetConnection(); };
    // The hooks capture their own shared pointers, so moving `sounds` and `challenges` into the
    // result below leaves them working.
    hooks.OpenCalendar = [challenges](std::int32_t year, std::int32_t month) {
        return challenges->OpenCalendar(year, month);
    };
    hooks.PlayClick = [sounds] { sounds->SoundRequest(AwardsSoundPlacements::click); };
    hooks.LoadSprite = std::move(loadSprite);
    AwardsScreenServices services;
    // This bare pointer keeps nothing alive: the manager must outlive the registered services.
    services.Manager = manager.get();
    services.Lists = std::make_shared<ManagerListServices>(*manager, std::move(hooks));
    const auto localization = FindService<Localization::ILocalizationListener>();
    // Asked at each call; without a localization service the answer is false.
    services.IsRightToLeft = [localization] { return localization && localization->IsArabic(); };
    AwardsScreenTemplates::Register(std::move(services));
    AwardsScreenTemplates::AddTo(settings);
    return AwardsScreenBinding{std::move(sounds), std::move(challenges),
                               std::make_shared<AwardsWrapper>(std::move(windows))};
}

} // namespace Corvane::Tallyrun
