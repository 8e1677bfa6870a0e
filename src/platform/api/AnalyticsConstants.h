/*
 * Supplies fixed names and numbers at compile time, and builds three kinds of event name from a
 * number at run time. Senders use an event name to start an event, then a parameter name as the
 * key and, often, another constant as the value. The text is what leaves the game, so changing it
 * changes the reported data, while renaming a constant affects only the code. The views point at
 * string literals and may be kept for the whole run.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The game's analytics vocabulary, spelt once for the senders and their
// callers: event names (Event...), parameter names and values
// (Parameter...), actions, screens and the metric names.
namespace Corvane::Platform::AnalyticsConstants {

// The names in this block start with g_, except the two opt_ names and the two
// settings_mathpuzzle_ names. Take the text from the constant and do not work it out from the
// constant's name.
inline constexpr std::string_view EventGameStart = "g_game_start";
inline constexpr std::string_view EventStageStart = "g_stage_start";
inline constexpr std::string_view EventStageFinish = "g_stage_finish";
inline constexpr std::string_view EventGameFinish = "g_game_finish";
inline constexpr std::string_view EventGameQuit = "g_game_quit";
inline constexpr std::string_view EventGameContinue = "g_game_continue";
inline constexpr std::string_view EventGameAdd = "g_game_add";
inline constexpr std::string_view EventGameClear = "g_game_clear";
inline constexpr std::string_view EventSecondChanceUsed = "g_second_chance_used";
inline constexpr std::string_view EventHintAdd = "g_hint_add";
inline constexpr std::string_view EventHintUse = "g_hint_use";
inline constexpr std::string_view EventHintTap = "g_hint_tap";
inline constexpr std::string_view EventNumberSelection = "g_number_selection";
inline constexpr std::string_view EventSegmentChange = "g_segment_change";
// This name is also the beginning of the next two, so events must be told apart by the whole name
// and not by a prefix. The same goes for the two g_got_game_currency names below.
inline constexpr std::string_view EventGameMessage = "g_game_message";
inline constexpr std::string_view EventGameMessageNeeded = "g_game_message_needed";
inline constexpr std::string_view EventGameMessageAction = "g_game_message_action";
inline constexpr std::string_view EventSettingChanged = "opt_setting_changed";
inline constexpr std::string_view EventSettingHelp = "opt_help";
inline constexpr std::string_view EventSettingsAction = "g_settings_action";
// Not the same text as ActionMiniGame, which is "mathpuzzle_start" without the settings_ prefix.
inline constexpr std::string_view EventMiniGameStart = "settings_mathpuzzle_start";
inline constexpr std::string_view EventMiniGameFinish = "settings_mathpuzzle_finish";
inline constexpr std::string_view EventScreen = "g_screen";
inline constexpr std::string_view EventScreenAction = "g_screen_action";
inline constexpr std::string_view EventGotCurrency = "g_got_game_currency";
inline constexpr std::string_view EventGotCurrencyRewarded = "g_got_game_currency_rewarded";
inline constexpr std::string_view EventSpentCurrency = "g_spent_game_currency";
inline constexpr std::string_view EventTutorialDisplay = "g_tutorial_display";
inline constexpr std::string_view EventTutorialAction = "g_tutorial_action";
inline constexpr std::string_view EventTutorialFinish = "g_tutorial_finish";

// These are keys. Further down the Parameter prefix also marks values, so a constant's name alone
// does not show on which side of the pair it belongs.
inline constexpr std::string_view ParameterScreen = "screen";
inline constexpr std::string_view ParameterPlacement = "placement";
// The key sent is "time_1s", not "time".
inline constexpr std::string_view ParameterTime = "time_1s";
inline constexpr std::string_view ParameterAction = "action";
inline constexpr std::string_view ParameterNumber = "number";
inline constexpr std::string_view ParameterType = "type";
inline constexpr std::string_view ParameterCoinsGet = "coins_get";
// A separate key from "volume" below; the two are not interchangeable.
inline constexpr std::string_view ParameterCoinsVolume = "coins_volume";
inline constexpr std::string_view ParameterVolume = "volume";

// Screen names, used as values and not as keys.
inline constexpr std::string_view ParameterScreenMain = "mainscreen";
inline constexpr std::string_view ParameterScreenGame = "gamescreen";
inline constexpr std::string_view ParameterScreenSettings = "settings";
inline constexpr std::string_view ParameterScreenAbout = "about";
// The win screens' name has no c after the s.
inline constexpr std::string_view ParameterScreenWin = "winsreen";
inline constexpr std::string_view ParameterScreenWinTutorial = "tutorial_winsreen";
inline constexpr std::string_view ParameterScreenTutorial = "tutorial";
inline constexpr std::string_view ParameterScreenDc = "dc";
inline constexpr std::string_view ParameterScreenAwards = "awards";
// The shop and its popup have separate names, so a count of one does not include the other.
inline constexpr std::string_view ParameterScreenCoinShop = "coin_shop";
inline constexpr std::string_view ParameterScreenCoinShopPopup = "coin_shop_popup";
inline constexpr std::string_view ParameterScreenMe = "me";
inline constexpr std::string_view ParameterScreenSecondChancePopup = "second_chance_popup";
// Has a space and differs from the screen value "settings", so the two cannot stand in for each
// other.
inline constexpr std::string_view ParameterPlacementSettings = "settings screen";

// Texts for what the player did, kept apart from the event names although some look alike.
inline constexpr std::string_view ActionCancel = "cancel";
inline constexpr std::string_view ActionPurchase = "purchase";
inline constexpr std::string_view ActionContinue = "continue";
inline constexpr std::string_view ActionSkip = "skip";
inline constexpr std::string_view ActionAboutLicense = "about_license";
inline constexpr std::string_view ActionMiniGame = "mathpuzzle_start";
inline constexpr std::string_view ActionFirstClick = "first_click";
inline constexpr std::string_view ActionSecondClick = "second_click";
inline constexpr std::string_view ActionDragToSecondNumber = "drag_to_second_number";

// Sent as text: the builder writes "on" in quotes, whereas a bool would come out as a bare true.
inline constexpr std::string_view On = "on";
inline constexpr std::string_view Off = "off";
// A success has one value, while a failure has two that share the fail_ prefix.
inline constexpr std::string_view ParameterResultSuccess = "success";
inline constexpr std::string_view ParameterResultFailPair = "fail_pair";
inline constexpr std::string_view ParameterResultFailPlace = "fail_place";
// Both pair types are words, so "ten" goes out as quoted text and not as the number 10.
inline constexpr std::string_view ParameterPairTypeEqual = "equal";
inline constexpr std::string_view ParameterPairTypeTen = "ten";
// Four separate values; "next_row" is not reported as "horizontal".
inline constexpr std::string_view ParameterMatchTypeHorizontal = "horizontal";
inline constexpr std::string_view ParameterMatchTypeVertical = "vertical";
inline constexpr std::string_view ParameterMatchTypeDiagonal = "diagonal";
inline constexpr std::string_view ParameterMatchTypeNextRow = "next_row";

// Values that name a source of coins, not keys such as "coins_get".
inline constexpr std::string_view CoinsTypeExtraChallenge = "extra_challenge";
inline constexpr std::string_view CoinsTypePetReward = "pet_reward";

// Lower-case texts with underscores, like the keys above, but meant as values.
inline constexpr std::string_view TypeGameConfig = "game_config";
inline constexpr std::string_view TypeApiParams = "api_params";
inline constexpr std::string_view TypeContentFile = "content_file";

// Plain C strings, unlike the views above. Comparing two of them with == compares addresses, so
// wrap one in a string_view to compare the text. Start and finish each have a bare name, one
// ending in _s and one ending in _ns.
inline constexpr const char* MetricLevStart = "p_lev_start";
inline constexpr const char* MetricLevStartS = "p_lev_start_s";
inline constexpr const char* MetricLevStartNs = "p_lev_start_ns";
inline constexpr const char* MetricLevFinish = "p_lev_finish";
inline constexpr const char* MetricLevFinishS = "p_lev_finish_s";
inline constexpr const char* MetricLevFinishNs = "p_lev_finish_ns";

// Each number is written out, so adding a mode cannot shift the others. The values run from 1 to 9
// with 5 left out, so do not loop over them as an unbroken range or use them as array positions.
inline constexpr std::int32_t ModeMain = 1;
inline constexpr std::int32_t ModeDc = 2;
inline constexpr std::int32_t ModeLiveOps = 3;
inline constexpr std::int32_t ModeTournaments = 4;
inline constexpr std::int32_t ModePfh = 6;
inline constexpr std::int32_t ModeMapUnlockFull = 7;
inline constexpr std::int32_t ModeMapUnlockLevels = 8;
inline constexpr std::int32_t ModeBookStory = 9;

// The milestone events' names: every{N}game, solved{N}, score{N}.
inline std::string EventEveryXGame(std::int32_t count) {
    // A count of 5 gives "every5game". The number goes in without padding or a range check, so the
    // caller decides which counts are milestones.
    return "every" + std::to_string(count) + "game";
}
inline std::string EventSolvedX(std::int32_t count) {
    // Returns a new string, unlike the constants above: 100 gives "solved100". Keep the string
    // itself if the name is needed later, because a view of the temporary ends with the statement.
    return "solved" + std::to_string(count);
}
inline std::string EventScoreX(std::int32_t score) {
    // The score goes in exactly as given, with no rounding: 1000 gives "score1000" and 1001 gives
    // a different event name. Pass the milestone reached, not the running score, to keep the set
    // of names small.
    return "score" + std::to_string(score);
}

} // namespace Corvane::Platform::AnalyticsConstants
