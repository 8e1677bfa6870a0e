#include "platform/game_analytics/GameAnalyticsSender.h"

#include "base/EnumNames.h"
#include "base/NullObject.h"
#include "core/data/RequiredArgument.h"
#include "economy/api/CoinsFacadeDummy.h"
#include "session/api/IGameData.h"

#include <array>
#include <cmath>
#include <string>

namespace Corvane::Platform {

namespace {

using Tallyrun::Gameplay::GameType;
using DataManagement::RequiredArgument;

constexpr std::array EveryGames{5, 10, 30, 50, 75, 100};

// The game modes that analytics reports, by the words it reports them with
// (not the data strings of the saved files); any other mode sends nothing.
constexpr auto AnalyticsGameModes = std::to_array<Base::EnumName<GameType>>({
    {GameType::Default, "default"},
    {GameType::Daily, "dc"},
    {GameType::Tutorial, "tutorial"},
    {GameType::PreparationForHoliday, "pfh"},
    {GameType::BookStory, "book_story"},
    {GameType::SnakesAndLadders, "snakes_and_ladders"},
    {GameType::TeamRace, "team_race"},
    {GameType::CrocoQuest, "croco_quest"},
    {GameType::Postcard, "liveops"},
    {GameType::WaterSort, "water_sort"},
    {GameType::TeamRaceNoTeam, "team_tournament"},
});

bool IsSolvedMilestone(std::int32_t count) {
    constexpr std::array first{1, 2, 3, 5, 10, 20, 30, 50, 75, 100};
    for (const int value : first) {
        if (value == count) {
            return true;
        }
    }
    return count >= 150 && count <= 1000 && count % 50 == 0;
}

} // namespace

GameAnalyticsSender::GameAnalyticsSender(Services services) : _services(std::move(services)) {
    RequiredArgument(_services.DataProvider, "dataProvider");
    RequiredArgument(_services.GameProfile, "gameProfileManager");
    RequiredArgument(_services.Stages, "stagesDataManager");
    RequiredArgument(_services.Times, "gameTimeManager");
    RequiredArgument(_services.UserProfile, "userProfileManager");
    RequiredArgument(_services.Matches, "matchesAnalyticsManager");
    RequiredArgument(_services.GameModel, "gameModelManager");
    Base::DefaultTo<Tallyrun::Coins::CoinsFacadeDummy>(_services.Coins);
    Base::DefaultTo(_services.IsHintEmotionEnabled, [] { return false; });
    _data = _services.DataProvider->GetValue(SaveKey, Tallyrun::Analytics::UserAnalyticsData{});
}

std::optional<std::string_view> GameAnalyticsSender::GameModeToAnalytics(GameType gameType) {
    return Base::NameIn(AnalyticsGameModes, gameType);
}

const Tallyrun::Data::GameProfileData& GameAnalyticsSender::Profile() const { return _services.GameProfile->Data(); }

std::int32_t GameAnalyticsSender::LevelNum() const { return _services.UserProfile->TotalStartedLevels(); }

std::int32_t GameAnalyticsSender::BestScore() const { return _highScores ? _highScores->GetAllTimeHighScore() : 0; }

std::int32_t GameAnalyticsSender::CurrentType() const {
    return static_cast<std::int32_t>(_services.GameModel->GameType());
}

std::int32_t GameAnalyticsSender::ClearSeconds() const {
    const std::int32_t clears = Profile().Clears;
    return clears >= 1 ? static_cast<std::int32_t>(std::ceil(_data.AllGameClearTimes / static_cast<float>(clears))) : 0;
}

void GameAnalyticsSender::AddBalance(CorvaneAnalytics& event) const {
    const auto settings = _services.GameProfile->GameSettings();
    event.AddParam("balance", settings && settings->SettingsName ? std::string_view(*settings->SettingsName)
                                                                 : std::string_view());
}

void GameAnalyticsSender::AddGameMode(CorvaneAnalytics& event, std::int32_t gameType) const {
    event.AddParam("game_mode", GameModeToAnalytics(static_cast<GameType>(gameType)).value_or(""));
}

void GameAnalyticsSender::AddSeeds(CorvaneAnalytics& event, const Tallyrun::Data::StageProfileData& stage,
                                   const std::string& seed) const {
    if (!seed.empty()) {
        event.AddParam("seed", seed);
    }
    if (!stage.SeedSource.empty()) {
        event.AddParam("seed_db_name", stage.SeedSource);
    }
    if (!stage.PatternName.empty()) {
        event.AddParam("vsc_setup_name", stage.PatternName);
        event.AddParam("vsc_setup_weight", stage.PatternWeight);
    }
}

void GameAnalyticsSender::AddCoins(CorvaneAnalytics& event) const {
    if (_services.Coins->AreCoinsEnabled()) {
        event.AddParam("coins_volume", _services.Coins->GetActualCount());
    }
}

void GameAnalyticsSender::AddContentId(CorvaneAnalytics& event, std::int32_t gameType) const {
    const auto type = static_cast<GameType>(gameType);
    if (type != GameType::Postcard && type != GameType::Daily) {
        return;
    }
    if (const auto data = _services.GameProfile->CurrentGameData()) {
        if (const auto levelId = data->LevelId()) {
            event.AddParam("content_id", *levelId);
        }
    }
}

void GameAnalyticsSender::AddMatchCounters(
    CorvaneAnalytics& event, const std::optional<Tallyrun::Gameplay::GameMatchesAnalyticsData>& counters) {
    const Tallyrun::Gameplay::GameMatchesAnalyticsData c = counters.value_or(Tallyrun::Gameplay::GameMatchesAnalyticsData{});
    event.AddParam("clear_rows_count", c.ClearRowsCount)
        .AddParam("horizontal_match_count", c.HorizontalMatchCount)
        .AddParam("vertical_match_count", c.VerticalMatchCount)
        .AddParam("diagonal_match_count", c.DiagonalMatchCount)
        .AddParam("next_row_match_count", c.NextRowMatchCount)
        .AddParam("equal_pairs_count", c.EqualPairsCount)
        .AddParam("different_pairs_count", c.DifferentPairsCount);
}

void GameAnalyticsSender::AddGameTotals(CorvaneAnalytics& event) const {
    const auto& p = Profile();
    event.AddParam("level_num", LevelNum());
    AddBalance(event);
    event.AddParam("time_1s", _services.Times->Times().LevelTime)
        .AddParam("stage", p.Clears + 1)
        .AddParam("add_count", p.TotalAddsUsed)
        .AddParam("pairs_count", p.TotalCountPairs)
        .AddParam("clear_count", p.Clears)
        .AddParam("score", p.UserScore)
        .AddParam("best_score", BestScore());
}

void GameAnalyticsSender::Save() { _services.DataProvider->SetValue(SaveKey, _data); }

void GameAnalyticsSender::SendGameStart(std::string_view placement) {
    if (!GameModeToAnalytics(_services.GameModel->GameType())) {
        return; // a type without a name sends nothing
    }
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_game_start");
    event.AddParam("source", placement).AddParam("level_num", LevelNum());
    AddBalance(event);
    AddGameMode(event, CurrentType());
    event.AddParam("target_score", p.EventScoreTarget).AddParam("field_size", p.StageStartFieldSize);
    const auto stage = _services.Stages->Get(0);
    AddSeeds(event, stage, stage.Seed);
    AddCoins(event);
    event.Send(false, "SendGameStart");
    _data.AllGameClearTimes = 0;
    Save();
}

void GameAnalyticsSender::SendStageStart() {
    if (!GameModeToAnalytics(_services.GameModel->GameType())) {
        return; // a type without a name sends nothing
    }
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_stage_start");
    AddBalance(event);
    event.AddParam("level_num", LevelNum());
    AddGameMode(event, CurrentType());
    event.AddParam("target_score", p.EventScoreTarget)
        .AddParam("field_size", p.StageStartFieldSize)
        .AddParam("stage", p.Clears + 1);
    AddCoins(event);
    const auto first = _services.Stages->Get(0);
    if (!first.Seed.empty()) {
        event.AddParam("seed", first.Seed);
    }
    if (!first.SeedSource.empty()) {
        event.AddParam("seed_db_name", first.SeedSource);
    }
    event.Send(false, "SendStageStart");
}

void GameAnalyticsSender::SendStageFinish(std::int32_t gameType, bool isWin, std::int32_t openCells) {
    if (!GameModeToAnalytics(static_cast<GameType>(gameType))) {
        return; // a type without a name sends nothing
    }
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_stage_finish");
    event.AddParam("finish_type", isWin ? "win" : "auto")
        .AddParam("adds_left", p.AddsLeft())
        .AddParam("numbers_left", openCells)
        .AddParam("stage", p.Clears + 1)
        .AddParam("level_num", LevelNum());
    AddBalance(event);
    event.AddParam("time_1s", _services.Times->Times().LevelTime)
        .AddParam("add_count", p.StageAddsUsed)
        .AddParam("pairs_count", p.StageCountPairs)
        .AddParam("clear_count", isWin ? 1 : 0)
        .AddParam("score", p.UserScoreCurrentStage)
        .AddParam("best_score", BestScore());
    AddGameMode(event, gameType);
    event.AddParam("target_score", p.EventScoreTarget)
        .AddParam("misclick_count", p.Misclicks)
        .AddParam("field_size", p.StageStartFieldSize);
    AddSeeds(event, _services.Stages->GetLatest(), p.Seed);
    AddCoins(event);
    AddMatchCounters(event, _services.Matches->StageData());
    event.Send(false, "SendStageFinish");
}

void GameAnalyticsSender::SendGameFinish(GameFinishStatus status, std::int32_t gameType, bool isWin) {
    if (!GameModeToAnalytics(static_cast<GameType>(gameType))) {
        return; // a type without a name sends nothing
    }
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_game_finish");
    AddGameTotals(event);
    event.AddParam("hint", p.HintsUsed)
        .AddParam("clear_1s", ClearSeconds())
        .AddParam("status", status == GameFinishStatus::level_completed ? "level_completed" : "level_restarted");
    AddGameMode(event, gameType);
    event.AddParam("target_score", p.EventScoreTarget)
        .AddParam("misclick_count", p.Misclicks)
        .AddParam("finish_type", isWin ? "win" : "auto")
        .AddParam("scroll", p.FieldScrollsCount)
        .AddParam("field_size", p.StageStartFieldSize);
    AddSeeds(event, _services.Stages->GetLatest(), p.Seed);
    AddContentId(event, gameType);
    if (static_cast<GameType>(gameType) == GameType::Default && _highScores) {
        event.AddParam("high_score", _highScores->GetGameFinishAnalyticsValues(GameType::Default));
    }
    AddCoins(event);
    AddMatchCounters(event, _services.Matches->GameMatchesData());
    event.Send(false, "SendGameFinish");
    ++_data.CompletedLevelsCount;
    _data.AllGameClearTimes = 0;
    Save();
    if (static_cast<GameType>(gameType) == GameType::Default || isWin) {
        SendMilestones();
    }
}

void GameAnalyticsSender::SendMilestones() {
    const std::int32_t count = _data.CompletedLevelsCount;
    for (const int every : EveryGames) {
        if (count % every == 0) {
            CorvaneAnalytics::Create("every" + std::to_string(every) + "game").Send(false, "SendGameFinish");
        }
    }
    if (IsSolvedMilestone(count)) {
        CorvaneAnalytics::Create("solved" + std::to_string(count)).Send(false, "SendGameFinish");
    }
}

void GameAnalyticsSender::SendGameContinue(std::int32_t gameType) {
    if (!GameModeToAnalytics(static_cast<GameType>(gameType))) {
        return; // a type without a name sends nothing
    }
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_game_continue");
    AddGameTotals(event);
    AddGameMode(event, gameType);
    event.AddParam("target_score", p.EventScoreTarget)
        .AddParam("misclick_count", p.Misclicks)
        .AddParam("field_size", p.StageStartFieldSize);
    AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    AddContentId(event, gameType);
    AddCoins(event);
    AddMatchCounters(event, _services.Matches->GameMatchesData());
    event.Send(false, "SendGameContinue");
}

void GameAnalyticsSender::SendGameQuit() {
    if (!GameModeToAnalytics(_services.GameModel->GameType())) {
        return; // a type without a name sends nothing
    }
    const auto& p = Profile();
    const std::int32_t type = CurrentType();
    auto& event = CorvaneAnalytics::Create("g_game_quit");
    AddGameTotals(event);
    AddGameMode(event, type);
    event.AddParam("target_score", p.EventScoreTarget)
        .AddParam("misclick_count", p.Misclicks)
        .AddParam("scroll", p.FieldScrollsCount)
        .AddParam("field_size", p.StageStartFieldSize);
    AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    AddContentId(event, type);
    if (static_cast<GameType>(type) == GameType::Default && _highScores) {
        event.AddParam("high_score", _highScores->GetGameQuitAnalyticsValues(GameType::Default));
    }
    AddCoins(event);
    AddMatchCounters(event, _services.Matches->GameMatchesData());
    event.Send(false, "SendGameQuit");
}

void GameAnalyticsSender::SendGameAdd(std::int32_t pairsAvailable) {
    if (!GameModeToAnalytics(_services.GameModel->GameType())) {
        return; // a type without a name sends nothing
    }
    const auto& p = Profile();
    const std::int32_t type = CurrentType();
    auto& event = CorvaneAnalytics::Create("g_game_add");
    event.AddParam("level_num", LevelNum())
        .AddParam("time_1s", _services.Times->Times().LevelTimeAdd)
        .AddParam("count", p.TotalAddsUsed)
        .AddParam("stage", p.Clears + 1)
        .AddParam("step_num", p.ActionsCount + 1)
        .AddParam("pairs_count", pairsAvailable)
        // No add-button animation is tracked yet.
        .AddParam("visible", false)
        .AddParam("field_size", p.StageStartFieldSize);
    AddGameMode(event, type);
    AddContentId(event, type);
    AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    event.Send(false, "SendGameAdd");
    _services.Times->SetLevelTimeAdd(0);
    _services.Times->SetLevelTimeAction(0);
    _services.GameProfile->Set(&Tallyrun::Data::GameProfileData::ActionsCount, p.ActionsCount + 1);
}

void GameAnalyticsSender::SendGameClear() {
    if (!GameModeToAnalytics(_services.GameModel->GameType())) {
        return; // a type without a name sends nothing
    }
    const auto& p = Profile();
    const std::int32_t type = CurrentType();
    const std::int32_t clearTime = _services.Times->Times().LevelTimeClear;
    auto& event = CorvaneAnalytics::Create("g_game_clear");
    event.AddParam("level_num", LevelNum())
        .AddParam("time_1s", clearTime)
        .AddParam("count", p.Clears + 1)
        .AddParam("score", p.UserScoreCurrentStage)
        .AddParam("stage", p.Clears + 1)
        .AddParam("field_size", p.StageStartFieldSize);
    AddGameMode(event, type);
    AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    AddContentId(event, type);
    event.Send(false, "SendGameClear");
    _data.AllGameClearTimes += static_cast<float>(clearTime);
    Save();
    _services.Times->SetLevelTimeClear(0);
}

void GameAnalyticsSender::SendHintAdd(std::string_view type, std::int32_t addedCount, std::int32_t totalCount,
                                      std::string_view reason) {
    if (!GameModeToAnalytics(_services.GameModel->GameType())) {
        return; // a type without a name sends nothing
    }
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_hint_add");
    event.AddParam("level_num", LevelNum())
        .AddParam("reason", reason)
        .AddParam("count", addedCount)
        .AddParam("hints_count", totalCount)
        .AddParam("type", type);
    if (reason != "free") {
        event.AddParam("stage", p.Clears + 1).AddParam("field_size", p.StageStartFieldSize);
        AddContentId(event, CurrentType());
    }
    if (reason != "free" && reason != "event_reward") {
        AddGameMode(event, CurrentType());
        AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    }
    event.Send(false, "SendHintAdd");
}

void GameAnalyticsSender::SendHintUse(std::string_view type, std::int32_t countRemaining, std::int32_t pairsCount,
                                      std::optional<std::string_view> reason) {
    if (!GameModeToAnalytics(_services.GameModel->GameType())) {
        return; // a type without a name sends nothing
    }
    const auto& p = Profile();
    _services.Times->SetLevelTimeAction(0);
    _services.GameProfile->Set(&Tallyrun::Data::GameProfileData::ActionsCount, p.ActionsCount + 1);
    auto& event = CorvaneAnalytics::Create("g_hint_use");
    event.AddParam("level_num", LevelNum());
    AddBalance(event);
    event.AddParam("step_num", p.ActionsCount + 1)
        .AddParam("pairs_count", pairsCount)
        .AddParam("stage", p.Clears + 1)
        .AddParam("visible", false)
        .AddParam("type", type)
        .AddParam("field_size", p.StageStartFieldSize);
    AddGameMode(event, CurrentType());
    if (countRemaining > 0 || !_services.Coins->AreCoinsEnabled()) {
        event.AddParam("hints_count", countRemaining);
    }
    AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    AddContentId(event, CurrentType());
    if (reason && !reason->empty()) {
        event.AddParam("reason", *reason);
    }
    event.Send(false, "SendHintUse");
}

void GameAnalyticsSender::SendHintTap(std::string_view type, std::int32_t countRemaining, bool isHaveMatch) {
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_hint_tap");
    event.AddParam("level_num", LevelNum());
    AddBalance(event);
    event.AddParam("match", isHaveMatch ? "1" : "0")
        .AddParam("visible", false)
        .AddParam("type", type)
        .AddParam("field_size", p.StageStartFieldSize);
    AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    if (countRemaining > 0 || !_services.Coins->AreCoinsEnabled()) {
        event.AddParam("hints_count", countRemaining);
    }
    event.Send(false, "SendHintTap");
}

void GameAnalyticsSender::SendNoPairsGameMessage() {
    if (!GameModeToAnalytics(_services.GameModel->GameType())) {
        return; // a type without a name sends nothing
    }
    if (!_services.IsHintEmotionEnabled()) {
        return;
    }
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_game_message");
    AddGameMode(event, CurrentType());
    _data.StartMessagesCount += 1;
    Save();
    event.AddParam("type", "no_pairs_emotion")
        .AddParam("level_num", LevelNum())
        .AddParam("stage", p.Clears + 1)
        .AddParam("views", _data.StartMessagesCount);
    if (p.EventScoreTarget >= 1) {
        event.AddParam("target_score", p.EventScoreTarget);
    }
    event.Send(false, "SendNoPairsGameMessage");
}

void GameAnalyticsSender::SendSegmentChange(bool isSlowPlayer) {
    CorvaneAnalytics::Create("g_segment_change")
        .AddParam("old_value", isSlowPlayer ? "ordinary" : "slow")
        .AddParam("new_value", isSlowPlayer ? "slow" : "ordinary")
        .Send(false, "SendSegmentChange");
}

} // namespace Corvane::Platform
