#pragma once

#include "core/data/IDataProvider.h"
#include "economy/api/ICoinsFacade.h"
#include "platform/api/CorvaneAnalytics.h"
#include "platform/api/IGameAnalyticsSender.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/StagesDataManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/serialization/UserAnalyticsData.h"
#include "records/user/UserProfileManager.h"
#include "session/analytics/GameMatchesAnalyticsManager.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Corvane::Platform {

// The game events, each filled from the records of the running game at the
// moment it is sent, through the analytics builder. Its own counters (games
// completed, clear times, message views) are saved under
// "save/user_analytics.bin". Main thread only.
class GameAnalyticsSender final : public IGameAnalyticsSender {
public:
    struct Services {
        std::shared_ptr<DataManagement::IDataProvider> DataProvider;
        std::shared_ptr<Tallyrun::Data::GameProfileManager> GameProfile;
        std::shared_ptr<Tallyrun::Data::StagesDataManager> Stages;
        std::shared_ptr<Tallyrun::Data::GameTimeManager> Times;
        std::shared_ptr<Tallyrun::Data::UserProfileManager> UserProfile;
        std::shared_ptr<Tallyrun::Gameplay::GameMatchesAnalyticsManager> Matches;
        std::shared_ptr<Tallyrun::Data::GameModelManager> GameModel;
        // Null: no coins (no coins_volume).
        std::shared_ptr<Tallyrun::Coins::ICoinsFacade> Coins;
        // Whether the no-pairs message may go out; empty: never.
        std::function<bool()> IsHintEmotionEnabled;
    };
    static constexpr const char* SaveKey = "save/user_analytics.bin";

    // Every service but Coins and IsHintEmotionEnabled is required
    // (ArgumentNullException naming it).
    explicit GameAnalyticsSender(Services services);

    // The bests are made later in start-up than the sender; until then
    // best_score is 0 and high_score absent.
    void SetHighScores(std::shared_ptr<Tallyrun::Data::HighScoresFacade> highScores) {
        _highScores = std::move(highScores);
    }

    // "default", "dc", ...; none for a type without a name.
    static std::optional<std::string_view> GameModeToAnalytics(Tallyrun::Gameplay::GameType gameType);

    void SendGameStart(std::string_view placement) override;
    void SendStageStart() override;
    void SendGameContinue(std::int32_t gameType) override;
    void SendGameQuit() override;
    void SendHintAdd(std::string_view type, std::int32_t addedCount, std::int32_t totalCount,
                     std::string_view reason) override;
    void SendHintUse(std::string_view type, std::int32_t countRemaining, std::int32_t pairsCount,
                     std::optional<std::string_view> reason) override;
    void SendHintTap(std::string_view type, std::int32_t countRemaining, bool isHaveMatch) override;
    void SendNoPairsGameMessage() override;
    void SendStageFinish(std::int32_t gameType, bool isWin, std::int32_t openCells) override;
    void SendGameFinish(GameFinishStatus status, std::int32_t gameType, bool isWin) override;
    void SendGameClear() override;
    void SendGameAdd(std::int32_t pairsAvailable) override;
    void SendSegmentChange(bool isSlowPlayer) override;

    const Tallyrun::Analytics::UserAnalyticsData& Counters() const { return _data; }

private:
    const Tallyrun::Data::GameProfileData& Profile() const;
    std::int32_t LevelNum() const;
    std::int32_t BestScore() const;
    std::int32_t ClearSeconds() const;
    void AddBalance(CorvaneAnalytics& event) const;
    // level_num, balance, time_1s, stage and the game's adds, pairs,
    // clears, score and best, as the game-wide events begin.
    void AddGameTotals(CorvaneAnalytics& event) const;
    // Senders check the name first: a builder taken must be sent.
    void AddGameMode(CorvaneAnalytics& event, std::int32_t gameType) const;
    void AddSeeds(CorvaneAnalytics& event, const Tallyrun::Data::StageProfileData& stage,
                  const std::string& seed) const;
    void AddCoins(CorvaneAnalytics& event) const;
    void AddContentId(CorvaneAnalytics& event, std::int32_t gameType) const;
    static void AddMatchCounters(CorvaneAnalytics& event,
                                 const std::optional<Tallyrun::Gameplay::GameMatchesAnalyticsData>& counters);
    std::int32_t CurrentType() const;
    void Save();
    void SendMilestones();

    Services _services;
    std::shared_ptr<Tallyrun::Data::HighScoresFacade> _highScores;
    Tallyrun::Analytics::UserAnalyticsData _data;
};

} // namespace Corvane::Platform
