/*
 * Points every data manager at one game, by type and id, and replaces a saved game that cannot or
 * need not be continued. Select and PrepareTutorial first choose the records, then look at what
 * was found, and delete and choose again if needed. The order matters, because the checks and
 * DeleteData name no game and act on the one selected last. RestartCurrentStage instead rebuilds
 * the board of the current game from its stored text. A free function and a small flag reader
 * support the first-session board and the restart switch.
 */
#include "base/Exceptions.h"
#include "base/NullObject.h"
#include "board/format/BoardDataSerializer.h"
#include "board/format/CustomLevelBoardData.h"
#include "board/generators/Generator.h"
#include "board/generators/GeneratorParameters.h"
#include "core/api/NoGameErrors.h"
#include "session/api/platform/NoGameAnalytics.h"
#include "session/preparation/GameManager.h"
#include "session/preparation/RestartManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay {
namespace {

// Stops construction at the first missing service and names it, so the other methods can use the
// pointers without checks.
template <typename T> void Require(const std::shared_ptr<T>& service, const char* name) {
    if (!service) {
        throw Base::ArgumentNullException(name);
    }
}

// Null game data, or data without a save key, falls back to the default id, so the managers are
// still given an id to work with.
std::string GameIdOf(const std::shared_ptr<IGameData>& gameData) {
    if (gameData) {
        if (auto key = gameData->SaveDataKey()) {
            return *key;
        }
    }
    return GameManager::GameIdDefault;
}

} // namespace

// The checks read the member, not the argument, which is empty after the move.
GameManager::GameManager(Services services) : _services(std::move(services)) {
    Require(_services.GameProfileManager, "gameProfileManager");
    Require(_services.StagesDataManager, "stagesDataManager");
    Require(_services.GameTimeManager, "gameTimeManager");
    Require(_services.GameStrategyManager, "gameStrategyManager");
    Require(_services.GameModelManager, "gameModelManager");
    Require(_services.MatchesAnalyticsManager, "matchesAnalyticsManager");
    Require(_services.ExtraChallengeDataManager, "extraChallengeDataManager");
    Require(_services.UserProfileManager, "userProfileManager");
    // These three are optional. A missing one gets a do-nothing replacement, so later calls such
    // as ReloadGameScene() need no test.
    Base::DefaultTo<Platform::NoGameAnalytics>(_services.GameAnalyticsSender);
    Base::DefaultTo<Platform::NoGameErrors>(_services.Errors);
    Base::DefaultTo(_services.ReloadGameScene, [] {});
}

// Runs the selection at most twice. The result of the second pass is not tested again, so one call
// sends no more than one report. When both records are unreadable, the report names the board.
void GameManager::Select(GameType gameType, const std::shared_ptr<IGameData>& gameData) {
    SelectRecords(gameType, gameData);
    // The board and the game profile come back as a pair or not at all: a
    // board without its score and pairs (or the other way round) is no game
    // to continue, so both start over, with one report.
    auto& model = *_services.GameModelManager;
    auto& profile = *_services.GameProfileManager;
    if (model.SavedBoardWasUnreadable() || profile.SavedProfileWasUnreadable()) {
        _services.Errors->SendGameHandledException(
            "GameManager.PrepareGame", Platform::ExceptionReason::read_exception, GameIdOf(gameData),
            std::string("The saved ") + (model.SavedBoardWasUnreadable() ? "board" : "game profile") +
                " could not be read: the game starts anew");
        // Works on the records just selected, so it has to stay between the two selections. The
        // stage records go too, which leaves nothing of the old game to pair with a new board.
        DeleteData(false);
        SelectRecords(gameType, gameData);
    }
}

