/*
 * Adapts a game to its mode: which seed and how many adds a stage gets, which score target
 * applies, and who hears about start, progress, win and loss. The base strategy supplies neutral
 * answers, while the daily and event strategies read them from the level in their game data and
 * forward progress to their own module. They share the game profile, which they change through
 * Change, and the seed helpers, which report unusable seed texts instead of failing. Most
 * collaborators may be absent and are tested before use, but the profile manager, the localization
 * and the error sender are dereferenced directly. The start-game hook settles the score target,
 * and the new-stage hook the adds.
 */
#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/generators/GeneratorParameters.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/api/ILocalizationController.h"
#include "core/async/TimeProvider.h"
#include "session/modes/GameModeStrategyCoreEvent.h"
#include "session/modes/GameModeStrategyDailyChallenges.h"
#include "session/modes/GameTargetStrategyDefault.h"
#include "session/modes/GameTargetStrategySingleStage.h"

#include <cmath>

namespace Corvane::Tallyrun::Gameplay {
namespace {

using Generators::GeneratorParameters;
using Generators::SeedInfo;

// Mode numbers for the invalid-seed reports. They are kept apart from the game type and event type
// that the continue analytics send.
constexpr int ModeDailyChallenge = 2;
constexpr int ModeEvents = 3;

// Null passes through as null, which the strategies treat as a game without level data. Data of
// another kind throws, so a strategy paired with the wrong game data fails in its constructor
// rather than in a later callback.
template <typename T> std::shared_ptr<T> CastGameData(const std::shared_ptr<IGameData>& gameData) {
    if (!gameData) {
        return nullptr;
    }
    auto typed = std::dynamic_pointer_cast<T>(gameData);
    if (!typed) {
        throw Base::InvalidCastException("The game data is not of the strategy's kind.");
    }
    return typed;
}

void SendInvalidSeed(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, int mode,
                     const std::string& dataId, const std::optional<std::string>& seed, int stageIdx) {
    // A missing seed stays distinct from an empty one in the report. The view points into the
    // caller's string, so it is good for the duration of this call.
    errors.SendInvalidSeed(mode, dataId,
                           seed ? std::optional<std::string_view>(*seed) : std::optional<std::string_view>(),
                           stageIdx);
}

bool IsValidSeed(const std::optional<std::string>& seed) {
    return seed && !seed->empty() && GeneratorParameters::IsSeedValid(*seed);
}

// The seed of stage `stageIdx` when the level has that stage with a seed
// text; an unusable text is reported and gives no seed.
template <typename Stages, typename SeedOf>
SeedInfo StageSeed(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, const Stages* stages,
                   int stageIdx, SeedOf seedOf, const std::string& source, int mode,
                   const std::string& dataId) {
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index. With three stages, indexes 0 to 2 pass and 3 gives no seed.
    if (!stages || stageIdx < 0 || static_cast<std::size_t>(stageIdx) >= stages->size()) {
        return {};
    }
    const std::optional<std::string>& seed = seedOf((*stages)[static_cast<std::size_t>(stageIdx)]);
    // A stage without a seed text is a normal case and is not reported; the report below is for a
    // text that is present but unusable.
    if (!seed || seed->empty()) {
        return {};
    }
    if (!GeneratorParameters::IsSeedValid(*seed)) {
        SendInvalidSeed(errors, mode, dataId, seed, stageIdx);
        return {};
    }
    // The stored stage number counts from one: stageIdx 0 is written as 1.
    return SeedInfo{seed, source, static_cast<std::uint16_t>(stageIdx + 1)};
}

// The first stage's seed when the level has two or more stages, as the
// invalid-seed report of a level start names it.
template <typename Stages, typename SeedOf>
std::optional<std::string> ReportedFirstSeed(const Stages* stages, SeedOf seedOf) {
    if (!stages || stages->size() < 2) {
        return std::nullopt;
    }
    return seedOf(stages->front());
}

// The adds of stage `idx` of the level, or the balance's adds per board
// when the level has no such stage.
template <typename Stages, typename AddsOf>
void SetStageAdds(Data::IGameProfileManager& profile, const Stages* stages, int idx, AddsOf addsOf) {
    std::int32_t adds = 0;
    if (stages && idx >= 0 && static_cast<std::size_t>(idx) < stages->size()) {
        adds = addsOf((*stages)[static_cast<std::size_t>(idx)]);
    } else {
        // profile.GameSettings() is the profile's current settings and may be null; the bare
        // GameSettings() below is a default-constructed one, so there is a limit to use even
        // before any balance is set.
        const auto settings = profile.GameSettings();
        adds = settings ? settings->MaxAddForBoard : GameSettings().MaxAddForBoard;
    }
    profile.Change([adds](Data::GameProfileData& data) { data.MaxAddsAllowed = adds; });
}

} // namespace

// -- GameModeStrategy --------------------------------------------------------

GameModeStrategy::GameModeStrategy(std::shared_ptr<const GameModeServices> services,
                                   std::shared_ptr<const IGameTargetStrategy> targetStrategy)
    : _services(std::move(services)), _targetStrategy(std::move(targetStrategy)) {
    // Services are required, since every callback reads them, whereas a missing target strategy
    // simply means the default one. Derived constructors run this check before they cast their
    // game data.
    if (!_services) {
        throw Base::ArgumentNullException("services");
    }
    if (!_targetStrategy) {
        _targetStrategy = std::make_shared<GameTargetStrategyDefault>();
    }
}

// An empty SeedInfo means that the mode has no seed of its own to offer for the stage.
SeedInfo GameModeStrategy::GetSeed(GameType, int, bool) {
    return {};
}

void GameModeStrategy::OnNewStage(int) {}

void GameModeStrategy::ReportStageStart() {
    // The sender is put into the shared services after the strategies' manager is made, so it can
    // still be null here.
    if (Services().GameAnalyticsSender) {
        Services().GameAnalyticsSender->SendStageStart();
    }
}

void GameModeStrategy::OnStartGameInterstitialStateChanged(const std::shared_ptr<IGameData>&, bool) {}

std::string GameModeStrategy::GetGameTitleLocalization() {
    return Services().Localization->GetValueByKey("notification_settings_name");
}

// The score mode is not stored but follows from the type of the target strategy: a single-stage
// target switches scoring off, and any other type, the default one included, keeps it on.
ScoreMode GameModeStrategy::GetScoreMode() const {
    return dynamic_cast<const GameTargetStrategySingleStage*>(_targetStrategy.get()) ? ScoreMode::Disabled
                                                                                     : ScoreMode::Default;
}

// After a loss the preview is always enabled. After a win it depends on scoring: enabled with the
// default score mode, disabled for a single-stage game.
bool GameModeStrategy::IsBoardPreviewEnabled(bool isWin) const {
    return !isWin || GetScoreMode() != ScoreMode::Disabled;
}

void GameModeStrategyDefault::OnWinDev() {
    auto& profile = *Services().GameProfileManager;
    // Lifts the score exactly to the target already held in the profile, so the target has to be
    // set beforehand.
    profile.Change([](Data::GameProfileData& data) { data.UserScore = data.EventScoreTarget; });
}

// -- Daily challenge ---------------------------------------------------------

GameModeStrategyDailyChallenges::GameModeStrategyDailyChallenges(
    std::shared_ptr<const GameModeServices> services,
    std::shared_ptr<const IGameTargetStrategy> targetStrategy, const std::shared_ptr<IGameData>& gameData)
    : GameModeStrategy(std::move(services), std::move(targetStrategy)),
      _gameData(CastGameData<DailyChallenge::DcGameData>(gameData)) {}

// Progress is a float, so completion is tested as a distance from 1 below Epsilon rather than by
// equality. A replay from the lose screen starts over whatever progress was stored, for example
// 0.4.
bool GameModeStrategyDailyChallenges::ShouldResetProgress(const DailyChallenge::DcGameData& dcGameData) {
    return std::abs(1.0 - dcGameData.LevelProgress()) <
               DailyChallenge::IDailyChallengeAppStateSender::Epsilon ||
           dcGameData.GetPlayClickSource() == DailyChallenge::PlayClickSource::lose_screen;
}

void GameModeStrategyDailyChallenges::OnLevelStarted() {
    if (!_gameData) {
        return;
    }
    // The sender is held weakly and may be gone. It is told the progress before the reset below,
    // so a replayed finished level is announced with about 1 and then continues from 0. Swapping
    // the two steps would hide from it that the level had been completed.
    if (const auto sender = Services().DailyChallenge.lock()) {
        sender->OnLevelStarted(_gameData->DateTime(), _gameData->LevelProgress(),
                               _gameData->GetPlayClickSource());
    }
    if (ShouldResetProgress(*_gameData)) {
        _gameData->SetLevelProgress(0);
    }
}

void GameModeStrategyDailyChallenges::OnProgressUpdated(float progress) {
    if (!_gameData) {
        return;
    }
    // The progress is kept in the game data even when no sender is there to hear it, because OnWin
    // and OnLose report the stored value.
    _gameData->SetLevelProgress(progress);
    if (const auto sender = Services().DailyChallenge.lock()) {
        sender->OnLevelProgressChanged(_gameData->DateTime(), progress);
    }
}

void GameModeStrategyDailyChallenges::OnWin() {
    if (const auto sender = Services().DailyChallenge.lock(); _gameData && sender) {
        sender->OnLevelCompleted(_gameData->DateTime(), _gameData->LevelProgress());
    }
}

// The progress reached is reported and left in place. A retry from the lose screen clears it in
// OnLevelStarted, through ShouldResetProgress.
void GameModeStrategyDailyChallenges::OnLose() {
    if (const auto sender = Services().DailyChallenge.lock(); _gameData && sender) {
        sender->OnLevelFailed(_gameData->DateTime(), _gameData->LevelProgress());
    }
}

void GameModeStrategyDailyChallenges::OnWinDev() {
    // Takes the ordinary progress path, so the stored value and the sender both see a full level;
    // the next OnLevelStarted then finds it complete and resets it.
    OnProgressUpdated(1.0f);
}

void GameModeStrategyDailyChallenges::OnNewStage(int idx) {
    GameModeStrategy::OnNewStage(idx);
    // With the switch off, or without the remote parameters, MaxAddsAllowed keeps the value it
    // had. With it on, a missing level or stage falls back to the balance's limit.
    if (!Services().ExtendedParams || !Services().ExtendedParams->GetIsNewSeedGenEnabledForDc()) {
        return;
    }
    const auto level = _gameData ? _gameData->LevelData() : nullptr;
    SetStageAdds(*Services().GameProfileManager, level ? &level->stages : nullptr, idx,
                 [](const DailyChallenge::DcStageData& s) { return s.adds; });
}

SeedInfo GameModeStrategyDailyChallenges::GetSeed(GameType, int stageIdx, bool) {
    // Uses the same switch as OnNewStage, so a stage's seed and its adds are taken from the level
    // together or not at all.
    if (!Services().ExtendedParams || !Services().ExtendedParams->GetIsNewSeedGenEnabledForDc() ||
        !_gameData || !_gameData->LevelData()) {
        return {};
    }
    const auto& level = *_gameData->LevelData();
    // For a level with id 7 the source reads DC '7', while the report of a bad seed carries the
    // plain id.
    return StageSeed(
        *Services().Errors, &level.stages, stageIdx,
        [](const DailyChallenge::DcStageData& s) -> const auto& { return s.seed; }, "DC '" + level.id + "'",
        ModeDailyChallenge, level.id);
}

void GameModeStrategyDailyChallenges::OnStartGameInterstitialStateChanged(
    const std::shared_ptr<IGameData>& gameData, bool hasProgress) {
    auto& profile = *Services().GameProfileManager;
    // Works on the game data passed in, not on the strategy's own. Unlike the constructor's cast,
    // data of another kind becomes null here and leads to the default target.
    const auto dcGameData = std::dynamic_pointer_cast<DailyChallenge::DcGameData>(gameData);
    const bool dcloType = Services().ExtendedParams && Services().ExtendedParams->GetIsDcLoTypeNew();
    const auto seedOf = [](const DailyChallenge::DcStageData& s) -> const auto& {
        return s.seed;
    };
    bool singleStage = false;
    if (dcloType) {
        const auto level = dcGameData ? dcGameData->LevelData() : nullptr;
        // Only the first stage's seed is checked before the game becomes single-stage; a bad seed
        // in a later stage is reported when GetSeed asks for that stage.
        if (level && !level->stages.empty() && IsValidSeed(level->stages.front().seed)) {
            singleStage = true;
        } else {
            // The switch asks for a single-stage game but the level cannot supply one, so this is
            // reported and the game falls back to a score target. Stage index 0 is the stage that
            // was checked.
            SendInvalidSeed(*Services().Errors, ModeDailyChallenge,
                            gameData ? gameData->LevelId().value_or("null") : "null",
                            ReportedFirstSeed(level ? &level->stages : nullptr, seedOf), 0);
        }
    }
    std::int32_t target = 0;
    if (!singleStage) {
        target = dcGameData ? dcGameData->LevelScoreTarget() : DefaultLevelScoreTarget;
        // A target of 0 is what a single-stage game stores, so a scored level that brings 0 gets
        // the default instead. A level target of 300 stays 300.
        if (target == 0) {
            target = DefaultLevelScoreTarget;
        }
    }
    profile.Change([target](Data::GameProfileData& data) { data.EventScoreTarget = target; });
    if (hasProgress && Services().GameAnalyticsSender) {
        Services().GameAnalyticsSender->SendGameContinue(static_cast<std::int32_t>(GameType::Daily));
    }
}

std::string GameModeStrategyDailyChallenges::GetGameTitleLocalization() {
    // The title is the date of the challenge, not a fixed name, and is empty without game data.
    return _gameData ? Utils::TimeProvider::GetMonthWithDayLocalized(*Services().Localization,
                                                                     _gameData->DateTime())
                     : std::string();
}

// -- Event level -------------------------------------------------------------

GameModeStrategyCoreEvent::GameModeStrategyCoreEvent(
    std::shared_ptr<const GameModeServices> services,
    std::shared_ptr<const IGameTargetStrategy> targetStrategy, const std::shared_ptr<IGameData>& gameData)
    : GameModeStrategy(std::move(services), std::move(targetStrategy)),
      _gameData(CastGameData<Events::EventsCoreGameData>(gameData)) {}

// Starting a level leaves its progress as it is; for events the reset to 0 happens in OnLose
// instead.
void GameModeStrategyCoreEvent::OnLevelStarted() {
    if (_gameData && Services().EventsCoreWrapper) {
        Services().EventsCoreWrapper->EventLevelStarted(_gameData->Request());
    }
}

void GameModeStrategyCoreEvent::OnProgressUpdated(float progress) {
    if (!_gameData) {
        return;
    }
    // Stored first, so the game data already agrees with the value when the wrapper is called.
    _gameData->SetLevelProgress(progress);
    if (Services().EventsCoreWrapper) {
        Services().EventsCoreWrapper->EventsLevelProgressChanged(_gameData->Request(), progress);
    }
}

namespace {
using EventStage = ModulesImplementation::Events::Core::Data::EventCoreStageData;

// Builds a fresh map from the profile at the moment of the call, so later changes to the hint
// count do not alter it.
std::map<std::string, std::string> BoostersUsed(const Data::IGameProfileManager& profile) {
    return {{"hints", std::to_string(profile.Data().HintsUsed)}};
}
float LevelTime(const GameModeServices& services) {
    // A run without a game clock reports a level time of 0.
    return services.GameTimeManager ? services.GameTimeManager->LevelTime() : 0.0f;
}
} // namespace

void GameModeStrategyCoreEvent::OnWin() {
    if (_gameData && Services().EventsCoreWrapper) {
        Services().EventsCoreWrapper->EventLevelCompleted(_gameData->Request(), LevelTime(Services()),
                                                          BoostersUsed(*Services().GameProfileManager));
    }
}

void GameModeStrategyCoreEvent::OnLose() {
    // The count is taken before the progress update calls out to the wrapper, so the loss report
    // keeps the hints of the lost attempt whatever that call leads to. The wrapper hears of
    // progress 0 first and of the loss second.
    const auto boosters = BoostersUsed(*Services().GameProfileManager);
    OnProgressUpdated(0);
    if (_gameData && Services().EventsCoreWrapper) {
        Services().EventsCoreWrapper->EventLevelLose(_gameData->Request(), LevelTime(Services()), boosters);
    }
}

void GameModeStrategyCoreEvent::OnNewStage(int idx) {
    GameModeStrategy::OnNewStage(idx);
    // The event levels have a remote switch of their own, separate from the daily challenge's;
    // while it is off the current add limit stays.
    if (!Services().ExtendedParams || !Services().ExtendedParams->GetIsNewSeedGenEnabledForLo()) {
        return;
    }
    const auto level = _gameData ? _gameData->LevelData() : nullptr;
    SetStageAdds(*Services().GameProfileManager, level ? &level->Stages : nullptr, idx,
                 [](const EventStage& s) { return s.Adds; });
}

SeedInfo GameModeStrategyCoreEvent::GetSeed(GameType, int stageIdx, bool) {
    if (!Services().ExtendedParams || !Services().ExtendedParams->GetIsNewSeedGenEnabledForLo() ||
        !_gameData || !_gameData->LevelData()) {
        return {};
    }
    const auto& level = *_gameData->LevelData();
    const auto& request = _gameData->Request();
    std::string source;
    try {
        // An event type that has no data string makes ToDataString throw; the number then stands
        // in for the name in the source, for example 5 'a' for type 5 and level a. Letting the
        // exception out would cost the stage its seed.
        source = GameTypeExtensions::ToDataString(request.GameType()) + " '" + level.Id + "'";
    } catch (const Base::ArgumentOutOfRangeException&) {
        // An event type without a data string still plays its seeds.
        source = std::to_string(request.EventType) + " '" + level.Id + "'";
    }
    // Reports identify a level by event and level id together: event 12 with level 3 gives 12.3.
    return StageSeed(
        *Services().Errors, &level.Stages, stageIdx,
        [](const EventStage& s) -> const auto& { return s.Seed; }, source, ModeEvents,
        Base::Format("{0}.{1}", request.EventId, level.Id));
}

void GameModeStrategyCoreEvent::OnStartGameInterstitialStateChanged(
    const std::shared_ptr<IGameData>& gameData, bool hasProgress) {
    auto& profile = *Services().GameProfileManager;
    const auto eventData = std::dynamic_pointer_cast<Events::EventsCoreGameData>(gameData);
    const bool dcloType = Services().ExtendedParams && Services().ExtendedParams->GetIsDcLoTypeNew();
    const auto level = eventData ? eventData->LevelData() : nullptr;
    std::int32_t target = 0;
    // A usable first seed under the switch makes the level single-stage, which is stored as target
    // 0. With the switch off the seed is not looked at and the score target below applies.
    if (dcloType && level && !level->Stages.empty() && IsValidSeed(level->Stages.front().Seed)) {
        target = 0;
    } else {
        if (dcloType) {
            SendInvalidSeed(*Services().Errors, ModeEvents,
                            gameData ? gameData->LevelId().value_or("null") : "null",
                            ReportedFirstSeed(level ? &level->Stages : nullptr,
                                              [](const EventStage& s) { return s.Seed; }),
                            0);
        }
        // The request's difficulty serves directly as the score to reach: 500 means a target of
        // 500, while 0 or missing event data gives the default.
        target = eventData && eventData->Request().Difficulty != 0
                     ? static_cast<std::int32_t>(eventData->Request().Difficulty)
                     : DefaultLevelScoreTarget;
    }
    profile.Change([target](Data::GameProfileData& data) { data.EventScoreTarget = target; });
    // The event type comes from the request, so without event data no continue is sent, unlike the
    // daily strategy, which sends a fixed game type.
    if (hasProgress && eventData && Services().GameAnalyticsSender) {
        Services().GameAnalyticsSender->SendGameContinue(
            static_cast<std::int32_t>(eventData->Request().EventType));
    }
}

std::string GameModeStrategyCoreEvent::GetGameTitleLocalization() {
    // The wrapper knows the events' titles; without it or without game data the title is empty.
    return _gameData && Services().EventsCoreWrapper
               ? Services().EventsCoreWrapper->GetEventTitle(_gameData->Request())
               : std::string();
}

} // namespace Corvane::Tallyrun::Gameplay
