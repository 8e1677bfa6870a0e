#include "records/install/RecordsInstall.h"

#include "core/di/ServiceBinding.h"
#include "core/json/JsonForm.h"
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
    auto stages = std::make_shared<GameStagesDbManager>(deps.GameResources, deps.Assets);
    stages->Initialize(deps.Web, deps.ExtendedParams, deps.Config);
    BindService<GameStagesDbManager>(context, stages);
    return stages;
}

Core::Tasks::Task<> UpdateBalance(BalanceUpdateDeps deps) {
    co_await GameBalanceUpdater::UpdateGameBalance(std::move(deps.Web), deps.Text, deps.Config, deps.ExtendedParams,
                                                   GameBalanceFolders{deps.GameResources, deps.Assets, deps.Persistent});
    deps.GameProfile->LoadGameBalance(deps.Text->GetValue<std::string>(
        GameBalanceConstants::GameBalanceVersionKey, std::string(GameBalanceConstants::DefaultGameBalanceCvr)));
}

Scores Install(Core::ContextBase& context, const ScoresInstallDeps& deps) {
    Scores made;
    made.HighScores = std::make_shared<HighScoresFacade>(deps.BackupBinary, deps.GameProfile, deps.GameModel,
                                                         deps.Localization, deps.FormatScore);
    BindService<HighScoresFacade>(context, made.HighScores);
    made.ScoreSender = std::make_unique<AnalyticsScoreSender>(deps.SendScore, deps.Text, deps.GameProfile,
                                                              made.HighScores->GetAllTimeHighScore());
    return made;
}

std::shared_ptr<LevelStatsManager> Install(Core::ContextBase& context, const LevelStatsInstallDeps& deps) {
    auto stats = std::make_shared<LevelStatsManager>(deps.Text);
    stats->TrackLaunch();
    BindService<LevelStatsManager>(context, stats);
    auto handler = std::make_shared<LevelStatsHandler>(stats, deps.GameEvents, deps.GameModel);
    handler->Initialize();
    BindService<LevelStatsHandler>(context, handler);
    return stats;
}

} // namespace Corvane::Tallyrun::Data