// Uses one id for all managers, so board, profile, stages, time and analytics refer to the same
// game. The strategy manager gets the game data itself instead of the id.
void GameManager::SelectRecords(GameType gameType, const std::shared_ptr<IGameData>& gameData) {
    const std::string id = GameIdOf(gameData);
    _services.GameModelManager->PrepareData(gameType, id);
    _services.GameProfileManager->PrepareGame(gameType, id);
    _services.StagesDataManager->PrepareGame(gameType, id);
    _services.GameProfileManager->SetCurrentGameData(gameData);
    _services.GameTimeManager->PrepareGame(gameType, id);
    _services.GameStrategyManager->PrepareStrategy(gameType, gameData);
    _services.MatchesAnalyticsManager->PrepareData(gameType, id);
}

void GameManager::PrepareGame(GameType gameType, const std::shared_ptr<IGameData>& gameData,
                              bool skipDefaultGameReset) {
    // Must come first: the two queries below ask the model manager for its current type and id,
    // which this call sets.
    Select(gameType, gameData);
    // Only an existing default game without progress goes on from here, and only if the caller did
    // not ask to skip the reset. IsGameConsideredStarted is also false when there is no game,
    // hence the separate existence test.
    if (gameType != GameType::Default || skipDefaultGameReset || IsGameConsideredStarted() ||
        !IsGameExist()) {
        return;
    }
    // The saved default game was opened but never played: it does not count
    // as a started level. One retry: the second selection finds no board.
    EndDefaultLevelWithNoMoves();
    // Copied before the delete, so that the later Exists call asks about the very game that was
    // removed.
    const std::string id = _services.GameModelManager->GameId();
    DeleteData(false);
    // Taken back only once the game is gone (a board that stays, in a folder
    // that refuses the delete, would take one back at every start), and
    // never below none.
    auto& user = *_services.UserProfileManager;
    if (!_services.GameModelManager->Exists(GameType::Default, id)) {
        // A count of 5 becomes 4, while a count of 0 gives -1 and is raised back to 0.
        user.SetTotalStartedLevels(std::max(user.TotalStartedLevels() - 1, 0));
    }
    Select(GameType::Default, gameData);
}

// A tutorial is not resumed: if a profile from an earlier run is found, its records are deleted
// and the selection is repeated. The lambda keeps both passes identical.
void GameManager::PrepareTutorial() {
    const auto select = [this] {
        _services.GameProfileManager->PrepareGame(GameType::Tutorial, _GameIdTutorial);
        _services.StagesDataManager->PrepareGame(GameType::Tutorial, _GameIdTutorial);
        _services.GameTimeManager->PrepareGame(GameType::Tutorial, _GameIdTutorial);
        _services.GameModelManager->PrepareData(GameType::Tutorial, _GameIdTutorial);
        _services.MatchesAnalyticsManager->PrepareData(GameType::Tutorial, _GameIdTutorial);
    };
    select();
    if (_services.GameProfileManager->Exists()) {
        // Needs the first select(), since DeleteData removes whatever is selected at that moment.
        DeleteData(false);
        select();
    }
    _services.GameProfileManager->SetCurrentGameData(nullptr);
    _services.GameStrategyManager->PrepareStrategy(GameType::Tutorial, nullptr);
}

// Goes from cheap signs to the board scan. A game that is not a default one counts as started as
// soon as it exists. A default game needs a matched pair, a current bet or a closed cell.
bool GameManager::IsGameConsideredStarted() const {
    if (!IsGameExist()) {
        return false;
    }
    if (_services.GameModelManager->GameType() != GameType::Default ||
        _services.GameProfileManager->Data().TotalCountPairs != 0 ||
        _services.ExtraChallengeDataManager->HasCurrentBet()) {
        return true;
    }
    const auto model = _services.GameModelManager->Model();
    if (!model) {
        return false;
    }
    // Closed pattern cells are skipped, so a board whose only closed cells belong to the pattern
    // still counts as untouched. An empty board gives false.
    return std::any_of(model->Cells().begin(), model->Cells().end(),
                       [](const BoardCellPtr& cell) { return cell->IsClosed() && !cell->IsPattern(); });
}

bool GameManager::IsGameExist() const {
    const auto& model = *_services.GameModelManager;
    return model.Exists(model.GameType(), model.GameId());
}

