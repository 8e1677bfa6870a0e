#include "session/controller/GameControllerServices.h"

#include "base/NullObject.h"
#include "core/api/MockHapticProvider.h"
#include "core/api/NoGameErrors.h"
#include "economy/api/CoinsFacadeDummy.h"
#include "economy/api/NoBoosterAnimation.h"
#include "economy/api/NoExtendedParams.h"
#include "economy/api/NoExtraChallenge.h"
#include "economy/api/NoHammerBooster.h"
#include "economy/api/NoStoreRepository.h"
#include "session/api/NoEmojiData.h"
#include "session/api/NoEmojiPopups.h"
#include "session/api/NoScreenImprovements.h"
#include "session/api/NoSecondChance.h"
#include "session/api/avatars/NoAvatars.h"
#include "session/api/events/NoEventsCore.h"
#include "session/api/l10n/NoSounds.h"
#include "session/api/platform/NoGameAnalytics.h"
#include "session/api/platform/NoOnboardingAnalytics.h"
#include "session/api/platform/NoRemoteConfig.h"
#include "session/api/tournaments/NoTournaments.h"
#include "session/bonus/NoChooseBonusOffer.h"
#include "session/controller/IStartConditionsManager.h"
#include "session/controller/InterstitialClock.h"

#include <nlohmann/json.hpp>

namespace Corvane::Platform {

// Finds no value for any key, so the fallback is left to the caller. Returning an optional of json
// needs the complete type, hence the json include in this unit.
std::optional<nlohmann::json> NoRemoteConfig::TryGetObject(std::string_view) {
    return std::nullopt;
}

// The JSON passed in is neither merged nor handed back: the result is none even when that argument
// holds values.
std::optional<nlohmann::json> NoRemoteConfig::TryGetMergedValue(std::string_view, const nlohmann::json&) {
    return std::nullopt;
}

} // namespace Corvane::Platform

namespace Corvane::Tallyrun::Gameplay {

// The entries do not depend on each other's order. Quitting and Crashlytics have no entry, so a
// null one stays null and still needs a test before use.
void FillOptionalDefaults(GameControllerServices& services) {
    using Base::DefaultTo;
    DefaultTo(services.GetFirstSessionField, [](GameType) { return std::optional<std::string>(); });
    DefaultTo(services.MarkFirstSessionFieldApplied, [] {});
    DefaultTo<NoStartConditions>(services.StartConditions);
    DefaultTo<Economy::NoExtendedParams>(services.ExtendedParamsProvider);
    DefaultTo<Platform::NoRemoteConfig>(services.Config);
    DefaultTo<Platform::NoGameErrors>(services.Errors);
    DefaultTo<Boosters::NoHammerBooster>(services.HammerBoosterController);
    DefaultTo<Boosters::NoBoosterAnimation>(services.AddBoosterAnimation);
    DefaultTo<ChooseBonus::NoChooseBonusOffer>(services.ChooseBonusController);
    DefaultTo<Economy::NoStoreRepository>(services.StoreRepository);
    DefaultTo<Economy::NoExtraChallenge>(services.ExtraChallengeController);
    DefaultTo<Coins::CoinsFacadeDummy>(services.CoinsFacade);
    DefaultTo<Events::NoEventsCore>(services.EventsCoreWrapper);
    DefaultTo<Tournaments::NoTournaments>(services.TournamentsWrapper);
    DefaultTo<Avatars::NoAvatars>(services.AvatarsController);
    DefaultTo<GameUi::NoScreenImprovements>(services.ScreenImprovements);
    // The slot holds a factory, so the default is a factory too: each call makes a new object and
    // drops the callback it is given, which therefore never runs.
    DefaultTo(services.MakeSecondChanceController, [](std::function<void(bool, float)>) {
        return std::shared_ptr<GameUi::ISecondChanceController>(std::make_shared<GameUi::NoSecondChance>());
    });
    DefaultTo<Platform::NoGameAnalytics>(services.GameAnalyticsSender);
    DefaultTo(services.StartPlacement, [] { return std::optional<GameStartPlacement>(); });
    DefaultTo<Platform::NoOnboardingAnalytics>(services.OnboardingAnalytics);
    DefaultTo<Sound::NoSounds>(services.Sounds);
    DefaultTo<Haptic::MockHapticProvider>(services.Haptics);
    DefaultTo<GameUi::NoEmojiData>(services.EmojiDataProvider);
    DefaultTo<GameUi::NoEmojiPopups>(services.EmojiPopupController);
    // Unlike the No... defaults, this is a working clock.
    DefaultTo<Ads::InterstitialClock>(services.InterstitialClock);
    // True, because a false default would make the controller's scene check throw in a setup
    // without scenes.
    DefaultTo(services.IsGameSceneActive, [] { return true; });
    DefaultTo(services.IsQuitting, [] { return false; });
}

} // namespace Corvane::Tallyrun::Gameplay
