// The root's service map, filled at start-up; apart from the root's unit,
// which the fonts' header would make slow to compile.
#include "core/api/ILocalizationController.h"
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/core/DailyChallengeCalendarDataController.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DailyChallengeNotificationController.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeCupsProvider.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "l10n/TextFontsController.h"

namespace Corvane::Tallyrun::DailyChallenge {

// Each call names its key type explicitly, and a lookup must ask for that same type: a service
// bound as an interface is not found under its concrete class. A type that is bound already throws
// part-way, leaving the earlier bindings in the map.
void DailyChallengeController::BindServices(std::shared_ptr<DailyChallengeController> self) {
    namespace C = DailyChallengeContext;
    C::Bind<DailyChallengeCupsProvider>(_cupsProvider);
    C::Bind<DailyChallengeNotificationController>(_notifications);
    C::Bind<DailyChallengeDataController>(_dataController);
    C::Bind<DailyChallengeCalendarDataController>(_calendar);
    C::Bind<DailyChallengeResourceManager>(_resourceManager);
    C::Bind<DailyChallengeCacheManager>(_cacheManager);
    C::Bind<DailyChallengeSoundController>(_sound);
    // The pointer refers to the settings inside the root but shares ownership of the root, so
    // holding the settings keeps the whole root alive. typeid ignores const, so the key is the
    // same with or without it.
    C::Bind<const DailyChallengeSettings>(
        std::shared_ptr<const DailyChallengeSettings>(self, &self->_data.Settings));
    C::Bind<ITallyrunDailyChallengeAppStateSender>(_data.AppStateSender);
    C::Bind<Platform::IVaneAppController>(_data.VaneAppController);
    C::Bind<DailyChallengeNotificationAdapter>(_data.NotificationAdapter);
    C::Bind<Localization::ILocalizationController>(_data.LocalizationController);
    // The root comes after the settings because the move leaves self empty.
    C::Bind<DailyChallengeController>(std::move(self));
    // A null pointer would still take up the key and make a later Bind throw, so an optional
    // service that was not given is left out.
    if (_data.FontsController) {
        C::Bind<Localization::TextFontsControllerBase>(_data.FontsController);
    }
    if (_data.LevelPreviewProvider) {
        C::Bind<IDailyChallengeLevelPreviewProvider>(_data.LevelPreviewProvider);
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge
