/*
 * Flattens game analytics calls into strings in one ordered list, so a test can check both which
 * events went out and in what order. Each override builds its text from the event name and the
 * arguments that tests compare; some arguments are left out on purpose of the format, so two calls
 * that differ only in those give equal lines. The stage start event can also run a hook, which
 * lets a test look at other state at that very moment. There is no lock, so calls and reads must
 * come from one thread or be synchronised by the test.
 */
#pragma once

#include "session/api/platform/IGameAnalyticsSender.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// Keeps the name of every game analytics event sent ("g_game_quit", ...),
// with its parameters appended after colons.
struct RecordingGameAnalyticsSender final : public Platform::IGameAnalyticsSender {
    std::vector<std::string> Sent;
    // Runs as "g_stage_start" is recorded: a test reads what the event would.
    std::function<void()> OnStageStart;

    void SendGameStart(std::string_view placement) override {
        Sent.push_back("g_game_start:" + std::string(placement));
    }
    void SendStageStart() override {
        // The line is stored before the hook runs, so a hook that reads Sent already finds
        // "g_stage_start" as its last entry.
        Sent.emplace_back("g_stage_start");
        // The hook is optional; calling an empty std::function would throw std::bad_function_call.
        if (OnStageStart)
            OnStageStart();
    }
    void SendGameContinue(std::int32_t gameType) override {
        Sent.push_back("g_game_continue:" + std::to_string(gameType));
    }
    void SendGameQuit() override { Sent.emplace_back("g_game_quit"); }
    // The booster type by its member name, as the economy's tests read it.
    static std::string BoosterName(std::int32_t type) {
        // The position in this array is the numeric booster type, so the order matters, and the
        // bound 6 below must change together with the number of names.
        static constexpr const char* Names[] = {"Hint", "Hammer", "Add", "Shuffle", "Collapse", "Preview"};
        // A type outside 0 to 5 is written as its number instead of reading past the array: 1
        // gives "Hammer", 6 gives "6" and -1 gives "-1".
        return type >= 0 && type < 6 ? Names[type] : std::to_string(type);
    }
    void SendHintAdd(std::int32_t type, std::int32_t addedCount, std::int32_t totalCount,
                     std::string_view reason) override {
        // Type 0 with 2 added, 7 in total and reason "gift" gives "g_hint_add:Hint:2:7:gift".
        Sent.push_back("g_hint_add:" + BoosterName(type) + ":" + std::to_string(addedCount) + ":" +
                       std::to_string(totalCount) + ":" + std::string(reason));
    }
    void SendHintUse(std::int32_t type, std::int32_t countRemaining, std::int32_t pairsCount,
                     std::optional<std::string_view> reason) override {
        // A missing reason and an empty one differ: type 1 with 3 left and 12 pairs gives
        // "g_hint_use:Hammer:3:12" without a reason, and the same text with a closing colon for an
        // empty reason.
        Sent.push_back("g_hint_use:" + BoosterName(type) + ":" + std::to_string(countRemaining) + ":" +
                       std::to_string(pairsCount) + (reason ? ":" + std::string(*reason) : ""));
    }
    void SendHintTap(std::int32_t type, std::int32_t countRemaining, bool isHaveMatch) override {
        // The last field is 1 when a match exists and 0 otherwise, so type 2 with none left and a
        // match gives "g_hint_tap:Add:0:1".
        Sent.push_back("g_hint_tap:" + BoosterName(type) + ":" + std::to_string(countRemaining) + ":" +
                       (isHaveMatch ? "1" : "0"));
    }
    // This event has no "g_" prefix, so a search of Sent by that prefix passes over it.
    void SendNoPairsGameMessage() override { Sent.emplace_back("no_pairs_emotion"); }
    void SendStageFinish(std::int32_t gameType, bool isWin, std::int32_t openCells) override {
        // Game type 2, a win and 14 open cells give "g_stage_finish:2:win:14".
        Sent.push_back("g_stage_finish:" + std::to_string(gameType) + ":" + (isWin ? "win" : "lose") + ":" +
                       std::to_string(openCells));
    }
    void SendGameFinish(Platform::GameFinishStatus status, std::int32_t gameType, bool isWin) override {
        // Only level_completed is told apart; whatever other status comes in is written as
        // "level_restarted".
        Sent.push_back(
            std::string("g_game_finish:") +
            (status == Platform::GameFinishStatus::level_completed ? "level_completed" : "level_restarted") +
            ":" + std::to_string(gameType) + ":" + (isWin ? "win" : "lose"));
    }
    void SendGameClear() override { Sent.emplace_back("g_game_clear"); }
    void SendGameAdd(std::int32_t pairsAvailable) override {
        Sent.push_back("g_game_add:" + std::to_string(pairsAvailable));
    }
    void SendSegmentChange(bool isSlowPlayer) override {
        Sent.push_back(std::string("g_segment_change:") + (isSlowPlayer ? "slow" : "fast"));
    }
    void SendSecondChanceUsed() override { Sent.emplace_back("g_second_chance_used"); }
    // No colon stands between name and value here: a score of 250 is kept as "score250".
    void SendScore(std::int32_t score) override { Sent.push_back("score" + std::to_string(score)); }
    void SendMessageExtraChallengeShown(std::string_view type, std::int32_t, float, std::int32_t) override {
        // Only the message type is kept; the three numbers are dropped and cannot be checked
        // through Sent.
        Sent.push_back("g_game_message:" + std::string(type));
    }
    void SendDigitRemovedGameMessage(std::uint8_t first, std::uint8_t second) override {
        // std::to_string promotes the bytes to int, so digits 3 and 7 come out as "3,7" and not as
        // raw characters.
        Sent.push_back("g_game_message:numbers_cleared_emotion:" + std::to_string(first) + "," +
                       std::to_string(second));
    }
    void SendDigitRemovedGameMessage(std::uint8_t number) override {
        // The single-digit overload shares the prefix of the two-digit one; the comma is what
        // tells them apart in Sent.
        Sent.push_back("g_game_message:numbers_cleared_emotion:" + std::to_string(number));
    }
    void SendDigitOnboardingShownGameMessage() override {
        Sent.emplace_back("g_game_message:numbers_panel_onboarding");
    }
    void SendEmojiWithAdsShownGameMessage() override { Sent.emplace_back("g_game_message:ads_emotion"); }
    void SendEmojiWithoutAdsShownGameMessage() override { Sent.emplace_back("g_game_message:emotion"); }
    void SendMessageNeeded(std::string_view type, std::int32_t) override {
        Sent.push_back("g_game_message_needed:" + std::string(type));
    }
    void SendMessageAction(std::string_view type, std::int32_t, std::string_view action, float,
                           std::int32_t) override {
        Sent.push_back("g_game_message_action:" + std::string(type) + ":" + std::string(action));
    }
    void SendSettingsOptionChanged(Platform::SettingsOption option, bool isEnabled) override {
        // The option is written as its enumerator's numeric value, so expected strings change if
        // the enumerators are reordered.
        Sent.push_back("opt_setting_changed:" + std::to_string(static_cast<int>(option)) + ":" +
                       (isEnabled ? "on" : "off"));
    }
    void SendSettingHelpButtonClicked() override { Sent.emplace_back("opt_help"); }
    void SendSettingMiniGameButtonClicked() override {
        Sent.emplace_back("g_settings_action:mathpuzzle_start");
    }
    void SendSettingsLicensesButtonClicked() override {
        Sent.emplace_back("g_settings_action:about_license");
    }
    void SendSettingMiniGameStarted() override { Sent.emplace_back("settings_mathpuzzle_start"); }
    void SendSettingMiniGameFinished(std::int32_t time) override {
        Sent.push_back("settings_mathpuzzle_finish:" + std::to_string(time));
    }
    void SendGScreen(std::string_view screen) override { Sent.push_back("g_screen:" + std::string(screen)); }
    void SendGScreen(std::string_view screen, std::string_view screenFrom) override {
        // The previous screen follows the new one: opening "shop" from "menu" gives
        // "g_screen:shop:menu".
        Sent.push_back("g_screen:" + std::string(screen) + ":" + std::string(screenFrom));
    }
    void SendGScreenChooseBonus(std::string_view screen, const std::vector<std::string>&,
                                const std::vector<std::string>&) override {
        // Both lists are dropped, which makes this line equal to that of a plain SendGScreen with
        // the same screen.
        Sent.push_back("g_screen:" + std::string(screen));
    }
    void SendGScreenStore(std::string_view screen, std::optional<std::string_view>, std::string_view,
                          std::int32_t, std::int32_t, std::string_view, std::string_view) override {
        // The store details are dropped as well, leaving just the screen name.
        Sent.push_back("g_screen:" + std::string(screen));
    }
    void SendGScreenAction(std::string_view placement, std::string_view action,
                           const std::optional<std::vector<std::string>>&, std::string_view, std::string_view,
                           std::string_view, std::string_view) override {
        Sent.push_back("g_screen_action:" + std::string(placement) + ":" + std::string(action));
    }
};

} // namespace Corvane::Fakes
