/*
 * Decides whether a match or an add earns an interstitial and plays it together with the move's
 * emoji. The facade's event handlers first ask GameAds for a placement, then run the emoji step,
 * then hand the placement to ShowAd. Switches and delays come from the remote config, or from the
 * slow-player record when that applies. The interval between adverts is kept by the clock in the
 * shared services, which ShowAd restarts and CanShowAd reads.
 */
#include "session/controller/GameAds.h"

#include "base/Exceptions.h"
#include "core/api/IncorrectSceneException.h"
#include "core/api/QueueConstants.h"
#include "core/async/GamehostTask.h"
#include "core/async/VaneQueueManager.h"
#include "core/runtime/CTime.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/TaskExceptions.h"
#include "economy/api/IStoreRepository.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IEmojiDataProvider.h"
#include "session/api/IEmojiPopupController.h"
#include "session/api/IGameEvents.h"
#include "session/api/platform/IAdsManagerTallyrun.h"
#include "session/api/platform/IConfigController.h"
#include "session/controller/GameAdsAndEmojisFacade.h"
#include "session/controller/InterstitialClock.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Ads {

using Core::Tasks::CancellationToken;
using Core::Tasks::Task;
using GameUi::EmojiPopupKind;

// Without a given time source the steady clock is used, which does not jump when the device's time
// is changed.
InterstitialClock::InterstitialClock(std::function<double()> monotonicSeconds)
    : _monotonicSeconds(std::move(monotonicSeconds)) {
    if (!_monotonicSeconds) {
        _monotonicSeconds = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    }
}

// Once an advert was shown through this clock, the steady time decides. Before that only the
// profile's saved wall time is known: a show saved 45 seconds ago gives 45, so a delay of 60 still
// holds the next advert back after a restart.
double InterstitialClock::SecondsSinceLastShow(const Data::UserProfileManager& profile) const {
    if (_lastShow) {
        return _monotonicSeconds() - *_lastShow;
    }
    return (Core::CTime::Now() - profile.LastShowInter()).TotalSeconds();
}

// Both times are needed: the profile's survives a restart, the steady one serves the rest of this
// run.
void InterstitialClock::MarkShown(Data::UserProfileManager& profile) {
    profile.SetLastShowInter(Core::CTime::Now());
    _lastShow = _monotonicSeconds();
}

GameAds::GameAds(const Gameplay::GameControllerServices& services,
                 std::shared_ptr<Gameplay::RuntimeGameData> data)
    : _services(services), _data(std::move(data)) {
    // Reads a config that is already loaded; the subscription covers every later update. It
    // captures `this`, so the object must stay where it was made.
    UpdateParams();
    _configUpdated = _services.Config->ConfigUpdated().Subscribe([this] { UpdateParams(); });
}

void GameAds::UpdateParams() {
    // Cleared first, so each early return below leaves an empty record and the general remote keys
    // apply again, even if an earlier config held a valid record.
    _interactionSlowParams = {};
    if (!_services.Config->IsConfigLoaded()) {
        return;
    }
    const std::optional<nlohmann::json> record = _services.Config->TryGetObject("interaction_slow");
    if (!record) {
        return;
    }
    if (const auto params = InteractionParams::FromRecord(*record); params && params->IsValid()) {
        _interactionSlowParams = *params;
    }
}

// Any number but 0 counts as true. An unloaded config or an absent key gives the default.
bool GameAds::RemoteBool(const char* key, bool defaultValue) const {
    if (!_services.Config->IsConfigLoaded()) {
        return defaultValue;
    }
    const std::optional<std::int32_t> value = _services.Config->TryGetInt(key);
    return value ? *value != 0 : defaultValue;
}

// With `replaceNegative` a remote -5 turns into the default; without it -5 is returned as it is. A
// remote 0 is kept in both cases and means no more than that some time has passed.
std::int32_t GameAds::RemoteDelay(const char* key, std::int32_t defaultValue, bool replaceNegative) const {
    if (!_services.Config->IsConfigLoaded()) {
        return defaultValue;
    }
    const std::int32_t value = _services.Config->TryGetInt(key).value_or(defaultValue);
    return replaceNegative && value < 0 ? defaultValue : value;
}

