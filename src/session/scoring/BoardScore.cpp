/*
 * Turns matches into points and into score effects for the views, along two separate paths.
 * CalculateScore joins the raw score with the stage multiplier, and ApplyScore adds the result to
 * the profile. The event handlers never touch the profile: they take the score carried by the
 * event and decide whether its effect goes out at once, after a delay or when the field has been
 * cleaned. A held effect lives in _pendingClearScore between the two events.
 */
#include "session/scoring/BoardScore.h"

#include "base/Exceptions.h"
#include "base/NullObject.h"
#include "core/async/GamehostTask.h"
#include "session/api/NoScreenImprovements.h"
#include "session/scoring/NoScoreBonus.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay {
namespace {

using Core::Tasks::CancellationToken;
using Core::Tasks::Task;

constexpr double MatchAnimationDelaySeconds = 0.4;

// Falls back to default settings, so _config is never null and the calculator's own null check
// passes.
std::shared_ptr<const GameSettings> BalanceOf(const Data::IGameProfileManager& profile) {
    auto settings = profile.GameSettings();
    return settings ? settings : std::make_shared<const GameSettings>();
}

// Both numbers come from the event's score, not from the profile, so an effect sent late still
// shows the total as of its own match.
AddScoreData EffectOf(const MatchInfo& matchInfo, const StageMatchScoreInfo& scoreInfo) {
    return AddScoreData{scoreInfo.Total(), scoreInfo.ScoreAfter(), matchInfo, std::nullopt};
}

// Holds the sender, not the BoardScore, so a wait that ends after the scene
// has gone touches nothing freed.
Task<> SendAfterDelay(std::shared_ptr<ISignalsToViewSender> sender, AddScoreData effect,
                      CancellationToken token) {
    // The parameters are passed by value, so the coroutine frame owns them during the wait.
    // References to the event data could dangle by then.
    co_await Utils::GamehostTask::Delay(MatchAnimationDelaySeconds, token);
    sender->SendAddScoreEffect(std::move(effect));
}

} // namespace

// Members are initialized in declaration order: _config needs _services, and _scoreCalculator
// needs _config. The profile is therefore checked inside the initializer, before it is
// dereferenced.
BoardScore::BoardScore(Services services)
    : _services(std::move(services)),
      _config(_services.GameProfileManager ? BalanceOf(*_services.GameProfileManager)
                                           : throw Base::ArgumentNullException("gameProfileManager")),
      _scoreCalculator(_config) {
    if (!_services.GameEvents) {
        throw Base::ArgumentNullException("gameEvents");
    }
    if (!_services.SignalsToViewSender) {
        throw Base::ArgumentNullException("signalsToViewSender");
    }
    Base::DefaultTo<NoScoreBonus>(_services.ChooseBonus);
    Base::DefaultTo<GameUi::NoScreenImprovements>(_services.Improvements);
    _newScoreAnimation = _services.Improvements->UseNewScoreAnimation();
    _matchAnimation = _services.Improvements->UseMatchAnimation();
    // Subscribing comes after the defaults and the two flags, because a handler may use them as
    // soon as it is called. The lambdas hold a raw this, so the object is not copyable and its
    // destructor unsubscribes.
    _onMatch = _services.GameEvents->SubscribeMatch(
        [this](CancellationToken ct, MatchEventData data) { return GameEventsOnMatch(std::move(ct), data); });
    _onFieldCleaned =
        _services.GameEvents->SubscribeFieldCleaned([this](CancellationToken ct, FieldCleanedData data) {
            return GameEventsOnFieldCleaned(std::move(ct), data);
        });
}

std::int32_t BoardScore::GetStageMultiplier() const {
    const auto& coefficients = _config->Coefficients.Values;
    const std::int32_t bonus = _services.ChooseBonus->GetScoreMultiplier();
    // An empty table would make the upper bound -1, and std::clamp is undefined when the upper
    // bound is below the lower.
    if (coefficients.empty()) {
        return bonus;
    }
    const int last = static_cast<int>(coefficients.size()) - 1;
    // With three coefficients, 7 clears use index 2, the last one, and a negative count uses index
    // 0.
    const int index = std::clamp(_services.GameProfileManager->Data().Clears, 0, last);
    // The bonus multiplier can be large after many stages: keep the product
    // in 64 bits and cap it as scores are capped.
    const std::int64_t product = std::int64_t{bonus} * _config->Coefficients.IntValue(index);
    // For example, a bonus of 4,000,000 times a coefficient of 3 is 12,000,000, which is cut to
    // 10,000,000.
    return static_cast<std::int32_t>(std::min<std::int64_t>(product, StageMatchScoreInfo::MaxScore));
}

// Only computes. The given userScore becomes ScoreBefore, so ScoreAfter builds on the caller's
// number and not on the profile.
StageMatchScoreInfo BoardScore::CalculateScore(const MatchInfo& matchInfo,
                                               const BoardActionEvents& boardEvents,
                                               std::int32_t userScore) const {
    const std::int32_t multiplier = GetStageMultiplier();
    return StageMatchScoreInfo{_scoreCalculator.CalculateScore(matchInfo, boardEvents), multiplier,
                               userScore};
}

void BoardScore::ApplyScore(const StageMatchScoreInfo& scoreInfo) {
    const std::int32_t points = scoreInfo.Total();
    // One Change call updates both scores, each capped on its own, so one may stand at the limit
    // while the other still grows.
    _services.GameProfileManager->Change([points](Data::GameProfileData& data) {
        data.UserScoreCurrentStage = StageMatchScoreInfo::AddCapped(data.UserScoreCurrentStage, points);
        data.UserScore = StageMatchScoreInfo::AddCapped(data.UserScore, points);
    });
}

Task<> BoardScore::GameEventsOnMatch(CancellationToken token, const MatchEventData& data) {
    // Tested first, so a clearing match worth nothing leaves no effect waiting.
    if (data.ScoreInfo.Total() == 0) {
        return Core::Tasks::CompletedTask();
    }
    if (!_newScoreAnimation && data.MatchInfo.FieldCleared()) {
        // Stores copies that outlive the event. A second clearing match before the cleaned event
        // would replace the held one.
        _pendingClearScore.emplace(data.MatchInfo, data.ScoreInfo);
        return Core::Tasks::CompletedTask();
    }
    AddScoreData effect = EffectOf(data.MatchInfo, data.ScoreInfo);
    if (_matchAnimation) {
        return SendAfterDelay(_services.SignalsToViewSender, std::move(effect), std::move(token));
    }
    _services.SignalsToViewSender->SendAddScoreEffect(std::move(effect));
    return Core::Tasks::CompletedTask();
}

Task<> BoardScore::GameEventsOnFieldCleaned(CancellationToken, const FieldCleanedData&) {
    if (_pendingClearScore) {
        // Emptied before sending, so a repeated cleaned event, even one raised during the send,
        // finds nothing to send again.
        const auto pending = std::exchange(_pendingClearScore, std::nullopt);
        _services.SignalsToViewSender->SendAddScoreEffect(EffectOf(pending->first, pending->second));
    }
    return Core::Tasks::CompletedTask();
}

// Also run by the destructor. It does not stop a delay already started by SendAfterDelay, which
// depends on its token alone.
void BoardScore::Dispose() {
    _onMatch.Reset();
    _onFieldCleaned.Reset();
}

} // namespace Corvane::Tallyrun::Gameplay
