#pragma once

#include "platform/game_analytics/GameAnalyticsSender.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "session/api/platform/IOnboardingAnalyticsWrapper.h"

#include <memory>
#include <optional>

namespace Corvane::Platform {

// Turns the board's taps into "g_number_selection" events (the sender keeps
// them to the first five started games) and counts misclicks into the game
// profile, which goes on after the fifth game. A tap on a cell the board does
// not hold reports nothing. Main thread only.
class OnboardingAnalyticsWrapper final : public IOnboardingAnalyticsWrapper {
public:
    // Every argument is required (ArgumentNullException naming it).
    OnboardingAnalyticsWrapper(std::shared_ptr<Tallyrun::Data::GameProfileManager> gameProfile,
                               std::shared_ptr<Tallyrun::Data::GameModelManager> gameModel,
                               std::shared_ptr<GameAnalyticsSender> sender);

    void OnFirstCellClicked(std::uint32_t cellId, int row, int column) override;
    void OnSameCellClicked(std::uint32_t cellId, int row, int column) override;
    void OnNonMatchedClick(std::uint32_t cellId, int row, int column) override;
    void OnNonMatchedDrag(std::uint32_t cellId, int row, int column) override;
    void OnFailedMatch(std::uint32_t cellId, int row, int column) override;
    void OnMatch(std::int32_t matchType, std::int32_t matchKind, std::optional<std::int32_t> digitB, int rowB,
                 int columnB) override;
    void OnAddButtonAnimation() override { _sender->OnAddButtonAnimation(); }
    void OnHintAnimation() override { _sender->OnHintAnimation(); }

private:
    std::optional<std::int32_t> Digit(std::uint32_t cellId) const;
    void AddMisclick();

    std::shared_ptr<Tallyrun::Data::GameProfileManager> _gameProfile;
    std::shared_ptr<Tallyrun::Data::GameModelManager> _gameModel;
    std::shared_ptr<GameAnalyticsSender> _sender;
};

} // namespace Corvane::Platform
