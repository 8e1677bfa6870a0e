/*
 * Fills the platform side of the scene's services: configuration, analytics, adverts, rating and
 * support. Each field comes from its own FindService lookup by type, and no lookup depends on
 * another, so their order is free. The call must come before the parts' AddWindows round, where
 * the coin box popup already copies s.Rewarded.
 */
#include "app/context/ProjectServices.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "platform/api/IBannerAdverts.h"
#include "platform/api/ITutorialAnalyticsSender.h"
#include "platform/api/IVaneAbController.h"
#include "platform/api/IVaneZendesk.h"
#include "platform/rateus/RateUsController.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "platform/ui/rateus/RateUsUiAdapter.h"
#include "platform/ui/rewarded/RewardedWrapper.h"
#include "session/api/platform/IAdsManagerTallyrun.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/api/platform/IOnboardingAnalyticsWrapper.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "session/api/platform/IVaneCrashlytics.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

// Apart from the rest of the shell's services: one unit with every
// concrete service's header was too slow to compile.
void FindGameScenePlatformServices(GameSceneServices& s) {
    s.Config = FindService<Platform::IConfigController>();
    s.AbController = FindService<Platform::IVaneAbController>();
    s.Analytics = FindService<Platform::IGameAnalyticsSender>();
    s.Onboarding = FindService<Platform::IOnboardingAnalyticsWrapper>();
    s.TutorialAnalytics = FindService<Platform::ITutorialAnalyticsSender>();
    // Two separate lookups, one by interface and one by concrete class; setting one field doesn't
    // set the other. Rewarded may be null, and CoinsBoxPart then puts a stand-by object in its
    // place for its popup.
    s.Rewarded = FindService<Platform::IRewardedWrapper>();
    s.RewardedFlow = FindService<Platform::RewardedWrapper>();
    // The adverts manager is likewise looked up twice, by class and by interface.
    s.GameAds = FindService<Platform::AdsManagerTallyrun>();
    s.Adverts = FindService<Platform::IAdsManagerTallyrun>();
    s.Banner = FindService<Platform::IBannerAdverts>();
    // When this is null, PopupsOf gives the daily result screen no rating callbacks.
    s.RateUs = FindService<Platform::RateUsController>();
    s.RateUsUi = FindService<Platform::RateUsUiAdapter>();
    s.SupportDesk = FindService<Platform::IVaneZendesk>();
}

} // namespace Corvane::Tallyrun::GameUi
