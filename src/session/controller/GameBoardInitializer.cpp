/*
 * Prepares the board and the profile values a game starts with, then sends the model to the view.
 * A continued game keeps its board and only has missing profile values filled in. A new game takes
 * its first field from a first-session field, a custom level's text or the generator, in that
 * order. Each generated stage leaves its seed and pattern in a stage record keyed by the number of
 * clears, and a continued game can redraw from those records to bring the generator back to where
 * it was.
 */
#include "session/controller/GameBoardInitializer.h"

#include "base/Exceptions.h"
#include "board/format/BoardDataSerializer.h"
#include "board/format/CustomLevelBoardData.h"
#include "board/generators/IGenerator.h"
#include "board/model/BoardCellData.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "economy/api/IBoosterFacade.h"
#include "economy/api/IExtraChallengeController.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/StagesDataManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IScreenImprovementsWrapper.h"
#include "session/api/daily_challenge/DcGameData.h"
#include "session/api/events/EventsCoreGameData.h"
#include "session/controller/IGeneratorWrapper.h"
#include "session/controller/IStartConditionsManager.h"
#include "session/preparation/GameManager.h"
#include "session/seeds/api/StartConditionsPatternParser.h"

namespace Corvane::Tallyrun::Gameplay {

// The text and its labels are copied as they are, but only text made of 0 and 1 alone is parsed:
// "0110" yields a pattern, while "01x0" keeps its name and weight with no parsed pattern.
StagePattern StagePattern::FromRecord(const Data::StageProfileData& record) {
    StagePattern pattern;
    pattern.PatternString = record.PatternString;
    pattern.Name = record.PatternName;
    pattern.Source = record.PatternSource;
    pattern.Weight = record.PatternWeight;
    // "0" is a playable cell, as the pattern packages write it.
    if (!record.PatternString.empty() && record.PatternString.find_first_not_of("01") == std::string::npos) {
        pattern.Pattern = StartConditionsPatternParser::Parse(record.PatternString);
    }
    return pattern;
}

GameBoardInitializer::GameBoardInitializer(std::shared_ptr<RuntimeGameData> data,
                                           const GameControllerServices& services)
    : _data(std::move(data)), _services(services) {
    // The member is tested, since the parameter has been moved from by now.
    if (!_data) {
        throw Base::ArgumentNullException("data");
    }
}

void GameBoardInitializer::PrepareBoardModel() {
    if (_data->HasProgress()) {
        PrepareGameContinue();
    } else {
        if (_services.HighScoresFacade) {
            _services.HighScoresFacade->UpdateScore();
        }
        PrepareNewGame();
        _services.ExtraChallengeController->TryToShowOffer();
    }
    // PrepareNewGame has set the model by this point. PrepareGameContinue sets none, so a
    // continued game must already have its board in the runtime data.
    _services.SignalsToViewSender->SendInitModel(_data->GetBoardModel());
}

namespace {

Data::SecondChanceMode SecondChanceModeOf(const GameControllerServices& services) {
    return services.ScreenImprovements->UseEndGameSecondChance() ? Data::SecondChanceMode::EndGame
                                                                 : Data::SecondChanceMode::Disabled;
}

} // namespace

// A game whose data is not of the event kind fails the cast and gives false.
bool GameBoardInitializer::IsCrocoGame() const {
    const auto event = std::dynamic_pointer_cast<Events::EventsCoreGameData>(
        _services.GameProfileManager->CurrentGameData());
    return event && event->Request().GameType() == GameType::CrocoQuest;
}

void GameBoardInitializer::PrepareGameContinue() {
    auto& profile = *_services.GameProfileManager;
    // Done for generators whose draws depend on the earlier ones; the flag in the services says
    // so.
    if (_services.GeneratorReplaysStages) {
        ReplayStageDraws();
    }
    // A saved 0 means no allowance was stored: the balance's adds apply.
    if (profile.Data().MaxAddsAllowed == 0) {
        profile.Set(&Data::GameProfileData::MaxAddsAllowed, _data->Config()->MaxAddForBoard);
    }
    // A croco-quest game keeps the mode its event gave it.
    if (!IsCrocoGame() && profile.Data().SecondChanceMode == Data::SecondChanceMode::Disabled) {
        profile.Set(&Data::GameProfileData::SecondChanceMode, SecondChanceModeOf(_services));
    }
}

// Order matters here: the strategy hears of stage 0 before the board exists, and its stage report
// goes out only after the model and the profile values are set.
void GameBoardInitializer::PrepareNewGame() {
    auto& profile = *_services.GameProfileManager;
    if (GameModeStrategy* strategy = _services.GameStrategyManager->GetGameModeStrategy().get()) {
        strategy->OnNewStage(0);
    }
    const int width = _data->Width;
    const auto gameData = profile.CurrentGameData();
    const auto boardData = GetFirstStageBoardData();
    StagePattern pattern = _services.StartConditions->GetPatternInfo(_services.GameModelManager->GameType());
    // The pattern goes in by reference, and a pattern saved in the stage's record replaces the one
    // just drawn.
    auto [board, adds] = CreateBoardData(width, gameData, boardData, pattern);
    // An allowance already in the profile wins over the board's own.
    if (profile.Data().MaxAddsAllowed == 0) {
        profile.Set(&Data::GameProfileData::MaxAddsAllowed, adds);
    }
    profile.Set(&Data::GameProfileData::GameNumber, _services.UserProfileManager->TotalStartedLevels());
    profile.Set(&Data::GameProfileData::SecondChanceMode,
                IsCrocoGame() ? Data::SecondChanceMode::Disabled : SecondChanceModeOf(_services));
    auto model = std::make_shared<BoardModel>(std::move(board), BoardModel::Settings());
    _data->SetBoardModel(model);
    model->OnRulesNewStage();
    _services.GameModelManager->SetModel(model);
    // Counted after OnRulesNewStage, so the size is that of the field as the stage rules leave it.
    profile.Set(&Data::GameProfileData::StageStartFieldSize, model->InteractiveCellsCount());
    if (GameModeStrategy* strategy = _services.GameStrategyManager->GetGameModeStrategy().get()) {
        strategy->ReportStageStart();
    }
    // Without a known start placement no game start is reported.
    if (const auto placement = _services.StartPlacement()) {
        _services.GameAnalyticsSender->SendGameStart(Base::NameOf(*placement));
    }
    _services.BoosterFacade->TryAddBonusHints();
}

std::shared_ptr<const IBoardData> GameBoardInitializer::GetFirstStageBoardData() const {
    const std::optional<std::string> field =
        _services.GetFirstSessionField(_services.GameModelManager->GameType());
    const auto board = PrepareFirstSessionBoard(field, *_services.StagesDataManager);
    // A field that yields no board is not marked as applied and leaves the saved seed alone. One
    // that does has its whole text stored in place of a seed.
    if (board) {
        _services.GameProfileManager->Set(&Data::GameProfileData::Seed, *field);
        // Only the player's first game starts on it.
        _services.MarkFirstSessionFieldApplied();
    }
    return board;
}

// Returns the board with the number of adds it allows. A first-session board goes before the game
// data's own. Only custom level text is read directly; any other source, or none, leads to a
// generated field.
std::pair<std::shared_ptr<BoardData>, std::int32_t>
GameBoardInitializer::CreateBoardData(int width, const std::shared_ptr<IGameData>& gameData,
                                      const std::shared_ptr<const IBoardData>& boardData,
                                      StagePattern& pattern) {
    const auto config = _data->Config();
    std::shared_ptr<const IBoardData> source = boardData;
    if (!source && gameData) {
        source = gameData->BoardData();
    }
    if (const auto custom = std::dynamic_pointer_cast<const CustomLevelBoardData>(source)) {
        try {
            auto result = BoardDataSerializer::Deserialize(custom->Base64());
            if (result.Data) {
                // The text's own adds count goes before the config's, and a written 0 is taken as
                // given.
                return {result.Data, result.AddsCount ? *result.AddsCount : config->MaxAddForBoard};
            }
            // Thrown into the handler just below, so text that decodes to nothing is reported like
            // text that fails to decode. Both then go on to the generated field, and the game
            // still starts.
            throw Base::FormatException("The board text holds no board");
        } catch (const std::exception& error) {
            const bool daily = std::dynamic_pointer_cast<DailyChallenge::DcGameData>(gameData) != nullptr;
            const std::optional<std::string> key = gameData ? gameData->SaveDataKey() : std::nullopt;
            _services.Errors->SendGameDataError(
                "content_file", daily ? 2 : 1, Platform::ExceptionReason::converting_exception,
                key ? std::optional<std::string_view>(*key) : std::nullopt, error.what());
        }
    }
    // A record already kept for this stage forces its seed and pattern, so the stage is asked for
    // with the same inputs again. With an empty seed the choice is left to the wrapper.
    const Data::StageProfileData record =
        _services.StagesDataManager->Get(_services.GameProfileManager->Data().Clears);
    Generators::SeedInfo seed;
    if (!record.Seed.empty()) {
        seed = Generators::SeedInfo{record.Seed, record.SeedSource, record.SeedStage};
    }
    if (!record.PatternString.empty()) {
        pattern = StagePattern::FromRecord(record);
    }
    const std::vector<std::int32_t> numbers = GeneratePreset(pattern, seed);
    BoardData::CellList cells;
    cells.reserve(numbers.size());
    // Cell ids follow the generator's order, counting from 0.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto digit = static_cast<std::uint8_t>(numbers[i]);
        cells.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i), digit, digit == 0, 0));
    }
    auto board = std::make_shared<BoardData>(width, std::move(cells), BoardRules(), std::nullopt,
                                             pattern.Pattern, std::nullopt, 0, MatchSettings::Everything);
    return {board, config->MaxAddForBoard};
}

