#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Platform {

// How a game came to its end, as "g_game_finish" reports it.
enum class GameFinishStatus : std::int32_t { level_completed = 0, level_restarted = 1 };

// The settings switches whose changes are reported, by member name.
enum class SettingsOption : std::int32_t { autolock = 0, vibration = 1, sound = 2, pets = 3 };

// The game's own analytics events ("g_..."), as the game session sends them.
class IGameAnalyticsSender {
public:
    virtual ~IGameAnalyticsSender() = default;

    // "g_game_start" with the placement the game scene was opened with.
    virtual void SendGameStart(std::string_view placement) = 0;
    // "g_stage_start".
    virtual void SendStageStart() = 0;
    // "g_game_continue"; `gameType` is the game type's number.
    virtual void SendGameContinue(std::int32_t gameType) = 0;
    // "g_game_quit".
    virtual void SendGameQuit() = 0;
    // The hint events take the booster type's number (`Boosters::BoosterType`);
    // a type analytics has no name for (Add) is reported and nothing is sent.
    // "g_hint_add": `reason` is why the boosters came ("free" for the start
    // grants).
    virtual void SendHintAdd(std::int32_t boosterType, std::int32_t addedCount, std::int32_t totalCount,
                             std::string_view reason) = 0;
    // "g_hint_use": a hint was used or a hammer hit a cell, with the count
    // held, the board's pairs and the reason ("coins") when given; counts one
    // action of the game.
    virtual void SendHintUse(std::int32_t boosterType, std::int32_t countRemaining, std::int32_t pairsCount,
                             std::optional<std::string_view> reason) = 0;
    // "g_hint_tap": a hint was tried or hammer mode switched on; match "1" or "0".
    virtual void SendHintTap(std::int32_t boosterType, std::int32_t countRemaining, bool isHaveMatch) = 0;
    // The game message "no_pairs_emotion" (only while "hint_emotion_enabled" is 1).
    virtual void SendNoPairsGameMessage() = 0;
    // "g_stage_finish": the stage that ended, with the open cells left.
    virtual void SendStageFinish(std::int32_t gameType, bool isWin, std::int32_t openCells) = 0;
    // "g_game_finish": the game that ended, then the milestones.
    virtual void SendGameFinish(GameFinishStatus status, std::int32_t gameType, bool isWin) = 0;
    // "g_game_clear".
    virtual void SendGameClear() = 0;
    // "g_game_add" with the disjoint pairs that were open when add was pressed.
    virtual void SendGameAdd(std::int32_t pairsAvailable) = 0;
    // "g_segment_change" with the player's new segment.
    virtual void SendSegmentChange(bool isSlowPlayer) = 0;
    // "g_second_chance_used".
    virtual void SendSecondChanceUsed() = 0;
    // The score milestone "score{score}", without parameters.
    virtual void SendScore(std::int32_t score) = 0;

    // Game messages ("g_game_message"); each raises the saved view count.
    // A negative `percent` leaves "value" out.
    virtual void SendMessageExtraChallengeShown(std::string_view type, std::int32_t stageIdx, float percent,
                                                std::int32_t target) = 0;
    virtual void SendDigitRemovedGameMessage(std::uint8_t firstNumber, std::uint8_t secondNumber) = 0;
    virtual void SendDigitRemovedGameMessage(std::uint8_t number) = 0;
    virtual void SendDigitOnboardingShownGameMessage() = 0;
    virtual void SendEmojiWithAdsShownGameMessage() = 0;
    virtual void SendEmojiWithoutAdsShownGameMessage() = 0;
    // "g_game_message_needed": the view count is left as it is.
    virtual void SendMessageNeeded(std::string_view type, std::int32_t stageIdx) = 0;
    // "g_game_message_action": what the player did with a message shown.
    virtual void SendMessageAction(std::string_view type, std::int32_t stageIdx, std::string_view action,
                                   float percent, std::int32_t target) = 0;

    // "opt_setting_changed" and, for every option but pets, "g_screen_action"
    // from the settings screen. An option outside the enumeration is reported,
    // not sent.
    virtual void SendSettingsOptionChanged(SettingsOption option, bool isEnabled) = 0;
    virtual void SendSettingHelpButtonClicked() = 0;
    virtual void SendSettingMiniGameButtonClicked() = 0;
    virtual void SendSettingsLicensesButtonClicked() = 0;
    virtual void SendSettingMiniGameStarted() = 0;
    virtual void SendSettingMiniGameFinished(std::int32_t time) = 0;

    // "g_screen": the screen shown and, in the second form, where from.
    virtual void SendGScreen(std::string_view screen) = 0;
    virtual void SendGScreen(std::string_view screen, std::string_view screenFrom) = 0;
    virtual void SendGScreenChooseBonus(std::string_view screen, const std::vector<std::string>& modifiers,
                                        const std::vector<std::string>& rewardedModifiers) = 0;
    // The theme store's "g_screen"; an empty `itemName` is left out.
    virtual void SendGScreenStore(std::string_view screen, std::optional<std::string_view> screenFrom,
                                  std::string_view tabName, std::int32_t itemsCount,
                                  std::int32_t itemsAvailable, std::string_view configName,
                                  std::string_view itemName) = 0;
    // "g_screen_action": `scroll`, when given, is joined with ", "; empty
    // texts are left out.
    virtual void SendGScreenAction(std::string_view placement, std::string_view action,
                                   const std::optional<std::vector<std::string>>& scroll,
                                   std::string_view tabName, std::string_view itemName,
                                   std::string_view modifier, std::string_view rewardedModifier) = 0;
};

} // namespace Corvane::Platform
