#pragma once

#include "core/api/CorvaneAnalytics.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/data/IDataProvider.h"
#include "economy/api/ICoinsFacade.h"
#include "platform/api/IVaneMetrics.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/StagesDataManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/serialization/UserAnalyticsData.h"
#include "records/user/UserProfileManager.h"
#include "session/analytics/GameMatchesAnalyticsManager.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/bonus/ChooseBonusController.h"

#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
        // Null: the level counters are not raised.
        std::shared_ptr<IVaneMetrics> Metrics;
        // Whether the board is being dragged across; empty: never.
        std::function<bool()> IsDragging;
        // The engine's unscaled frame time in seconds, for the attention
        // animations' "visible"; empty: always 0.
        std::function<float()> EngineTime;
        // The bound choose-bonus controller, asked for until one is bound
        // and then kept while it lives; empty or null: no bonus group.
        std::function<std::shared_ptr<const Tallyrun::Gameplay::ChooseBonus::ChooseBonusController>()>
            FindChooseBonus;
        // Null: an unknown mode, booster or setting goes unreported.
        std::shared_ptr<IGameErrorsAndExceptionsAnalyticsSender> Errors;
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
    // "hint", "hammer_booster", ...; none for Add and unknown values.
    static std::optional<std::string_view> BoosterToAnalytics(std::int32_t boosterType);

    // "g_number_selection" for the first five started games; `result`,
    // `type` and `pairType` are left out when empty. Position from 0.
    void SendNumberSelection(bool isFirstClick, std::string_view result, std::string_view type,
                             std::string_view pairType, std::int32_t number, std::int32_t column,
                             std::int32_t row);

    // The add and hint buttons' attention animations, remembered for five
    // seconds as the "visible" of "g_game_add", "g_hint_use" (the add button)
    // and "g_hint_tap" (the hint button).
    void OnAddButtonAnimation() { _lastAddAnimationTime = Now(); }
    void OnHintAnimation() { _lastHintAnimationTime = Now(); }
    bool WasAddAnimation() const { return Now() - _lastAddAnimationTime < AnimationTimeout; }
    bool WasHintAnimation() const { return Now() - _lastHintAnimationTime < AnimationTimeout; }

    void SendGameStart(std::string_view placement) override;
    void SendStageStart() override;
    void SendGameContinue(std::int32_t gameType) override;
    void SendGameQuit() override;
    void SendHintAdd(std::int32_t boosterType, std::int32_t addedCount, std::int32_t totalCount,
                     std::string_view reason) override;
    void SendHintUse(std::int32_t boosterType, std::int32_t countRemaining, std::int32_t pairsCount,
                     std::optional<std::string_view> reason) override;
    void SendHintTap(std::int32_t boosterType, std::int32_t countRemaining, bool isHaveMatch) override;
    void SendNoPairsGameMessage() override;
    void SendStageFinish(std::int32_t gameType, bool isWin, std::int32_t openCells) override;
    void SendGameFinish(GameFinishStatus status, std::int32_t gameType, bool isWin) override;
    void SendGameClear() override;
    void SendGameAdd(std::int32_t pairsAvailable) override;
    void SendSegmentChange(bool isSlowPlayer) override;
    void SendSecondChanceUsed() override;
    void SendScore(std::int32_t score) override;
    void SendMessageExtraChallengeShown(std::string_view type, std::int32_t stageIdx, float percent,
                                        std::int32_t target) override;
    void SendDigitRemovedGameMessage(std::uint8_t firstNumber, std::uint8_t secondNumber) override;
    void SendDigitRemovedGameMessage(std::uint8_t number) override;
    void SendDigitOnboardingShownGameMessage() override;
    void SendEmojiWithAdsShownGameMessage() override;
    void SendEmojiWithoutAdsShownGameMessage() override;
    void SendMessageNeeded(std::string_view type, std::int32_t stageIdx) override;
    void SendMessageAction(std::string_view type, std::int32_t stageIdx, std::string_view action,
                           float percent, std::int32_t target) override;
    void SendSettingsOptionChanged(SettingsOption option, bool isEnabled) override;
    void SendSettingHelpButtonClicked() override;
    void SendSettingMiniGameButtonClicked() override;
    void SendSettingsLicensesButtonClicked() override;
    void SendSettingMiniGameStarted() override;
    void SendSettingMiniGameFinished(std::int32_t time) override;
    void SendGScreen(std::string_view screen) override;
    void SendGScreen(std::string_view screen, std::string_view screenFrom) override;
    void SendGScreenChooseBonus(std::string_view screen, const std::vector<std::string>& modifiers,
                                const std::vector<std::string>& rewardedModifiers) override;
    void SendGScreenStore(std::string_view screen, std::optional<std::string_view> screenFrom,
                          std::string_view tabName, std::int32_t itemsCount, std::int32_t itemsAvailable,
                          std::string_view configName, std::string_view itemName) override;
    void SendGScreenAction(std::string_view placement, std::string_view action,
                           const std::optional<std::vector<std::string>>& scroll, std::string_view tabName,
                           std::string_view itemName, std::string_view modifier,
                           std::string_view rewardedModifier) override;

    const Tallyrun::Analytics::UserAnalyticsData& Counters() const { return _data; }

private:
    static constexpr float AnimationTimeout = 5.0f;
    static constexpr float LongAgo = std::numeric_limits<float>::lowest();

    float Now() const { return _services.EngineTime(); }
    // The type's game-mode name; a type without one is reported once per
    // call (the event being built is then not sent) and gives none.
    std::optional<std::string_view> ModeOrReport(std::int32_t gameType) const;
    std::optional<std::string_view> BoosterOrReport(std::int32_t boosterType) const;
    CorvaneAnalytics& CreateGameMessage(std::string_view type, std::int32_t stageIdx, std::int32_t target);
    void IncrementMetrics(std::initializer_list<const char*> names) const;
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
    // The theme store's saved selections, when it has a record.
    void AddCustomization(CorvaneAnalytics& event) const;
    // "modifiers" and "rewarded_modifiers" of the bonuses held, when a
    // choose-bonus controller is bound.
    void AddBonuses(CorvaneAnalytics& event) const;
    static void AddMatchCounters(CorvaneAnalytics& event,
                                 const std::optional<Tallyrun::Gameplay::GameMatchesAnalyticsData>& counters);
    std::int32_t CurrentType() const;
    void SendGameStartEvent(std::string_view placement);
    void SendGameFinishEvent(GameFinishStatus status, std::int32_t gameType, bool isWin);
    void Save();
    void SendMilestones();

    Services _services;
    std::shared_ptr<Tallyrun::Data::HighScoresFacade> _highScores;
    mutable std::weak_ptr<const Tallyrun::Gameplay::ChooseBonus::ChooseBonusController> _chooseBonus;
    Tallyrun::Analytics::UserAnalyticsData _data;
    float _lastAddAnimationTime = LongAgo;
    float _lastHintAnimationTime = LongAgo;
};

} // namespace Corvane::Platform
