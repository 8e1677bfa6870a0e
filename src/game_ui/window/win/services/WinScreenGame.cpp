/*
 * Forwards the result window's queries and commands to the record managers and session services
 * held in one parts struct. The constructor refuses a set that lacks a required part, so the
 * methods dereference those without a check. The optional improvements, tutorial and global
 * parameters are tested where they are used instead. The bonus state may be swapped or cleared
 * later, and a NoChooseBonus object then takes the place of null.
 */
#include "game_ui/window/win/services/WinScreenGame.h"

#include "base/Exceptions.h"
#include "core/api/IGlobalParametersController.h"
#include "core/runtime/CTime.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IGameModeInfo.h"
#include "session/api/IGamePreparation.h"
#include "session/api/IScreenImprovementsWrapper.h"
#include "session/api/NoChooseBonus.h"

namespace Corvane::Tallyrun::GameUi {

namespace {
template <typename T> void Require(const std::shared_ptr<T>& part, const char* name) {
    if (!part)
        throw Base::ArgumentNullException(name);
}
} // namespace

WinScreenGame::WinScreenGame(Parts parts) : _parts(std::move(parts)) {
    // The checks run in this order, so with several parts missing the exception names the first:
    // without GameModel and Games it reports GameModel.
    Require(_parts.GameModel, "GameModel");
    Require(_parts.GameProfile, "GameProfile");
    Require(_parts.UserProfile, "UserProfile");
    Require(_parts.Games, "Games");
    Require(_parts.HighScores, "HighScores");
    Require(_parts.GameMode, "GameMode");
    // Runs the given state through the setter so that a null one is replaced here too. The
    // parameter is taken by value, so the field is emptied before the setter writes it again.
    SetChooseBonus(std::move(_parts.ChooseBonus));
}

// Keeps the field non-null at all times, which DeleteBonusSaveData relies on when it calls through
// it unchecked.
void WinScreenGame::SetChooseBonus(std::shared_ptr<Gameplay::ChooseBonus::IChooseBonusState> chooseBonus) {
    _parts.ChooseBonus =
        chooseBonus ? std::move(chooseBonus) : std::make_shared<Gameplay::ChooseBonus::NoChooseBonus>();
}

Gameplay::GameType WinScreenGame::CurrentGameType() const {
    return _parts.GameModel->GameType();
}

std::shared_ptr<Gameplay::IGameData> WinScreenGame::CurrentGameData() const {
    return _parts.GameProfile->CurrentGameData();
}

std::int32_t WinScreenGame::EventScoreTarget() const {
    return _parts.GameProfile->Data().EventScoreTarget;
}

void WinScreenGame::SetEventScoreTarget(std::int32_t target) {
    _parts.GameProfile->Set(&Data::GameProfileData::EventScoreTarget, target);
}

bool WinScreenGame::UseNewEndGameAnimation() const {
    return _parts.Improvements && _parts.Improvements->UseNewEndGameAnimation();
}

bool WinScreenGame::IsBoardPreviewEnabled(bool isWin) const {
    return _parts.GameMode->IsBoardPreviewEnabled(isWin);
}

// The facade works out the deltas anew on every call, and its static text function turns them into
// the result.
std::string WinScreenGame::BeatenHighScoreKey() {
    return Data::HighScoresFacade::GetBeatenHighScoreText(_parts.HighScores->CalculateWinScreenDeltas());
}

void WinScreenGame::DeleteBonusSaveData() {
    _parts.ChooseBonus->DeleteSaveData();
}

void WinScreenGame::PrepareGame(Gameplay::GameType gameType, std::shared_ptr<Gameplay::IGameData> gameData) {
    _parts.Games->PrepareGame(gameType, gameData, false);
}

void WinScreenGame::PrepareTutorial() {
    _parts.Games->PrepareTutorial();
}

// Raises two profile counters by one, for example a total of 41 to 42 and an attempt of 2 to 3.
// Nothing guards against a repeat, so call it once per started level.
void WinScreenGame::CountStartedLevel() {
    Data::UserProfileManager& profile = *_parts.UserProfile;
    profile.SetTotalStartedLevels(profile.TotalStartedLevels() + 1);
    profile.Set(&UserData::UserProfileData::LevelAttempt, profile.Profile().LevelAttempt + 1);
}

void WinScreenGame::SetLastShowInterNow() {
    _parts.UserProfile->SetLastShowInter(Core::CTime::Now());
}

void WinScreenGame::SetMainWindowArgs(Gameplay::GameType gameType, bool isBackFromGameScreen,
                                      std::shared_ptr<Gameplay::IGameData> gameData) {
    _parts.GameProfile->SetMainWindowArgs(
        std::make_shared<Data::MainWindowArgs>(gameType, isBackFromGameScreen, std::move(gameData)));
}

bool WinScreenGame::IsInstallTutorial() const {
    return !_parts.Tutorial || _parts.Tutorial->IsInstallPlacement();
}

void WinScreenGame::ReturnFromTutorial() {
    if (_parts.Tutorial) {
        _parts.Tutorial->Return();
    }
}

void WinScreenGame::SetGameId(Gameplay::GameType gameType, std::optional<std::string> levelId) {
    if (_parts.GlobalParameters)
        _parts.GlobalParameters->SetGameId(gameType, levelId.value_or(std::string()));
}

} // namespace Corvane::Tallyrun::GameUi
