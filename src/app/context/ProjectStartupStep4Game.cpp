/*
 * Installs the services that surround a game: coins, the coin bet, high scores, level statistics,
 * seed sources, the restart manager and the choose-bonus controller. Each function copies shared
 * handles from ProjectStartup into a dependency structure, installs from it into the context, and
 * puts back into the state what other lines need. Order matters, because some services are looked
 * up in the context at the moment of installing, such as the coin facade for the bet and the bonus
 * cards. A seed in the setup fixes the random draws of both.
 */
#include "app/context/ProjectServices.h"
#include "app/context/ProjectStartup.h"
#include "app/context/standins/SkippedStep.h"
#include "base/Random.h"
#include "core/runtime/CTime.h"
#include "economy/api/CoinsFacadeDummy.h"
#include "economy/extra_challenge/install/CoinBetInstall.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/ui/store/install/StoreInstall.h"
#include "engine/Gamehost.h"
#include "game_ui/board/view/BoardViewProvider.h"
#include "l10n/ArabicSupport.h"
#include "net/content/WebResourceProvider.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DataProvider.h"
#include "records/scores/AnalyticsScoreSender.h"
#include "records/user/UserProfileManager.h"
#include "session/api/GameRandom.h"
#include "session/api/IBoardDigitCounter.h"
#include "session/bonus/install/ChooseBonusInstall.h"
#include "session/events/GameEvents.h"
#include "session/modes/GameStrategyManager.h"
#include "session/preparation/RestartManager.h"
#include "session/seeds/install/SeedsInstall.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/helpers/StringExtensions.h"

