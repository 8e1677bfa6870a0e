/*
 * Gathers the store's services from what is bound and registers the store's windows in a scene.
 * MakeStoreServices comes first; its result goes to AddStoreWindows, which takes an empty Store to
 * mean that there is no store.
 */
#include "app/context/StoreComposition.h"

#include "app/context/ProjectServices.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/ui/store/StoreRepository.h"
#include "game_ui/board/style/BoardStyleOverrideDecorator.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "l10n/LocalizationControllerBase.h"
#include "platform/game_analytics/GScreenAnalyticsController.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IGameAnalyticsSender.h"

namespace Corvane::Tallyrun {

Economy::StoreServices MakeStoreServices(const std::filesystem::path& assets,
                                         std::function<VaneUI::IWindowsManager*()> windows) {
    Economy::StoreServices services;
    services.Store = FindService<Economy::StoreRepository>();
    services.Coins = FindService<Coins::ICoinsFacade>();
    services.Localization = FindService<Localization::LocalizationController>();
    // These three are required together. If one is missing the whole result is empty, so the
    // single Store check in AddStoreWindows covers all of them.
    if (!services.Store || !services.Coins || !services.Localization) {
        return {};
    }
    // The store's board: the shipped style with the store's darker closed digits.
    services.DefaultStyle = std::make_shared<GameUi::StoreBoardStyleDecorator>(
        GameUi::ScriptableBoardStyle::Load(assets / "settings/board_style.json", assets / "board"));
    // The next three are not checked, so they may be null in a result that does have a Store.
    services.Screens = FindService<Platform::GScreenAnalyticsController>();
    services.Analytics = FindService<Platform::IGameAnalyticsSender>();
    services.Sounds = FindService<Sound::IPlaybackController>();
    services.Windows = std::move(windows);
    return services;
}

bool AddStoreWindows(VaneUI::UiSceneSettings& settings, const Economy::StoreServices& services,
                     Economy::StoreTemplates::Sprites sprites) {
    if (!services.Store) {
        return false;
    }
    // Sprites and services reach the templates through this call; AddTo is given the settings
    // alone.
    Economy::StoreTemplates::Register(std::move(sprites), services);
    Economy::StoreTemplates::AddTo(settings);
    return true;
}

} // namespace Corvane::Tallyrun
