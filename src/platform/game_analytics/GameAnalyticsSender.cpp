/*
 * Turns moments of play and menu use into analytics events, reading the figures from the profile,
 * stage, time and match services at the moment of sending. A typical game event first looks up the
 * reporting word for its mode; a mode without one is reported as an error and no event goes out.
 * Otherwise an event is created, shared Add helpers append common groups of parameters, and Send
 * ends the chain. A small record, _data, is loaded in the constructor and saved after changes, and
 * it carries the counts behind milestones and view numbers. Some senders also reset timers or
 * raise the action count, so calling one twice for a single action distorts later events.
 */
#include "platform/game_analytics/GameAnalyticsSender.h"

#include "base/EnumNames.h"
#include "base/NullObject.h"
#include "core/api/NoGameErrors.h"
#include "core/data/RequiredArgument.h"
#include "core/json/JsonForm.h"
#include "economy/api/BoosterType.h"
#include "economy/api/CoinsFacadeDummy.h"
#include "platform/api/AnalyticsConstants.h"
#include "records/serialization/StoreUserData.h"
#include "session/api/IGameData.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Platform {

namespace {

namespace Names = AnalyticsConstants;
using DataManagement::RequiredArgument;
using Tallyrun::Boosters::BoosterType;
using Tallyrun::Gameplay::GameType;

// Each number here is a divisor, not a threshold: SendMilestones sends one event for every entry
// that divides the completed count, so several can go out for the same game.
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

// A booster missing from this table makes BoosterOrReport report an error, and the hint event that
// asked for it is dropped.
constexpr auto AnalyticsBoosters = std::to_array<Base::EnumName<BoosterType>>({
    {BoosterType::Hint, "hint"},
    {BoosterType::Hammer, "hammer_booster"},
    {BoosterType::Shuffle, "shuffle_booster"},
    {BoosterType::Collapse, "collapse_booster"},
    {BoosterType::Preview, "preview_booster"},
});

// Names for the setting parameter, also used as the first part of the action text in the screen
// action. An option added here that should be counted also needs its own branch where
// SendSettingsOptionChanged picks the counter.
constexpr auto SettingsOptions = std::to_array<Base::EnumName<SettingsOption>>({
    {SettingsOption::autolock, "autolock"},
    {SettingsOption::vibration, "vibration"},
    {SettingsOption::sound, "sound"},
    {SettingsOption::pets, "pets"},
});

// Sends a value that no table knows to the error channel as a handled exception, with the name of
// the failed lookup as source and the raw number as object.
void ReportInvalid(IGameErrorsAndExceptionsAnalyticsSender& errors, std::string_view source,
                   std::string_view object) {
    errors.SendGameHandledException(source, ExceptionReason::invalid_value, object, std::nullopt);
}

// `percent` as a percentage with two decimals, whatever the locale.
std::string PercentText(float percent) {
    // snprintf never writes past the 32 bytes and always ends the text, so an absurdly large value
    // is cut short instead of overrunning. The factor 100 is applied after widening to double: 0.5
    // gives "50.00".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(percent) * 100.0);
    return text;
}

// Puts the separator between items and returns an empty text for an empty list.
std::string Joined(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (const auto& item : items) {
        // Comparing addresses tells the first item from the later ones even when the text so far
        // is empty. The items "" and "a" therefore give ",a", keeping the place of the empty item;
        // testing the text alone would give "a".
        if (!text.empty() || &item != &items.front()) {
            text += separator;
        }
        text += item;
    }
    return text;
}

// Decides which completed counts earn their own event: the listed early values, then each multiple
// of 50 from 150 to 1000. So 100 and 150 qualify, while 125 and 1050 do not, and nothing qualifies
// beyond 1000.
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

// Checks the services that the senders use without testing for null, and gives defaults to others.
// Metrics and FindChooseBonus get neither, so the code that uses them has to test them first. The
// checks look at the member because the parameter has already been moved from.
GameAnalyticsSender::GameAnalyticsSender(Services services) : _services(std::move(services)) {
    RequiredArgument(_services.DataProvider, "dataProvider");
    RequiredArgument(_services.GameProfile, "gameProfileManager");
    RequiredArgument(_services.Stages, "stagesDataManager");
    RequiredArgument(_services.Times, "gameTimeManager");
    RequiredArgument(_services.UserProfile, "userProfileManager");
    RequiredArgument(_services.Matches, "matchesAnalyticsManager");
    RequiredArgument(_services.GameModel, "gameModelManager");
    // ModeOrReport and BoosterOrReport dereference Errors without a test, so it has to be filled
    // in before any sender runs.
    _services.Errors = NoGameErrors::Or(std::move(_services.Errors));
    Base::DefaultTo<Tallyrun::Coins::CoinsFacadeDummy>(_services.Coins);
    Base::DefaultTo(_services.IsHintEmotionEnabled, [] { return false; });
    Base::DefaultTo(_services.IsDragging, [] { return false; });
    Base::DefaultTo(_services.EngineTime, [] { return 0.0f; });
    // Comes after the DataProvider check because it calls through that pointer. With nothing
    // stored under SaveKey, the default-constructed record passed here is the starting point.
    _data = _services.DataProvider->GetValue(SaveKey, Tallyrun::Analytics::UserAnalyticsData{});
}

std::optional<std::string_view> GameAnalyticsSender::GameModeToAnalytics(GameType gameType) {
    return Base::NameIn(AnalyticsGameModes, gameType);
}

std::optional<std::string_view> GameAnalyticsSender::BoosterToAnalytics(std::int32_t boosterType) {
    return Base::NameIn(AnalyticsBoosters, static_cast<BoosterType>(boosterType));
}

// The gate used by the game senders. It returns the reporting word, or reports the raw number and
// returns nothing, in which case the caller skips its event. The cast accepts any integer, so a
// number outside the enum is simply not found in the table and takes the same path.
std::optional<std::string_view> GameAnalyticsSender::ModeOrReport(std::int32_t gameType) const {
    const auto name = GameModeToAnalytics(static_cast<GameType>(gameType));
    if (!name) {
        ReportInvalid(*_services.Errors, "GameModeToAnalytics", std::to_string(gameType));
    }
    return name;
}

// Same gate for boosters. Callers test it before the mode, so an unknown booster produces one
// error report and the mode is not looked at.
std::optional<std::string_view> GameAnalyticsSender::BoosterOrReport(std::int32_t boosterType) const {
    const auto name = BoosterToAnalytics(boosterType);
    if (!name) {
        ReportInvalid(*_services.Errors, "BoosterToAnalytics", std::to_string(boosterType));
    }
    return name;
}

// Raises each named counter by one. Metrics is optional, and without it the call does nothing.
void GameAnalyticsSender::IncrementMetrics(std::initializer_list<const char*> names) const {
    if (!_services.Metrics) {
        return;
    }
    for (const char* name : names) {
        _services.Metrics->IncrementMetric(name, 1);
    }
}

const Tallyrun::Data::GameProfileData& GameAnalyticsSender::Profile() const {
    return _services.GameProfile->Data();
}

std::int32_t GameAnalyticsSender::LevelNum() const {
    return _services.UserProfile->TotalStartedLevels();
}

// The high score source is optional; without it the best score is sent as 0, not left out.
std::int32_t GameAnalyticsSender::BestScore() const {
    return _highScores ? _highScores->GetAllTimeHighScore() : 0;
}

std::int32_t GameAnalyticsSender::CurrentType() const {
    return static_cast<std::int32_t>(_services.GameModel->GameType());
}

// Average clear time of the current game, rounded up. With 100 collected over 3 clears it is 33.3,
// sent as 34. The test for at least one clear avoids a division by zero. The sum grows in
// SendGameClear and is set to zero when a game starts or finishes, so this must be read before
// that reset.
std::int32_t GameAnalyticsSender::ClearSeconds() const {
    const std::int32_t clears = Profile().Clears;
    return clears >= 1
               ? static_cast<std::int32_t>(std::ceil(_data.AllGameClearTimes / static_cast<float>(clears)))
               : 0;
}

// Without settings, or with settings that have no name, the parameter is still added with an empty
// text.
void GameAnalyticsSender::AddBalance(CorvaneAnalytics& event) const {
    const auto settings = _services.GameProfile->GameSettings();
    event.AddParam("balance", settings && settings->SettingsName ? std::string_view(*settings->SettingsName)
                                                                 : std::string_view());
}

// Unlike ModeOrReport this reports nothing for an unknown mode and falls back to an empty text.
// The senders here pass the gate with the same mode first, so they do not reach that fallback.
void GameAnalyticsSender::AddGameMode(CorvaneAnalytics& event, std::int32_t gameType) const {
    event.AddParam("game_mode", GameModeToAnalytics(static_cast<GameType>(gameType)).value_or(""));
}

// The seed comes separately from the stage record because callers take it from different places:
// the game start passes the stage's own seed, later events pass the one in the profile. Empty
// texts are left out.
void GameAnalyticsSender::AddSeeds(CorvaneAnalytics& event, const Tallyrun::Data::StageProfileData& stage,
                                   const std::string& seed) const {
    if (!seed.empty()) {
        event.AddParam("seed", seed);
    }
    if (!stage.SeedSource.empty()) {
        event.AddParam("seed_db_name", stage.SeedSource);
    }
    // The weight only has meaning beside its pattern, so both parameters are sent or neither is.
    if (!stage.PatternName.empty()) {
        event.AddParam("vsc_setup_name", stage.PatternName);
        event.AddParam("vsc_setup_weight", stage.PatternWeight);
    }
}

// With coins switched off the parameter is absent, which keeps that case apart from a player who
// has 0 coins.
void GameAnalyticsSender::AddCoins(CorvaneAnalytics& event) const {
    if (_services.Coins->AreCoinsEnabled()) {
        event.AddParam("coins_volume", _services.Coins->GetActualCount());
    }
}

// Only the Postcard and Daily modes carry a content id. It is also left out when there is no
// current game data or that data has no level id.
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

void GameAnalyticsSender::AddCustomization(CorvaneAnalytics& event) const {
    // No stored record means no customization parameter at all, whereas a record with an empty
    // selection still sends "{}".
    const auto store = _services.DataProvider->ReadValue<Tallyrun::UI::Store::StoreUserData>(
        Tallyrun::UI::Store::StoreUserDataKey);
    if (!store) {
        return;
    }
    // The ordered JSON type keeps the keys in the order in which the selection is walked, where
    // the plain type would sort them as text.
    nlohmann::ordered_json selection = nlohmann::ordered_json::object();
    for (const auto& [category, item] : store->Selection) {
        selection[std::to_string(category)] = item;
    }
    // The selections' JSON as the text of a JSON string, without its quotes:
    // every quote and backslash gets one more backslash.
    constexpr auto replace = nlohmann::ordered_json::error_handler_t::replace;
    // Dumps twice: the inner dump writes the object, the outer one wraps that text as a JSON
    // string and escapes it. If category 1 holds the number 5, the object {"1":5} becomes
    // "{\"1\":5}". The replace handler swaps invalid UTF-8 for a replacement character, where the
    // default handler would throw.
    const std::string text =
        nlohmann::ordered_json(selection.dump(-1, ' ', false, replace)).dump(-1, ' ', false, replace);
    // Drops the outer quotes, leaving {\"1\":5} in the example. The subtraction cannot underflow,
    // since a dumped string has at least its two quotes.
    event.AddParam("customization", std::string_view(text).substr(1, text.size() - 2));
}

// Adds the chosen and the rewarded modifiers, each only if the bonus object returns a value for
// it.
void GameAnalyticsSender::AddBonuses(CorvaneAnalytics& event) const {
    // Only a weak pointer is kept, so this class does not prolong the life of the bonus object.
    // When it has expired, or was never found, the finder is asked again; a failed search leaves
    // the pointer empty, so the next event tries once more.
    auto bonus = _chooseBonus.lock();
    if (!bonus && _services.FindChooseBonus) {
        bonus = _services.FindChooseBonus();
        _chooseBonus = bonus;
    }
    if (!bonus) {
        return;
    }
    if (const auto modifiers = bonus->TryGetBonuses(false)) {
        event.AddParam("modifiers", *modifiers);
    }
    if (const auto rewarded = bonus->TryGetBonuses(true)) {
        event.AddParam("rewarded_modifiers", *rewarded);
    }
}

// Missing counters are replaced by a default-constructed set, so the event has the same parameters
// whether or not match data exists.
void GameAnalyticsSender::AddMatchCounters(
    CorvaneAnalytics& event, const std::optional<Tallyrun::Gameplay::GameMatchesAnalyticsData>& counters) {
    const Tallyrun::Gameplay::GameMatchesAnalyticsData c =
        counters.value_or(Tallyrun::Gameplay::GameMatchesAnalyticsData{});
    event.AddParam("clear_rows_count", c.ClearRowsCount)
        .AddParam("horizontal_match_count", c.HorizontalMatchCount)
        .AddParam("vertical_match_count", c.VerticalMatchCount)
        .AddParam("diagonal_match_count", c.DiagonalMatchCount)
        .AddParam("next_row_match_count", c.NextRowMatchCount)
        .AddParam("equal_pairs_count", c.EqualPairsCount)
        .AddParam("different_pairs_count", c.DifferentPairsCount);
}

// Figures for the whole game, shared by the finish, continue, quit and second chance events.
// Clears counts from zero, so stage is Clears + 1: after two clears the player is on stage 3.
// Stage events do not use this, because they report the totals of one stage.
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

// Writes the whole record under the key that the constructor reads, so every change to _data needs
// a call to this to last beyond the session.
void GameAnalyticsSender::Save() {
    _services.DataProvider->SetValue(SaveKey, _data);
}

// The mode decides only whether the event is sent. The reset of the clear times, the save and the
// metrics happen for unlisted modes too; otherwise a new game would start with the clear times of
// the previous one.
void GameAnalyticsSender::SendGameStart(std::string_view placement) {
    if (ModeOrReport(CurrentType())) {
        SendGameStartEvent(placement);
    }
    _data.AllGameClearTimes = 0;
    Save();
    IncrementMetrics({Names::MetricLevStartS, Names::MetricLevStartNs, Names::MetricLevStart});
}

void GameAnalyticsSender::SendGameStartEvent(std::string_view placement) {
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_game_start");
    event.AddParam("source", placement).AddParam("level_num", LevelNum());
    AddBalance(event);
    AddGameMode(event, CurrentType());
    event.AddParam("target_score", p.EventScoreTarget).AddParam("field_size", p.StageStartFieldSize);
    // A game begins at stage index 0, and here the stage record supplies its own seed instead of
    // the profile.
    const auto stage = _services.Stages->Get(0);
    AddSeeds(event, stage, stage.Seed);
    AddCustomization(event);
    AddCoins(event);
    AddBonuses(event);
    event.Send(false, "SendGameStart");
}

// Sent for the stage about to be played, numbered Clears + 1. The seeds are written directly and
// not through AddSeeds, so the pattern name and weight are not part of this event.
void GameAnalyticsSender::SendStageStart() {
    if (!ModeOrReport(CurrentType())) {
        return;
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
    AddCustomization(event);
    const auto first = _services.Stages->Get(0);
    if (!first.Seed.empty()) {
        event.AddParam("seed", first.Seed);
    }
    if (!first.SeedSource.empty()) {
        event.AddParam("seed_db_name", first.SeedSource);
    }
    event.Send(false, "SendStageStart");
}

// Uses the counters of the single stage (adds, pairs, score and StageData), unlike the game
// events, which send totals. The mode is the caller's argument and not the game model's current
// one. A win is sent as clear_count 1, any other ending as 0.
void GameAnalyticsSender::SendStageFinish(std::int32_t gameType, bool isWin, std::int32_t openCells) {
    if (!ModeOrReport(gameType)) {
        return;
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
    AddBonuses(event);
    AddMatchCounters(event, _services.Matches->StageData());
    event.Send(false, "SendStageFinish");
}

// The order matters. The event goes out first because its average clear time needs the sum that is
// zeroed below, and the completed count is raised before the milestones are tested so that this
// game is included. The count grows for unlisted modes as well.
void GameAnalyticsSender::SendGameFinish(GameFinishStatus status, std::int32_t gameType, bool isWin) {
    if (ModeOrReport(gameType)) {
        SendGameFinishEvent(status, gameType, isWin);
    }
    ++_data.CompletedLevelsCount;
    _data.AllGameClearTimes = 0;
    Save();
    IncrementMetrics({Names::MetricLevFinishS, Names::MetricLevFinishNs, Names::MetricLevFinish});
    // A game in the Default mode can reach a milestone however it ended; in other modes only a win
    // can. A loss there still raises the count, so a milestone number passed that way is not sent
    // later.
    if (static_cast<GameType>(gameType) == GameType::Default || isWin) {
        SendMilestones();
    }
}

void GameAnalyticsSender::SendGameFinishEvent(GameFinishStatus status, std::int32_t gameType, bool isWin) {
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_game_finish");
    AddGameTotals(event);
    // Any status other than level_completed is sent as level_restarted.
    event.AddParam("hint", p.HintsUsed)
        .AddParam("clear_1s", ClearSeconds())
        .AddParam("status",
                  status == GameFinishStatus::level_completed ? "level_completed" : "level_restarted");
    AddGameMode(event, gameType);
    event.AddParam("target_score", p.EventScoreTarget)
        .AddParam("misclick_count", p.Misclicks)
        .AddParam("finish_type", isWin ? "win" : "auto")
        .AddParam("scroll", p.FieldScrollsCount)
        .AddParam("field_size", p.StageStartFieldSize);
    AddSeeds(event, _services.Stages->GetLatest(), p.Seed);
    AddContentId(event, gameType);
    // The high score value exists only for the Default mode and only when a high score source is
    // set; in other cases the parameter is missing.
    if (static_cast<GameType>(gameType) == GameType::Default && _highScores) {
        event.AddParam("high_score", _highScores->GetGameFinishAnalyticsValues(GameType::Default));
    }
    AddCoins(event);
    AddBonuses(event);
    AddMatchCounters(event, _services.Matches->GameMatchesData());
    event.Send(false, "SendGameFinish");
}

// For 30 completed games this sends the events for every 5, 10 and 30 games, then the solved event
// for 30. For 7 it sends nothing. The caller must have raised the count already: at 0 every
// divisor would match.
void GameAnalyticsSender::SendMilestones() {
    const std::int32_t count = _data.CompletedLevelsCount;
    for (const int every : EveryGames) {
        if (count % every == 0) {
            CorvaneAnalytics::Create(Names::EventEveryXGame(every)).Send(false, "SendGameFinish");
        }
    }
    if (IsSolvedMilestone(count)) {
        CorvaneAnalytics::Create(Names::EventSolvedX(count)).Send(false, "SendGameFinish");
    }
}

// Reports a resumed game with its totals so far. Get(p.Clears) uses the number of clears as the
// zero-based index of the stage being played, so it picks the record of the stage that is sent as
// Clears + 1.
void GameAnalyticsSender::SendGameContinue(std::int32_t gameType) {
    if (!ModeOrReport(gameType)) {
        return;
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
    AddBonuses(event);
    AddMatchCounters(event, _services.Matches->GameMatchesData());
    event.Send(false, "SendGameContinue");
}

// Takes the mode from the game model, so it has to be called while that still describes the game
// being left. Nothing in _data changes, which leaves the clear times in place for a later continue
// and finish.
void GameAnalyticsSender::SendGameQuit() {
    if (!ModeOrReport(CurrentType())) {
        return;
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
    AddBonuses(event);
    AddMatchCounters(event, _services.Matches->GameMatchesData());
    event.Send(false, "SendGameQuit");
}

// Reports the adding of numbers as one player action. The time sent is the one collected since the
// previous reset, and the step number counts this action, so the event must be complete before the
// resets below it.
void GameAnalyticsSender::SendGameAdd(std::int32_t pairsAvailable) {
    if (!ModeOrReport(CurrentType())) {
        return;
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
        .AddParam("visible", WasAddAnimation())
        .AddParam("field_size", p.StageStartFieldSize);
    AddGameMode(event, type);
    AddContentId(event, type);
    AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    AddBonuses(event);
    event.Send(false, "SendGameAdd");
    // Both timers restart here, so the next add and the next action are timed from this one. An
    // early return for an unlisted mode skips these resets and leaves the action count as it was.
    _services.Times->SetLevelTimeAdd(0);
    _services.Times->SetLevelTimeAction(0);
    _services.GameProfile->Set(&Tallyrun::Data::GameProfileData::ActionsCount, p.ActionsCount + 1);
    // Cleared only after the visible parameter has been read above, so that the next add does not
    // take this animation into account.
    _lastAddAnimationTime = LongAgo;
}

// Sends the time of one clear and adds it to the sum behind ClearSeconds. Count and stage are both
// Clears + 1, which includes the present clear only as long as the profile has not counted it yet.
void GameAnalyticsSender::SendGameClear() {
    if (!ModeOrReport(CurrentType())) {
        return;
    }
    const auto& p = Profile();
    const std::int32_t type = CurrentType();
    // Copied up front because the value is needed twice, in the event and in the sum, before the
    // timer is set back to zero.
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
    AddBonuses(event);
    event.Send(false, "SendGameClear");
    _data.AllGameClearTimes += static_cast<float>(clearTime);
    Save();
    // Without this the next clear would also contain the time of this one, and the average would
    // come out too high.
    _services.Times->SetLevelTimeClear(0);
}

// The reason decides how much game context goes along. The text "free" gets none, "event_reward"
// gets stage, field size and content id, and any other reason adds the mode and the seeds too. The
// comparison is exact, so a differently spelled reason gets the full set.
void GameAnalyticsSender::SendHintAdd(std::int32_t boosterType, std::int32_t addedCount,
                                      std::int32_t totalCount, std::string_view reason) {
    const auto type = BoosterOrReport(boosterType);
    if (!type || !ModeOrReport(CurrentType())) {
        return;
    }
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_hint_add");
    event.AddParam("level_num", LevelNum())
        .AddParam("reason", reason)
        .AddParam("count", addedCount)
        .AddParam("hints_count", totalCount)
        .AddParam("type", *type);
    if (reason != "free") {
        event.AddParam("stage", p.Clears + 1).AddParam("field_size", p.StageStartFieldSize);
        AddContentId(event, CurrentType());
    }
    if (reason != "free" && reason != "event_reward") {
        AddGameMode(event, CurrentType());
        AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    }
    AddBonuses(event);
    event.Send(false, "SendHintAdd");
}

// Using a booster counts as a player action, so it restarts the action timer and raises the action
// count, as adding numbers and selecting a number do.
void GameAnalyticsSender::SendHintUse(std::int32_t boosterType, std::int32_t countRemaining,
                                      std::int32_t pairsCount, std::optional<std::string_view> reason) {
    const auto type = BoosterOrReport(boosterType);
    if (!type || !ModeOrReport(CurrentType())) {
        return;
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
        .AddParam("visible", WasAddAnimation())
        .AddParam("type", *type)
        .AddParam("field_size", p.StageStartFieldSize);
    AddGameMode(event, CurrentType());
    // With coins enabled, a remaining count of 0 is left out; with coins disabled it is sent as 0.
    // A positive count is sent in both cases.
    if (countRemaining > 0 || !_services.Coins->AreCoinsEnabled()) {
        event.AddParam("hints_count", countRemaining);
    }
    AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    AddContentId(event, CurrentType());
    if (reason && !reason->empty()) {
        event.AddParam("reason", *reason);
    }
    AddBonuses(event);
    event.Send(false, "SendHintUse");
}

// Checks only the booster and sends no game_mode, so a tap is reported in unlisted modes as well.
// A tap is not yet a use: it leaves the action count and the action timer alone.
void GameAnalyticsSender::SendHintTap(std::int32_t boosterType, std::int32_t countRemaining,
                                      bool isHaveMatch) {
    const auto type = BoosterOrReport(boosterType);
    if (!type) {
        return;
    }
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create("g_hint_tap");
    event.AddParam("level_num", LevelNum());
    AddBalance(event);
    event.AddParam("match", isHaveMatch ? "1" : "0")
        .AddParam("visible", WasHintAnimation())
        .AddParam("type", *type)
        .AddParam("field_size", p.StageStartFieldSize);
    AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    if (countRemaining > 0 || !_services.Coins->AreCoinsEnabled()) {
        event.AddParam("hints_count", countRemaining);
    }
    AddBonuses(event);
    event.Send(false, "SendHintTap");
    // Reset after the visible parameter has been read, so one hint animation is not taken into
    // account for a second tap.
    _lastHintAnimationTime = LongAgo;
}

// Builds the common part of a shown message and returns it unsent; the caller adds its own value
// and must call Send. It changes saved state, so it may run only once for each message that is
// really shown, after the mode check. The stage index counts from zero and is sent from one.
CorvaneAnalytics& GameAnalyticsSender::CreateGameMessage(std::string_view type, std::int32_t stageIdx,
                                                         std::int32_t target) {
    auto& event = CorvaneAnalytics::Create(Names::EventGameMessage);
    AddGameMode(event, CurrentType());
    event.AddParam("type", type).AddParam("level_num", LevelNum()).AddParam("stage", stageIdx + 1);
    // Raised and saved before it is read, so the first message ever shown has views 1.
    _data.StartMessagesCount += 1;
    Save();
    event.AddParam("views", _data.StartMessagesCount);
    const std::int32_t eventTarget = Profile().EventScoreTarget;
    // A target given by the caller wins over the one in the profile. Callers without their own
    // pass 0, and if the profile has none either, the parameter is left out.
    if (target >= 1) {
        event.AddParam("target_score", target);
    } else if (eventTarget >= 1) {
        event.AddParam("target_score", eventTarget);
    }
    return event;
}

void GameAnalyticsSender::SendNoPairsGameMessage() {
    // The feature switch is tested first, so while it is off an unlisted mode does not cause an
    // error report.
    if (!_services.IsHintEmotionEnabled() || !ModeOrReport(CurrentType())) {
        return;
    }
    CreateGameMessage("no_pairs_emotion", Profile().Clears, 0).Send(false, "SendNoPairsGameMessage");
}

void GameAnalyticsSender::SendMessageExtraChallengeShown(std::string_view type, std::int32_t stageIdx,
                                                         float percent, std::int32_t target) {
    if (!ModeOrReport(CurrentType())) {
        return;
    }
    auto& event = CreateGameMessage(type, stageIdx, target);
    // A negative percent means that there is none. Zero is a real value and is sent as "0.00".
    if (percent >= 0) {
        event.AddParam("value", PercentText(percent));
    }
    event.Send(false, "SendMessageExtraChallengeShown");
}

// Two numbers removed at once make one message with one view, and their values share a parameter,
// as in "3,7". to_string turns the bytes into digits, where appending them directly would add raw
// characters.
void GameAnalyticsSender::SendDigitRemovedGameMessage(std::uint8_t firstNumber, std::uint8_t secondNumber) {
    if (!ModeOrReport(CurrentType())) {
        return;
    }
    CreateGameMessage("numbers_cleared_emotion", Profile().Clears, 0)
        .AddParam("value", std::to_string(firstNumber) + "," + std::to_string(secondNumber))
        .Send(false, "SendDigitRemovedGameMessage");
}

void GameAnalyticsSender::SendDigitRemovedGameMessage(std::uint8_t number) {
    if (!ModeOrReport(CurrentType())) {
        return;
    }
    CreateGameMessage("numbers_cleared_emotion", Profile().Clears, 0)
        .AddParam("value", number)
        .Send(false, "SendDigitRemovedGameMessage");
}

void GameAnalyticsSender::SendDigitOnboardingShownGameMessage() {
    if (ModeOrReport(CurrentType())) {
        CreateGameMessage("numbers_panel_onboarding", Profile().Clears, 0)
            .Send(false, "SendDigitOnboardingShownGameMessage");
    }
}

void GameAnalyticsSender::SendEmojiWithAdsShownGameMessage() {
    if (ModeOrReport(CurrentType())) {
        CreateGameMessage("ads_emotion", Profile().Clears, 0).Send(false, "SendEmojiWithAdsShownGameMessage");
    }
}

void GameAnalyticsSender::SendEmojiWithoutAdsShownGameMessage() {
    if (ModeOrReport(CurrentType())) {
        CreateGameMessage("emotion", Profile().Clears, 0).Send(false, "SendEmojiWithoutAdsShownGameMessage");
    }
}

// Reports that a message was called for, not that it appeared, so it neither raises the view count
// nor sends it.
void GameAnalyticsSender::SendMessageNeeded(std::string_view type, std::int32_t stageIdx) {
    if (!ModeOrReport(CurrentType())) {
        return;
    }
    auto& event = CorvaneAnalytics::Create(Names::EventGameMessageNeeded);
    AddGameMode(event, CurrentType());
    event.AddParam("type", type).AddParam("level_num", LevelNum()).AddParam("stage", stageIdx + 1);
    if (Profile().EventScoreTarget > 0) {
        event.AddParam("target_score", Profile().EventScoreTarget);
    }
    event.Send(false, "SendMessageNeeded");
}

// Reports what the player did with a message. The view count is sent without raising it, which
// ties the action to the latest message shown: if that went out with views 4, this sends 4 too.
void GameAnalyticsSender::SendMessageAction(std::string_view type, std::int32_t stageIdx,
                                            std::string_view action, float percent, std::int32_t target) {
    if (!ModeOrReport(CurrentType())) {
        return;
    }
    auto& event = CorvaneAnalytics::Create(Names::EventGameMessageAction);
    AddGameMode(event, CurrentType());
    event.AddParam("type", type)
        .AddParam("level_num", LevelNum())
        .AddParam("stage", stageIdx + 1)
        .AddParam("views", _data.StartMessagesCount)
        .AddParam("action", action);
    if (percent >= 0) {
        event.AddParam("value", PercentText(percent));
    }
    Save();
    const std::int32_t eventTarget = Profile().EventScoreTarget;
    if (target > 0) {
        event.AddParam("target_score", target);
    } else if (eventTarget > 0) {
        event.AddParam("target_score", eventTarget);
    }
    event.Send(false, "SendMessageAction");
}

// Reports the early choices of numbers in detail. For the player's first action the time is 0 and
// the step is 1; each call then restarts the action timer and raises the action count by one.
void GameAnalyticsSender::SendNumberSelection(bool isFirstClick, std::string_view result,
                                              std::string_view type, std::string_view pairType,
                                              std::int32_t number, std::int32_t column, std::int32_t row) {
    // Levels up to and including 5 are reported. From the sixth on, the return also skips the
    // timer reset and the action count at the end, and the mode is not looked up, so no error is
    // reported.
    if (LevelNum() > 5 || !ModeOrReport(CurrentType())) {
        return;
    }
    const auto& p = Profile();
    const std::int32_t type_ = CurrentType();
    auto& event = CorvaneAnalytics::Create(Names::EventNumberSelection);
    // A first click is named before dragging is considered; the drag state only separates the two
    // ways of reaching the second number.
    event
        .AddParam("action", isFirstClick             ? Names::ActionFirstClick
                            : _services.IsDragging() ? Names::ActionDragToSecondNumber
                                                     : Names::ActionSecondClick)
        .AddParam("field_size", p.StageStartFieldSize);
    AddGameMode(event, type_);
    // The first element spells out the pair type, from which the braced ones after it take theirs.
    // Empty texts produce no parameter.
    for (const auto& [key, value] : {std::pair{"result", result}, {"type", type}, {"pair_type", pairType}}) {
        if (!value.empty()) {
            event.AddParam(key, value);
        }
    }
    AddSeeds(event, _services.Stages->Get(p.Clears), p.Seed);
    AddContentId(event, type_);
    AddBonuses(event);
    // Column and row arrive counted from zero and are sent from one, so the top left cell at 0, 0
    // is reported as 1, 1.
    event.AddParam("number", number)
        .AddParam("column", column + 1)
        .AddParam("row", row + 1)
        .AddParam("time_1s", p.ActionsCount != 0 ? _services.Times->Times().LevelTimeAction : 0)
        .AddParam("step_num", p.ActionsCount + 1)
        .AddParam("level_num", LevelNum())
        .AddParam("pairs_count", p.TotalCountPairs);
    event.Send(false, "SendNumberSelection");
    _services.Times->SetLevelTimeAction(0);
    _services.GameProfile->Set(&Tallyrun::Data::GameProfileData::ActionsCount, p.ActionsCount + 1);
}

// The old value is not stored but derived as the opposite of the new one, so this should be called
// only when the segment has really changed.
void GameAnalyticsSender::SendSegmentChange(bool isSlowPlayer) {
    CorvaneAnalytics::Create("g_segment_change")
        .AddParam("old_value", isSlowPlayer ? "ordinary" : "slow")
        .AddParam("new_value", isSlowPlayer ? "slow" : "ordinary")
        .Send(false, "SendSegmentChange");
}

} // namespace Corvane::Platform

namespace Corvane::Platform {

// Sends game totals and the average clear time like a finish, and even takes the high score values
// meant for one, but leaves _data untouched. The completed count and the clear times stay as they
// are for the real end of the game.
void GameAnalyticsSender::SendSecondChanceUsed() {
    if (!ModeOrReport(CurrentType())) {
        return;
    }
    const auto& p = Profile();
    auto& event = CorvaneAnalytics::Create(Names::EventSecondChanceUsed);
    AddGameTotals(event);
    event.AddParam("hint", p.HintsUsed).AddParam("clear_1s", ClearSeconds());
    AddGameMode(event, CurrentType());
    event.AddParam("target_score", p.EventScoreTarget);
    if (_services.GameModel->GameType() == GameType::Default && _highScores) {
        event.AddParam("high_score", _highScores->GetGameFinishAnalyticsValues(GameType::Default));
    }
    AddCoins(event);
    event.Send(false, "SendSecondChanceUsed");
}

// The score goes only into the choice of the event name; no parameter carries it.
void GameAnalyticsSender::SendScore(std::int32_t score) {
    CorvaneAnalytics::Create(Names::EventScoreX(score)).Send(false, "SendScore");
}

// Sends the change with a running count for that option, then repeats it as a screen action. An
// option without a name in the table is reported as an error and nothing is sent or counted.
void GameAnalyticsSender::SendSettingsOptionChanged(SettingsOption option, bool isEnabled) {
    const auto name = Base::NameIn(SettingsOptions, option);
    if (!name) {
        ReportInvalid(*_services.Errors, "SendSettingsOptionChanged",
                      std::to_string(static_cast<std::int32_t>(option)));
        return;
    }
    const std::string_view state = isEnabled ? Names::On : Names::Off;
    auto& event = CorvaneAnalytics::Create(Names::EventSettingChanged);
    event.AddParam("setting", *name).AddParam("state", state);
    // This option has no change counter, so its event ends here, without counts and without the
    // screen action.
    if (option == SettingsOption::pets) {
        event.Send(false, "SendSettingsOptionChanged");
        return;
    }
    // A reference into _data, so the increment below changes the record that is saved. Only sound
    // can reach the last branch, because pets and unnamed options have returned already; a further
    // option without its own branch would be counted as sound.
    std::int32_t& counter = option == SettingsOption::autolock    ? _data.SettingsAutolockChangesCount
                            : option == SettingsOption::vibration ? _data.SettingsVibrationChangesCount
                                                                  : _data.SettingsSoundChangesCount;
    ++counter;
    Save();
    // The count already includes this change, so the first switch of an option is sent as 1.
    // level_count is the completed total raised by SendGameFinish.
    event.AddParam("change_count", counter)
        .AddParam("level_count", _data.CompletedLevelsCount)
        .Send(false, "SendSettingsOptionChanged");
    // The action text is the option's name and its new state joined by an underscore. The nullopt
    // and the empty texts keep the optional parameters out.
    SendGScreenAction(Names::ParameterPlacementSettings, std::string(*name) + "_" + std::string(state),
                      std::nullopt, {}, {}, {}, {});
}

void GameAnalyticsSender::SendSettingHelpButtonClicked() {
    CorvaneAnalytics::Create(Names::EventSettingHelp)
        .AddParam("level_count", _data.CompletedLevelsCount)
        .Send(false, "SendSettingHelpButtonClicked");
}

// Shares its event name with the licenses button; the action parameter alone tells the two apart.
void GameAnalyticsSender::SendSettingMiniGameButtonClicked() {
    CorvaneAnalytics::Create(Names::EventSettingsAction)
        .AddParam("action", Names::ActionMiniGame)
        .Send(false, "SendSettingMiniGameButtonClicked");
}

void GameAnalyticsSender::SendSettingsLicensesButtonClicked() {
    CorvaneAnalytics::Create(Names::EventSettingsAction)
        .AddParam("action", Names::ActionAboutLicense)
        .Send(false, "SendSettingsLicensesButtonClicked");
}

void GameAnalyticsSender::SendSettingMiniGameStarted() {
    CorvaneAnalytics::Create(Names::EventMiniGameStart).Send(false, "SendSettingMiniGameStarted");
}

// The time is measured by the caller and passed on as it is, with no use of the game's own timers.
void GameAnalyticsSender::SendSettingMiniGameFinished(std::int32_t time) {
    CorvaneAnalytics::Create(Names::EventMiniGameFinish)
        .AddParam("time_1s", time)
        .Send(false, "SendSettingMiniGameFinished");
}

void GameAnalyticsSender::SendGScreen(std::string_view screen) {
    CorvaneAnalytics::Create(Names::EventScreen).AddParam("screen", screen).Send(false, "SendGScreen");
}

void GameAnalyticsSender::SendGScreen(std::string_view screen, std::string_view screenFrom) {
    CorvaneAnalytics::Create(Names::EventScreen)
        .AddParam("screen", screen)
        .AddParam("placement", screenFrom)
        .Send(false, "SendGScreen");
}

// Uses the same two parameter names as AddBonuses, but takes the lists from the caller instead of
// asking the bonus object. An empty list is left out, and the items "a" and "b" are sent as "a,b".
void GameAnalyticsSender::SendGScreenChooseBonus(std::string_view screen,
                                                 const std::vector<std::string>& modifiers,
                                                 const std::vector<std::string>& rewardedModifiers) {
    auto& event = CorvaneAnalytics::Create(Names::EventScreen);
    event.AddParam("screen", screen);
    if (!modifiers.empty()) {
        event.AddParam("modifiers", Joined(modifiers, ","));
    }
    if (!rewardedModifiers.empty()) {
        event.AddParam("rewarded_modifiers", Joined(rewardedModifiers, ","));
    }
    event.Send(false, "SendGScreenChooseBonus");
}

// Item counts are sent even when they are 0; only an empty item name drops its parameter.
void GameAnalyticsSender::SendGScreenStore(std::string_view screen,
                                           std::optional<std::string_view> screenFrom,
                                           std::string_view tabName, std::int32_t itemsCount,
                                           std::int32_t itemsAvailable, std::string_view configName,
                                           std::string_view itemName) {
    auto& event = CorvaneAnalytics::Create(Names::EventScreen);
    event.AddParam("screen", screen)
        .AddParam("placement", screenFrom)
        .AddParam("tab_name", tabName)
        .AddParam("items_count", itemsCount)
        .AddParam("items_available", itemsAvailable)
        .AddParam("type", configName);
    if (!itemName.empty()) {
        event.AddParam("item_name", itemName);
    }
    event.Send(false, "SendGScreenStore");
}

// Action and placement are always sent, while the remaining parameters depend on their values.
// SendSettingsOptionChanged uses this too, so a change here also affects the settings events.
void GameAnalyticsSender::SendGScreenAction(std::string_view placement, std::string_view action,
                                            const std::optional<std::vector<std::string>>& scroll,
                                            std::string_view tabName, std::string_view itemName,
                                            std::string_view modifier, std::string_view rewardedModifier) {
    auto& event = CorvaneAnalytics::Create(Names::EventScreenAction);
    event.AddParam("action", action).AddParam("placement", placement);
    // A missing list and an empty one differ: the first sends no scroll parameter, the second
    // sends it with an empty text. The separator has a space after the comma, unlike the modifier
    // lists in SendGScreenChooseBonus.
    if (scroll) {
        event.AddParam("scroll", Joined(*scroll, ", "));
    }
    for (const auto& [key, value] : {std::pair{"tab_name", tabName},
                                     {"item_name", itemName},
                                     {"modifiers", modifier},
                                     {"rewarded_modifiers", rewardedModifier}}) {
        if (!value.empty()) {
            event.AddParam(key, value);
        }
    }
    event.Send(false, "SendGScreenAction");
}

} // namespace Corvane::Platform
