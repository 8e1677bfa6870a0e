/*
 * Carries out the menus' game actions by handing each to one of the record or session services
 * held in _parts, the object's only state. The constructor proves the four required services
 * present, so the methods that need them use them unchecked. The optional ones are tested at each
 * call, and without them the call does nothing. The counters read the profile's present value and
 * write it back through the profile manager.
 */
#include "menus/main_menu/MenuGame.h"

#include "base/Exceptions.h"
#include "core/api/IGlobalParametersController.h"
#include "core/runtime/CTime.h"
#include "economy/api/IExtraChallengeController.h"
#include "records/game/GameProfileManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IChooseBonusState.h"
#include "session/api/IGamePreparation.h"
#include "session/api/events/IEventsCoreWrapper.h"
#include "session/api/platform/IGameAnalyticsSender.h"

namespace Corvane::Tallyrun::Menus {

using Gameplay::GameType;

// The checks run in the order written, so with several services missing the exception names the
// first. They test _parts, because the parameter has already been moved from.
MenuGame::MenuGame(Parts parts) : _parts(std::move(parts)) {
    if (!_parts.Games) {
        throw Base::ArgumentNullException("GameManager");
    }
    if (!_parts.UserProfile) {
        throw Base::ArgumentNullException("UserProfileManager");
    }
    if (!_parts.GameProfile) {
        throw Base::ArgumentNullException("GameProfileManager");
    }
    if (!_parts.HighScores) {
        throw Base::ArgumentNullException("HighScoresFacade");
    }
}

bool MenuGame::IsGameConsideredStarted() const {
    return _parts.Games->IsGameConsideredStarted();
}

bool MenuGame::IsGameExist() const {
    return _parts.Games->IsGameExist();
}

std::int32_t MenuGame::AllTimeHighScore() const {
    return _parts.HighScores->GetAllTimeHighScore();
}

void MenuGame::UpdateHighScore() {
    _parts.HighScores->UpdateScore();
}

void MenuGame::DeleteBonusSaveData() {
    if (_parts.ChooseBonus) {
        _parts.ChooseBonus->DeleteSaveData();
    }
}

void MenuGame::PrepareDefaultGame() {
    _parts.Games->PrepareGame(GameType::Default, nullptr, false);
}

void MenuGame::ResetDefaultGameId() {
    if (_parts.GlobalParameters) {
        _parts.GlobalParameters->SetGameId(GameType::Default, std::string());
    }
}

void MenuGame::DeleteGameData(bool keepStagesData) {
    _parts.Games->DeleteData(keepStagesData);
}

// Reads, adds one and stores through the manager's Set instead of changing the profile object: an
// attempt count of 4 becomes 5.
void MenuGame::CountLevelAttempt() {
    Data::UserProfileManager& profile = *_parts.UserProfile;
    profile.Set(&UserData::UserProfileData::LevelAttempt, profile.Profile().LevelAttempt + 1);
}

void MenuGame::CountStartedLevel() {
    Data::UserProfileManager& profile = *_parts.UserProfile;
    profile.SetTotalStartedLevels(profile.TotalStartedLevels() + 1);
}

std::int32_t MenuGame::PlayTimesInCurrentSession() const {
    return _parts.GameProfile->PlayTimesInCurrentSession;
}

void MenuGame::SetLastShowInterNow() {
    // The time comes from the game's own clock, CTime, and is taken at the moment of the call.
    _parts.UserProfile->SetLastShowInter(Core::CTime::Now());
}

void MenuGame::OnGameRestarted() {
    if (_parts.ExtraChallenge) {
        _parts.ExtraChallenge->OnGameRestarted();
    }
}

void MenuGame::CountEventsLevelLose() {
    if (_parts.EventsCore) {
        _parts.EventsCore->AnyLevelLose(false);
    }
}

void MenuGame::SendGameContinue() {
    if (_parts.Analytics) {
        // The analytics call takes a plain number, so the enumerator is cast to its underlying
        // value.
        _parts.Analytics->SendGameContinue(static_cast<std::int32_t>(GameType::Default));
    }
}

} // namespace Corvane::Tallyrun::Menus