// Step 4 of start-up, the game's own services: coins, the coin bet, scores,
// level statistics, seeds and the choose-bonus cards (apart from the other
// services of step 4 to keep each unit's compile short).
namespace Corvane::Tallyrun {

namespace {

using StartupSteps::Errors;

} // namespace

namespace StartupSteps {

// The handles are copied into the dependencies here, so the coin parameters, user profile, game
// records, coin analytics, content and localisation lines must all have run.
void Store(ProjectStartup& s) {
    s.Coins =
        Economy::Install(s.Context, {s.CoinsParams, s.Params.Provider, s.ConfigController, s.UserProfile,
                                     s.Records.GameModel, s.Analytics.Coins, s.Data.BackupBinary,
                                     s.Content.Facade, s.Localization.Controller, Errors()});
}

void CoinBet(ProjectStartup& s) {
    ExtraChallenge::CoinBetInstallDeps bet;
    bet.Data = s.ExtraChallengeData;
    bet.Params = s.Params.Provider;
    bet.Enabled = s.Setup.ExtraChallengeEnabled;
    bet.Coins = FindService<Coins::ICoinsFacade>();
    bet.Analytics = s.Analytics.Sender;
    bet.GameModel = s.Records.GameModel;
    bet.GameProfile = s.Records.GameProfile;
    bet.Errors = Errors();
    // A --seed run draws the same bets; the game's own come from entropy.
    if (s.Setup.Seed) {
        // The bet gets a generator of its own, separate from the shared one that ChooseBonus seeds
        // with the same number. Drawing a bet therefore does not shift the sequence the cards draw
        // from.
        bet.Random = std::make_shared<Base::Random>(*s.Setup.Seed);
    }
    // A function and not a number, so the count is read afresh on each call and follows the
    // profile as levels are finished.
    bet.FinishedDefaultGames = [profile = s.UserProfile] {
        return profile->Profile().TotalFinishedLevelsDefault;
    };
    bet.DaysSinceInstall = [app = s.App] {
        // Both times are cut to their dates before subtracting, so this counts calendar days and
        // not spans of 24 hours. Installed on the 3rd at 23:50 and asked on the 4th at 00:10, it
        // gives 1 after only twenty minutes; asked on the 3rd, it gives 0.
        return (Core::CTime::Now().Date() - app->InstallDate().ToLocalTime().Date()).Days();
    };
    // The title is fetched on each call, so it comes from whatever texts the controller holds
    // then. With no controller the message is an empty string.
    bet.EmojiMessage = [texts = s.Localization.Controller] {
        return texts ? UI::StringExtensions::FixArabic(
                           *texts, texts->GetValueByKey("extra_challenge_complete_popup_title"), false)
                     : std::string();
    };
    ExtraChallenge::Install(s.Context, bet);
}

// One facade serves the analytics sender, the scene-change handler and the score sender, so it has
// to be installed before the rest of this function.
void Scores(ProjectStartup& s) {
    // The best-score titles are localisation keys: the facade's view data
    // show them through the program's one localisation controller.
    s.Scores.HighScores = Data::Install(
        s.Context,
        Data::HighScoresInstallDeps{s.Data.BackupBinary, s.Records.GameProfile, s.Records.GameModel,
                                    s.Localization.Controller,
                                    [](std::int32_t score) { return SeedsUtils::ScoreFormat(score); },
                                    [](std::string_view text, bool useHindu) {
                                        return Localization::ArabicSupport::Fix(text, false, useHindu);
                                    }});
    // The analytics sender is created on another line, without the high scores, and this facade is
    // only made now, so it is passed in afterwards.
    s.Analytics.Sender->SetHighScores(s.Scores.HighScores);
    // Without a running engine there is no scene event to follow; the roll-over is then left out
    // and the other parts of the scores are set up as usual.
    if (auto* host = Engine::Gamehost::CurrentOrNull()) {
        // The daily, weekly and monthly bests roll over at a scene change.
        s.ActiveSceneChanged = host->sceneLoaded().Subscribe(
            [facade = std::weak_ptr(s.Scores.HighScores)](Engine::Scene, Engine::LoadSceneMode) {
                // The handler holds only a weak reference, so the subscription does not keep the
                // facade alive. A scene change after the facade has gone does nothing.
                if (const auto highScores = facade.lock()) {
                    highScores->OnActiveSceneChanged();
                }
            });
    }
    s.Scores.ScoreSender = Data::MakeScoreSender(
        {s.Data.Text, s.Records.GameProfile, s.Scores.HighScores,
         [analytics = s.Analytics.Sender](std::int32_t score) { analytics->SendScore(score); }});
}

// Empty for the whole run: each game scene's start fills it with its bus
// and input lock.
void BoardViewProvider(ProjectStartup& s) {
    BindService<GameUi::BoardViewProvider>(s.Context, std::make_shared<GameUi::BoardViewProvider>());
}

void LevelStats(ProjectStartup& s) {
    s.LevelStats =
        Data::Install(s.Context, Data::LevelStatsInstallDeps{s.Data.Text, s.GameEvents, s.Records.GameModel});
    s.SessionState =
        s.App->SessionStateChanged().Subscribe([stats = s.LevelStats](Platform::VaneSessionState state) {
            // Each report of a started session tracks one launch, so a run whose session starts
            // three times tracks three. The other states are ignored here.
            if (state == Platform::VaneSessionState::started) {
                stats->TrackLaunch();
            }
        });
}

void Seeds(ProjectStartup& s) {
    Generators::SeedSourcesServices services;
    // One provider fills both parameter fields, so the extended parameters and the seed parameters
    // come from the same object.
    services.ExtendedParams = s.Params.Provider;
    services.SeedsParams = s.Params.Provider;
    // The flag is derived from the user profile, so the UserProfile line has to come first.
    services.FirstSessionFlag = Generators::FirstSessionFlagOf(s.UserProfile);
    services.AppController = s.App;
    services.GameModeSeeds = FindService<Gameplay::GameStrategyManager>();
    services.StagesDbManager = s.StagesDb;
    services.ResourceProvider = s.Content.Facade;
    services.Config = s.ConfigController;
    services.DataProvider = s.Data.Binary;
    services.GameProfileManager = s.Records.GameProfile;
    services.GameModelManager = s.Records.GameModel;
    services.GameEvents = s.GameEvents;
    services.Errors = Errors();
    services.StagesDataManager = FindService<Data::StagesDataManager>();
    Generators::Install(s.Context, services);
}

void ChooseBonus(ProjectStartup& s) {
    Gameplay::ChooseBonus::ChooseBonusController::Services bonus;
    bonus.GameProfileManager = s.Records.GameProfile;
    bonus.UserProfileManager = s.UserProfile;
    bonus.SignalsToViewSender = FindService<Gameplay::ISignalsToViewSender>();
    bonus.CoinsFacade = FindService<Coins::ICoinsFacade>();
    bonus.ExtendedParamsProvider = s.Params.Provider;
    bonus.VaneAppController = s.App;
    bonus.GameModelManager = s.Records.GameModel;
    bonus.GameEventsInvoker = FindService<Gameplay::IGameEventsInvoker>();
    // The game's shared source: the cards' wheels draw from it too, and a
    // --seed run fixes it.
    if (s.Setup.Seed) {
        // This assigns into the shared generator and does not put another object in its place, so
        // references to it stay valid. The sequence starts again from the seed, whatever was drawn
        // before.
        Gameplay::GameRandom() = Base::Random(*s.Setup.Seed);
    }
    // An aliasing pointer with an empty owner: it is not null, yet it has no use count and never
    // deletes the generator, which is not on the heap for it to free. Using make_shared here would
    // copy the generator, and the cards would then draw a sequence apart from the game's.
    std::shared_ptr<Base::Random> random(std::shared_ptr<void>(), &Gameplay::GameRandom());
    // The emoji popups' parts are bound before this line.
    bonus.BoardDigitCounter = FindService<Gameplay::CountingDigits::IBoardDigitCounter>();
    // The generator pointer and the bonus services are moved in, so they must not be used below. A
    // false result is reported as skipped and does not stop start-up.
    const bool installed = Gameplay::ChooseBonus::Install(
        s.Context, {s.Setup.Assets, s.Data.BackupBinary, FindService<Net::IResourceProviderFacade>(),
                    std::move(random), std::move(bonus), Errors()});
    if (installed) {
        StandIns::Done("choose-bonus controller");
    } else {
        StandIns::Skipped("choose-bonus controller");
    }
}

void RestartManager(ProjectStartup& s) {
    BindService<Gameplay::RestartManager>(s.Context,
                                          std::make_shared<Gameplay::RestartManager>(s.Params.Provider));
}

} // namespace StartupSteps

} // namespace Corvane::Tallyrun