// Settles the seed, records it, then draws the numbers.
std::vector<std::int32_t> GameBoardInitializer::GeneratePreset(const StagePattern& pattern,
                                                               const Generators::SeedInfo& forcedSeed) {
    auto& profile = *_services.GameProfileManager;
    const std::int32_t clears = profile.Data().Clears;
    auto [parameters, seedInfo] =
        _services.GeneratorWrapper->GetParameters(_services.GameModelManager->GameType(), *_data->Config(),
                                                  clears, _data->Width, pattern.Pattern, forcedSeed);
    // What is saved is the seed the wrapper returned, which need not be the forced one. If it
    // returned none, an empty string is stored, and ReplayStageDraws later passes that stage over.
    profile.Set(&Data::GameProfileData::Seed, seedInfo.Seed.value_or(std::string()));
    _services.StagesDataManager->Set(
        clears, Data::StageProfileData{seedInfo.Seed.value_or(std::string()),
                                       seedInfo.Source.value_or(std::string()), seedInfo.Stage,
                                       pattern.PatternString, pattern.Name, pattern.Source, pattern.Weight});
    return _services.Generator->GeneratePreset(parameters);
}

void GameBoardInitializer::ReplayStageDraws() {
    // Every stage up to the current one drew its field; a stage without a
    // seed in its record (a first-session or custom board) drew nothing.
    const std::int32_t clears = _services.GameProfileManager->Data().Clears;
    // Stages must go in ascending order and include the current one: with 2 clears, stages 0, 1
    // and 2 are redrawn. Otherwise a generator that draws from a running source would end at a
    // different point.
    for (std::int32_t stage = 0; stage <= clears; ++stage) {
        const Data::StageProfileData record = _services.StagesDataManager->Get(stage);
        if (record.Seed.empty()) {
            continue;
        }
        const StagePattern pattern = StagePattern::FromRecord(record);
        // The parameters are asked for with the stage's own number, seed and pattern, as
        // GeneratePreset did. The numbers are thrown away; only the generator's progress matters,
        // and nothing is written to the profile or the records.
        const auto [parameters, seed] = _services.GeneratorWrapper->GetParameters(
            _services.GameModelManager->GameType(), *_data->Config(), stage, _data->Width, pattern.Pattern,
            Generators::SeedInfo{record.Seed, record.SeedSource, record.SeedStage});
        (void)_services.Generator->GeneratePreset(parameters);
    }
}

} // namespace Corvane::Tallyrun::Gameplay