bool GameAds::IsSlowPlayer() const {
    return _services.UserProfileManager->Profile().IsSlowPlayer;
}

bool GameAds::SegmentationOnMatchEnabled() const {
    return RemoteBool("segmentation_match_enabled", false);
}

// The record replaces the general keys as a whole: once this is true, all four switches and delays
// come from it, and a zero in it means off or no delay, not a fallback to the general key.
bool GameAds::UseSlowParam() const {
    return IsSlowPlayer() && SegmentationOnMatchEnabled() && !_interactionSlowParams.IsClear();
}

bool GameAds::IsClearInterstitialEnabled() const {
    return UseSlowParam() ? _interactionSlowParams.is_clear_on == 1
                          : RemoteBool("is_interaction_clear_on", true);
}
std::int32_t GameAds::ClearInterstitialDelay() const {
    return UseSlowParam() ? _interactionSlowParams.delay_clear
                          : RemoteDelay("delay_interaction_clear", 60, true);
}
bool GameAds::IsRowInterstitialEnabled() const {
    return UseSlowParam() ? _interactionSlowParams.is_row_on == 1
                          : RemoteBool("is_interaction_row_on", false);
}
std::int32_t GameAds::RowInterstitialDelay() const {
    return UseSlowParam() ? _interactionSlowParams.delay_row
                          : RemoteDelay("delay_interaction_row", 300, true);
}
bool GameAds::IsMatchInterstitialOn() const {
    return UseSlowParam() ? _interactionSlowParams.is_match_on == 1
                          : RemoteBool("is_interaction_match_on", false);
}
// A negative remote delay is kept here, unlike for the other placements. With -1 the interval test
// passes even right after a show, since 0 > -1.
std::int32_t GameAds::MatchInterstitialDelay() const {
    return UseSlowParam() ? _interactionSlowParams.delay_match
                          : RemoteDelay("delay_interaction_match", 200, false);
}
bool GameAds::IsAddInterstitialOn() const {
    return UseSlowParam() ? _interactionSlowParams.is_add_on == 1
                          : RemoteBool("is_interaction_add_on", false);
}
std::int32_t GameAds::AddInterstitialDelay() const {
    return UseSlowParam() ? _interactionSlowParams.delay_add
                          : RemoteDelay("delay_interaction_add", 180, true);
}

// Tells whether the rules permit an advert, not whether one is loaded; IsAdReady answers that
// separately, so an earned but unready placement can be reported. The comparison is strict: with a
// delay of 60, exactly 60 seconds are not enough. The placement's name plays no part.
bool GameAds::CanShowAd(const std::string&, bool isPlacementAllowed, std::int32_t delay) const {
    return isPlacementAllowed && _services.GameModelManager->GameType() != Gameplay::GameType::Tutorial &&
           _services.InterstitialClock->SecondsSinceLastShow(*_services.UserProfileManager) > delay &&
           _services.AdsManager->IsInterstitialEnable();
}

bool GameAds::IsAdReady(const std::string& placement) const {
    return _services.AdsManager->IsInterstitialReady(placement);
}

// True when the board has rows but no pair, an add is left, a hint is owned or can be bought, and
// the add button's onboarding counter is at most 3. PrepareAdOnMatch then holds back the plain
// match advert. Without a store only owned hints count.
bool GameAds::ShouldShowOnboarding() const {
    const auto& board = _data->GetBoardModel();
    const bool canGetHint =
        _services.UserProfileManager->Hints() >= 1 ||
        (_services.StoreRepository && _services.StoreRepository->CanBuyBooster(Boosters::BoosterType::Hint));
    return _services.UserProfileManager->Profile().AddButtonOnboarding <= 3 &&
           _services.GameProfileManager->AddsLeft() >= 1 && board && board->Height() >= 1 &&
           !board->Matches().TryFindFirstPair(false) && canGetHint;
}

// The report goes out as a show request under a changed name: "game_row" becomes
// "game_row_is_ready_false".
void GameAds::ReportNotReady(const std::string& placement) const {
    _services.AdsManager->ShowInterstitialAd(placement + NotReadyAdsPostfix);
}

