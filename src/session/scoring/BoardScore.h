#pragma once

#include "base/Subscription.h"
#include "records/api/IGameProfileManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/IScreenImprovementsWrapper.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/ScoreCalculatorDefault.h"
#include "session/scoring/IScoreMultiplierSource.h"

#include <memory>
#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Gameplay {

// Scores the matches of the running game: the raw score times the stage
// multiplier, added to the stage and game scores (each capped at
// StageMatchScoreInfo::MaxScore), and the score effects the views show.
// Main thread only.
class BoardScore {
public:
    struct Services {
        std::shared_ptr<IGameEvents> GameEvents;
        std::shared_ptr<ISignalsToViewSender> SignalsToViewSender;
        std::shared_ptr<Data::IGameProfileManager> GameProfileManager;
        // Null counts as no bonus (NoScoreBonus).
        std::shared_ptr<const IScoreMultiplierSource> ChooseBonus;
        // Read once here; null leaves both animations off (NoScreenImprovements).
        std::shared_ptr<const GameUi::IScreenImprovementsWrapper> Improvements;
    };

    // A missing hub, sender or profile throws ArgumentNullException naming it.
    explicit BoardScore(Services services);
    BoardScore(const BoardScore&) = delete;
    BoardScore& operator=(const BoardScore&) = delete;
    ~BoardScore() { Dispose(); }

    // The bonus times the coefficient of the game's Clears (clamped to the
    // table).
    std::int32_t GetStageMultiplier() const;
    StageMatchScoreInfo CalculateScore(const MatchInfo& matchInfo, const BoardActionEvents& boardEvents,
                                       std::int32_t userScore) const;
    // Adds min(MatchScore x StageMultiplier, MaxScore) to the stage and game
    // scores, each capped.
    void ApplyScore(const StageMatchScoreInfo& scoreInfo);

    // No effect for a match worth 0; the effect of a field-clearing match is
    // held for the field-cleaned event while the new score animation is off;
    // with the match animation on the effect waits 0.4 s (cancelled by the
    // token: no effect).
    Core::Tasks::Task<> GameEventsOnMatch(Core::Tasks::CancellationToken token, const MatchEventData& data);
    // Sends the held effect, if any.
    Core::Tasks::Task<> GameEventsOnFieldCleaned(Core::Tasks::CancellationToken token,
                                                 const FieldCleanedData& data);

    // Unsubscribes both handlers.
    void Dispose();

private:
    Services _services;
    std::shared_ptr<const GameSettings> _config;
    ScoreCalculatorDefault _scoreCalculator;
    std::optional<std::pair<MatchInfo, StageMatchScoreInfo>> _pendingClearScore;
    bool _newScoreAnimation = false;
    bool _matchAnimation = false;
    Base::Subscription _onMatch;
    Base::Subscription _onFieldCleaned;
};

} // namespace Corvane::Tallyrun::Gameplay