// Takes no id, so callers must select the game first. The flag spares the stage records only; the
// other four managers are always told to delete.
void GameManager::DeleteData(bool keepStagesData) {
    _services.GameProfileManager->DeleteData(true);
    if (!keepStagesData) {
        _services.StagesDataManager->DeleteData(true);
    }
    _services.GameTimeManager->DeleteData(true);
    _services.GameModelManager->DeleteData(true);
    _services.MatchesAnalyticsManager->DeleteData(true);
}

void GameManager::EndDefaultLevelWithNoMoves() {
    _services.GameAnalyticsSender->SendGameQuit();
}

// Rebuilds the stage from the text it was made from. Each early return comes before the first
// change, so a missing or undecodable text leaves board, counters and scene as they were.
void GameManager::RestartCurrentStage() {
    auto& profile = *_services.GameProfileManager;
    std::optional<std::string> text = profile.Data().Seed;
    if (!text || text->empty()) {
        // A first-session board is kept in its stage record, not as a seed.
        text = _services.StagesDataManager->Get(std::max(profile.Data().Clears, 0)).Seed;
    }
    if (!text || text->empty()) {
        return;
    }
    std::shared_ptr<BoardModel> board;
    // The text has two forms. A valid seed refills the current model in place, and other text is
    // decoded into a new model.
    if (Generators::GeneratorParameters::IsSeedValid(*text)) {
        board = _services.GameModelManager->Model();
        if (!board) {
            return;
        }
        Generators::Generator generator;
        // The 3 and 200 match Pairs and MaxAttempts in GeneratorWrapper.cpp. Keep them equal, so
        // that a seed is expanded here with the same settings as there.
        const auto digits =
            generator.GeneratePreset(Generators::GeneratorParameters::FromSeed(*text, 9, 3, 200));
        // Without this the generated digits would join the cells left from play.
        board->Clear();
        board->AddCells(digits, 0);
    } else {
        try {
            const auto decoded = BoardDataSerializer::Deserialize(std::string_view(*text));
            board = std::make_shared<BoardModel>(decoded.Data, BoardModelSettings::Default());
        } catch (const std::exception&) {
            return;
        }
    }
    // The stage score stays: the player keeps what the stage earned so far.
    profile.Change([](Data::GameProfileData& data) {
        data.StageAddsUsed = 0;
        data.StageBonusAdds = 0;
        data.StageCountPairs = 0;
    });
    // Compares pointers, not contents. The seed path changed the manager's own model, which then
    // only needs saving, while a decoded board is a different object and has to be handed over.
    if (board != _services.GameModelManager->Model()) {
        _services.GameModelManager->SetModel(board);
    } else {
        _services.GameModelManager->Save();
    }
    // Comes last, so the reload starts after both the counters and the board have been updated.
    _services.ReloadGameScene();
}

// Returns null when there is no ready board to use: the field is absent, empty or a valid seed.
// Other text is taken as a serialized board, and it is also recorded for stage 0 so that
// RestartCurrentStage can find it.
std::shared_ptr<const IBoardData> PrepareFirstSessionBoard(const std::optional<std::string>& field,
                                                           Data::IStagesDataManager& stagesDataManager) {
    if (!field || field->empty() || Generators::GeneratorParameters::IsSeedValid(*field)) {
        return nullptr;
    }
    Data::StageProfileData record;
    record.Seed = *field;
    record.SeedStage = 0;
    record.PatternWeight = 1.0f;
    stagesDataManager.Set(0, record);
    return std::make_shared<CustomLevelBoardData>(*field);
}

RestartManager::RestartManager(std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider)
    : _extendedParamsProvider(std::move(extendedParamsProvider)) {
    if (!_extendedParamsProvider) {
        throw Base::ArgumentNullException("ExtendedParamsProvider");
    }
}

// Nothing is cached: the provider is asked on each call, and the restart flag matters only while
// the seeded generator is on.
bool RestartManager::IsEnabled() const {
    return _extendedParamsProvider->GetIsSeededGeneratorEnabled() &&
           _extendedParamsProvider->GetIsRestartEnabled();
}

} // namespace Corvane::Tallyrun::Gameplay