// The emoji is forced only after the readiness test, so a move that gets no advert leaves the
// emoji choice alone.
std::optional<std::string> GameAds::Earn(const char* placement, std::optional<EmojiPopupKind> emoji) {
    if (!IsAdReady(placement)) {
        ReportNotReady(placement);
        return std::nullopt;
    }
    if (emoji) {
        _services.EmojiDataProvider->ForceEmojiOnce(*emoji);
    }
    return placement;
}

// Tries the placements in the order field clear, row, plain match, and returns at most one. The
// score is not used.
std::optional<std::string> GameAds::PrepareAdOnMatch(const Gameplay::MatchInfo& matchInfo,
                                                     const Gameplay::StageMatchScoreInfo&,
                                                     const std::function<bool()>& isGameFinished) {
    if (isGameFinished && isGameFinished()) {
        return std::nullopt;
    }
    // A clear that the rules refuse goes on to the row test below. One that is permitted but has
    // no advert ready ends in Earn with no placement, and the row is not tried.
    if (matchInfo.FieldCleared() &&
        CanShowAd(PlacementClear, IsClearInterstitialEnabled(), ClearInterstitialDelay())) {
        return Earn(PlacementClear, EmojiPopupKind::StageClear);
    }
    if (matchInfo.LinesRemoved()) {
        if (CanShowAd(PlacementRow, IsRowInterstitialEnabled(), RowInterstitialDelay())) {
            return Earn(PlacementRow, EmojiPopupKind::RowClear);
        }
        // A move that removed lines never falls back to the plain match placement, even when the
        // row advert is switched off.
        return std::nullopt;
    }
    const auto& board = _data->GetBoardModel();
    if (board && board->Height() >= 1 && !ShouldShowOnboarding() &&
        CanShowAd(PlacementMatch, IsMatchInterstitialOn(), MatchInterstitialDelay())) {
        if (!IsAdReady(PlacementMatch)) {
            ReportNotReady(PlacementMatch);
            return std::nullopt;
        }
        // Stays in force for every match type other than the two tested below.
        EmojiPopupKind kind = EmojiPopupKind::LongMatch;
        if (matchInfo.GetMatchType() == Gameplay::MatchType::RowToRow) {
            kind = EmojiPopupKind::RowToRow;
        } else if (matchInfo.GetMatchType() == Gameplay::MatchType::Diagonal) {
            kind = EmojiPopupKind::DiagonalMatch;
        }
        // This placement shows its popup at once instead of forcing the next emoji through Earn;
        // the facade allows for it with an extra wait.
        _services.EmojiPopupController->ForceShowEmojiPopup(kind, false, std::nullopt);
        return std::string(PlacementMatch);
    }
    return std::nullopt;
}

std::optional<std::string> GameAds::PrepareAdOnAdd() {
    if (CanShowAd(PlacementAdd, IsAddInterstitialOn(), AddInterstitialDelay())) {
        return Earn(PlacementAdd, EmojiPopupKind::Add);
    }
    return std::nullopt;
}

// The placement is taken by value because the coroutine still needs it after its waits. None, or
// an empty name, ends it at once.
Task<> GameAds::ShowAd(std::optional<std::string> placement, float delayBeforeShow) {
    if (!placement || placement->empty()) {
        co_return;
    }
    // Asked again because the emoji step ran since the placement was earned and the advert may be
    // gone.
    if (!IsAdReady(*placement)) {
        ReportNotReady(*placement);
        co_return;
    }
    co_await Utils::GamehostTask::Delay(delayBeforeShow);
    // Marked before the show is awaited, so the interval runs from the advert's start and a check
    // made while it is on screen already sees the new time.
    _services.InterstitialClock->MarkShown(*_services.UserProfileManager);
    co_await _services.AdsManager->ShowInterstitialAdAsync(*placement);
}

