/*
 * Creates the game's record services from their dependency structs and mostly binds them in the
 * context. The Install overloads are told apart by the type of that struct. The services build on
 * each other: the score sender needs the high scores' facade, and the level stats handler needs
 * the stats manager. The balance update is the one asynchronous part and ends by changing the
 * settings in the game profile.
 */
#include "records/install/RecordsInstall.h"

#include "core/data/CoreDataValues.h"
#include "core/di/ServiceBinding.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/scores/AnalyticsScoreSender.h"
#include "records/scores/HighScoresFacade.h"
#include "records/settings/GameBalanceUpdater.h"
#include "records/stages/GameStagesDbManager.h"
#include "records/stats/LevelStatsHandler.h"
#include "records/stats/LevelStatsManager.h"
#include "records/user/UserProfileManager.h"

namespace Corvane::Tallyrun::Data {

using Core::DI::BindService;

std::shared_ptr<UserProfileManager> Install(Core::ContextBase& context, const UserProfileInstallDeps& deps) {
    auto profile = std::make_shared<UserProfileManager>(deps.BackupBinary, deps.Binary, deps.ExtendedParams,
                                                        deps.Config, deps.Sounds);
    BindService<UserProfileManager>(context, profile);
    return profile;
}

std::shared_ptr<GameStagesDbManager> Install(Core::ContextBase& context, const StagesDbInstallDeps& deps) {
    auto stages = std::make_shared<GameStagesDbManager>(deps.GameResources, deps.Assets, deps.Errors);
    // Runs before the binding, so whoever resolves the database from the context gets one whose
    // Initialize was already called.
    stages->Initialize(deps.Web, deps.ExtendedParams, deps.Config);
    BindService<GameStagesDbManager>(context, stages);
    return stages;
}

namespace {

// Separate parameters, each copied into the frame: the coroutine holds what
// it uses.
Core::Tasks::Task<>
RunBalanceUpdate(std::shared_ptr<Net::IResourceProvider> web, GameBalanceFolders folders,
                 std::shared_ptr<DataManagement::IDataProvider> text,
                 std::shared_ptr<Platform::IConfigController> config,
                 std::shared_ptr<const Economy::IExtendedParamsProvider> params,
                 std::shared_ptr<GameProfileManager> profile, std::function<void()> done,
                 std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors) {
    // Only web and errors are moved, as nothing below uses them; text is copied because the
    // version is read from it afterwards.
    co_await GameBalanceUpdater::UpdateGameBalance(std::move(web), text, config, params, folders,
                                                   std::move(errors));
    // The key is read after the update so that a newly installed version is picked up. If none is
    // stored, the default balance name is loaded.
    profile->LoadGameBalance(
        text->GetValue<std::string>(GameBalanceConstants::GameBalanceVersionKey,
                                    std::string(GameBalanceConstants::DefaultGameBalanceCvr)));
    // Called last, so the callback already finds the new settings in the profile.
    if (done) {
        done();
    }
}

} // namespace

Core::Tasks::Task<> UpdateBalance(const BalanceUpdateDeps& deps) {
    // This function is not a coroutine itself, so deps is read only during the call and may be a
    // temporary. A coroutine taking the struct by reference could be left with a dangling one
    // after it suspends.
    return RunBalanceUpdate(deps.Web, GameBalanceFolders{deps.GameResources, deps.Assets, deps.Persistent},
                            deps.Text, deps.Config, deps.ExtendedParams, deps.GameProfile, deps.Done,
                            deps.Errors);
}

std::shared_ptr<HighScoresFacade> Install(Core::ContextBase& context, const HighScoresInstallDeps& deps) {
    auto highScores = std::make_shared<HighScoresFacade>(deps.BackupBinary, deps.GameProfile, deps.GameModel,
                                                         deps.Localization, deps.FormatScore, deps.FixArabic);
    BindService<HighScoresFacade>(context, highScores);
    return highScores;
}

std::unique_ptr<AnalyticsScoreSender> MakeScoreSender(const ScoreSenderDeps& deps) {
    // The all-time best is read once, here, as the sender's starting point, so HighScores must not
    // be null.
    return std::make_unique<AnalyticsScoreSender>(deps.SendScore, deps.Text, deps.GameProfile,
                                                  deps.HighScores->GetAllTimeHighScore());
}

std::shared_ptr<LevelStatsManager> Install(Core::ContextBase& context, const LevelStatsInstallDeps& deps) {
    auto stats = std::make_shared<LevelStatsManager>(deps.Text);
    // Each call of this Install tracks a launch, so it belongs once in a run.
    stats->TrackLaunch();
    BindService<LevelStatsManager>(context, stats);
    // Not returned to the caller, who gets the handler only through the context.
    auto handler = std::make_shared<LevelStatsHandler>(stats, deps.GameEvents, deps.GameModel);
    handler->Initialize();
    BindService<LevelStatsHandler>(context, handler);
    return stats;
}

} // namespace Corvane::Tallyrun::Data