// The match and add handlers return their tasks to the event, which is how the move waits for
// them. The callbacks capture `this`, and Dispose drops them.
GameAdsAndEmojisFacade::GameAdsAndEmojisFacade(const Gameplay::GameControllerServices& services,
                                               std::shared_ptr<Gameplay::RuntimeGameData> data)
    : _services(services), _gameAds(services, std::move(data)) {
    _subscriptions.push_back(
        _services.GameEvents->SubscribeMatch([this](CancellationToken token, Gameplay::MatchEventData match) {
            return GameEventsOnMatch(std::move(token), std::move(match));
        }));
    _subscriptions.push_back(_services.GameEvents->SubscribeAddClickedPrepare(
        [this](CancellationToken token) { return GameEventsOnAddClicked(std::move(token)); }));
    _subscriptions.push_back(
        _services.GameEvents->SubscribeGameStarted([this] { GameEventsOnGameStarted(); }));
}

void GameAdsAndEmojisFacade::Dispose() {
    _subscriptions.clear();
}

Task<> GameAdsAndEmojisFacade::GameEventsOnMatch(CancellationToken token, Gameplay::MatchEventData data) {
    // Must come before the emoji step: it may force the emoji which that step then picks, and it
    // tells whether the match placement was earned.
    const std::optional<std::string> placement =
        _gameAds.PrepareAdOnMatch(data.MatchInfo, data.ScoreInfo, data.GetIsGameFinished);
    const bool isMatchPlacement = placement && *placement == GameAds::PlacementMatch;
    token.ThrowIfCancellationRequested();
    if (data.MatchInfo.FieldCleared()) {
        _services.EmojiDataProvider->ResetMask();
    }
    Queue::VaneQueue* queue =
        _services.QueueManager ? &_services.QueueManager->GetQueue(Queue::Constants::GameScreenWidgetsQueue)
                               : nullptr;
    // When the game screen's widget is already in the queue, this match starts no emoji of its own
    // and waits for the queue instead.
    if (queue && queue->HasTakId(Queue::Constants::GameScreenWidgetId)) {
        co_await queue->Task();
    } else {
        auto emoji = _services.EmojiPopupController->RunOnMatchEmoji(
            data.MatchInfo, GameUi::EmojiMatchScores{data.ScoreInfo.ScoreBefore, data.ScoreInfo.ScoreAfter()},
            data.GetIsGameFinished, isMatchPlacement);
        if (emoji && queue) {
            // The emoji runs when the queue reaches it; the handler does not wait for it here.
            // Without a queue it is started detached, with the same effect on the handler.
            queue->AddTask([run = std::move(*emoji)](CancellationToken) { return run(); }, token, 0);
        } else if (emoji) {
            Core::Tasks::Forget((*emoji)());
        } else {
            // With no emoji to play, a short pause still separates the match from the advert.
            co_await Utils::GamehostTask::Delay(_MinDelayBeforeAd, token);
        }
    }
    // Gives the popup forced in PrepareAdOnMatch time to be seen. If no other emoji ran, the
    // advert comes after 0.5 + 1.0 + 0.3 = 1.8 seconds.
    if (isMatchPlacement) {
        co_await Utils::GamehostTask::Delay(1.0, token);
    }
    // The game can end during the waits above, so this is asked again; the earned advert is then
    // dropped.
    if (data.GetIsGameFinished && data.GetIsGameFinished()) {
        co_return;
    }
    co_await _gameAds.ShowAd(placement);
    token.ThrowIfCancellationRequested();
    // The player may have left the scene while the advert was up. Throwing, rather than returning,
    // keeps whoever awaits this handler from going on as if the move had completed normally.
    if (!_services.IsGameSceneActive()) {
        throw IncorrectSceneException("The game scene is no longer active: GameEventsOnMatch");
    }
}

Task<> GameAdsAndEmojisFacade::GameEventsOnAddClicked(CancellationToken token) {
    const std::optional<std::string> placement = _gameAds.PrepareAdOnAdd();
    // Awaited to its end, unlike a match's emoji, and followed by a cancellation test so that a
    // cancelled add shows no advert.
    co_await _services.EmojiPopupController->RunOnAddEmoji();
    token.ThrowIfCancellationRequested();
    co_await _gameAds.ShowAd(placement, 0.3f);
    token.ThrowIfCancellationRequested();
}

void GameAdsAndEmojisFacade::GameEventsOnGameStarted() {
    _services.EmojiDataProvider->ResetMask();
}

} // namespace Corvane::Tallyrun::Ads
