/*
 * Holds compile-time values and no logic, grouped in nested namespaces by the part of the module
 * that reads them. The controller takes its identity, folder and enable switch from here, the
 * reminder planner its clock times and text keys, and the level door its type id. Being inline
 * constexpr, a value has one definition however many sources include it. The string_views point at
 * literals that live as long as the program, so they can be kept without a copy.
 */
#pragma once

#include "engine/tween/Ease.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The board race's fixed vocabulary: names, keys, file names, ids and
// animation numbers. Durations and delays are seconds; offsets and sizes
// are layout units before the board's scale coefficient.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::Constants {

// The cubic Bézier ease of the module's animations, as its control points
// (x1, y1, x2, y2); screens turn it into a curve with the UI kit's
// AnimationUtils::CreateCurve.
struct CurvePoints {
    // The curve's ends are not stored: a timing curve of this form runs from (0, 0) to (1, 1), x
    // being the share of time and y the share of the way. The X values have to stay within 0 to 1,
    // or one moment could have several positions.
    float X1;
    float Y1;
    float X2;
    float Y2;
};
// The same points as the CSS "ease" curve: a quick start and a long, soft stop. The CurvePoints
// constants under Animations are all copies of it, so a change here reshapes all of them at once,
// while the Engine::Ease constants stay as they are.
inline constexpr CurvePoints Curve{0.25f, 0.1f, 0.25f, 1.0f};

namespace Common {
// Goes into reminders, their intents, play requests, and the lookups of translations and of the
// player's segment. These have to agree on one number, or an event's texts and requests would be
// filed under another type.
inline constexpr std::uint32_t EventTypeId = 104;
inline constexpr std::string_view EventTypeName = "snakes-and-ladders";
inline constexpr std::string_view Version = "1.6.2";
// 172800 seconds are 48 hours, so an event that finishes on Monday at 12:00 reaches this limit on
// Wednesday at 12:00.
inline constexpr std::uint32_t TerminationAfter = 172800; // seconds after the finish date
inline constexpr std::string_view Deeplink = "snakesladders";
} // namespace Common

namespace Config {
inline constexpr std::string_view EnableKey = "events_snakes_and_ladders_enabled";
// Handed to the config lookup as the default and equal to EnabledValue, so the module is on unless
// the config says otherwise. The test is for equality: 0 turns the module off, and so does 2.
inline constexpr std::int32_t EnableDefaultValue = 1;
inline constexpr std::int32_t EnabledValue = 1;
} // namespace Config

namespace Path {
// Saved records are found by these names. After a rename, data already on a device would stay
// under the old name and the module would start as if new.
inline constexpr std::string_view ModuleDirectory = "com.corvane.events.snakes-and-ladders";
inline constexpr std::string_view CommonDataPath = "common_data";
inline constexpr std::string_view FinishDataPath = "finish_data";
inline constexpr std::string_view ProgressDirectory = "progresses";
} // namespace Path

namespace BundlePath {
inline constexpr std::string_view BannerData = "SnakesAndLaddersEventBannerData.asset";
inline constexpr std::string_view BundleData = "SnakesAndLaddersEventBundleData.asset";
inline constexpr std::string_view LocalizationData = "SnakesAndLaddersLocalizationFiles_Full.asset";
} // namespace BundlePath

// Resource names in the levels package; the restart names take a variant number.
namespace Balance {
inline constexpr std::string_view DefaultRestartsPath = "snl_restarts";
inline constexpr std::string_view DefaultBalancePath = "snl_balance";
// A prefix, as the trailing underscore shows: variant 2 reads "snl_balance_2". The Default names
// are complete and take no number.
inline constexpr std::string_view RestartBalancePath = "snl_balance_";
inline constexpr std::string_view DefaultEnemiesPath = "snl_enemies";
inline constexpr std::string_view RestartEnemiesPath = "snl_enemies_";
} // namespace Balance

namespace Validation {
inline constexpr std::uint16_t LineSizeMin = 4;
inline constexpr std::uint16_t LineSizeMax = 10;
// Lines have a lower bound here, and their upper one follows from BoardSizeMax: 1,000 cells are
// 100 lines of 10 or 250 lines of 4.
inline constexpr std::uint16_t LinesCountMin = 2;
inline constexpr std::uint16_t Enemies = 4;
// Bounds of ours on what the game plans from a balance, far above any
// content we ship or test: past them the opponents' planned throws, the
// board's cells or a counter the player adds to would grow without limit.
inline constexpr std::uint16_t BoardSizeMax = 1'000;
inline constexpr std::uint32_t InitialDicesMax = 1'000'000;
inline constexpr std::uint32_t MedianDicesMax = 10'000;
// In percent: 100 leaves a value as it is, and 1,000 is ten times as much.
inline constexpr std::uint32_t FinishMultiplierPercentMax = 1'000;
inline constexpr std::uint16_t MedianFinishesMax = 100; // per day
inline constexpr std::uint32_t RewardAmountMax = 1'000'000;
// 44,640 minutes, which is 31 days.
inline constexpr std::uint32_t StartThrowMinutesMax = 60 * 24 * 31;
// One day in seconds. Mind the units: the limit above is in minutes.
inline constexpr std::uint32_t ThrowDelaySecondsMax = 86'400;
inline constexpr std::size_t SessionsPerPatternMax = 24;
} // namespace Validation

// What the planning itself never exceeds, whatever an event's length: a
// month-long event of the largest accepted balance stays below them.
namespace Planning {
// Even 100 finishes a day over 31 days, raised to 1,000 percent, come to 31,000, less than a third
// of this limit. Whoever raises a bound in Validation should redo this sum.
inline constexpr std::uint32_t RequiredFinishesMax = 100'000;
inline constexpr std::uint32_t SessionThrowsMax = 100'000;
} // namespace Planning

namespace Ui {
inline constexpr std::string_view ScreenNameEvent = "snakes_and_ladders";
inline constexpr std::string_view ScreenNameNoDice = "snakes_and_ladders_no_dice";
inline constexpr std::string_view ScreenNameTutorial = "snakes_and_ladders_tutorial";
inline constexpr std::string_view ScreenNameReward = "snakes_and_ladders_reward";
inline constexpr std::string_view ScreenNameFinishWin = "snakes_and_ladders_finish_win";
inline constexpr std::string_view ScreenNameFinishComplete = "snakes_and_ladders_finish_complete";
inline constexpr std::string_view ScreenNameFinishLose = "snakes_and_ladders_finish_lose";
} // namespace Ui

namespace Rewarded {
inline constexpr std::string_view RollsKey = "snl_rolls";
inline constexpr std::string_view RollsNoPopupKey = "snl_rolls_no_popup";
} // namespace Rewarded

// Sound ids; the event's marker is appended when one plays.
namespace Sounds {
inline constexpr std::string_view Step = "events_snl_step";
inline constexpr std::string_view Reward = "events_snl_reward";
inline constexpr std::string_view Finish = "events_snl_finish";
inline constexpr std::string_view Dice = "events_snl_dice";
inline constexpr std::string_view GetDice = "events_snl_get_dice";
inline constexpr std::string_view MoverPortalStart = "events_snl_mover_portal_start";
inline constexpr std::string_view MoverPortalFinish = "events_snl_mover_portal_finish";
inline constexpr std::string_view MoverRope = "events_snl_mover_rope";
} // namespace Sounds

namespace Analytics {
inline constexpr std::string_view Rewarded = "rewarded";
inline constexpr std::string_view WalletRewarded = "wallet_rewarded";
inline constexpr std::string_view Completed = "completed";
namespace Onboarding {
// The banner and the widget are two parts, "a" and "b", of the same step 1. TotalSteps therefore
// counts step numbers and not parts: steps 1 to 4 make 4. A new step has to raise it as well.
inline constexpr std::uint16_t BannerWidget = 1;
inline constexpr std::string_view BannerPart = "a";
inline constexpr std::string_view WidgetPart = "b";
inline constexpr std::uint16_t GeScreen = 2;
inline constexpr std::uint16_t Tutorial = 3;
inline constexpr std::uint16_t Roll = 4;
inline constexpr std::uint16_t TotalSteps = 4;
} // namespace Onboarding
} // namespace Analytics

namespace Animations {
inline constexpr float AutoTutorialDelay = 0.3f;
namespace Screen {
inline constexpr float FadeDuration = 0.1f;
// The first opening is the slow one: its delay of 1.1 and scroll of 1.2 add up to 2.3 seconds,
// against 0.5 for the scroll of any other opening.
inline constexpr float ScrollDurationOpenFirst = 1.2f;
inline constexpr float ScrollDurationOpenAny = 0.5f;
inline constexpr float ScrollDurationRoll = 0.2f;
inline constexpr float ScrollDurationChangeLine = 0.3f;
inline constexpr float ScrollOffsetOpenAny = 30;
inline constexpr float ScrollDelayOpenFirst = 1.1f;
inline constexpr CurvePoints FadeEase = Curve;
// OutSine starts fast and slows into place, InOutQuad is slow at both ends, and InSine starts
// slowly and is fastest when it stops.
inline constexpr Engine::Ease ScrollEaseOpenAny = Engine::Ease::OutSine;
inline constexpr Engine::Ease ScrollEaseOpenFirst = Engine::Ease::InOutQuad;
inline constexpr Engine::Ease ScrollEaseChangeLine = Engine::Ease::InSine;
} // namespace Screen
namespace LockableButton {
inline constexpr float Duration = 0.3f;
inline constexpr CurvePoints Ease = Curve;
} // namespace LockableButton
namespace Leaderboard {
inline constexpr float MoveDuration = 0.3f;
inline constexpr CurvePoints Ease = Curve;
} // namespace Leaderboard
namespace RollButton {
inline constexpr float FirstOpenOffsetY = 200;
inline constexpr float FirstOpenDuration = 0.9f;
inline constexpr float FirstOpenDelay = 0.9f;
inline constexpr float AnyOpenOffsetY = 10;
inline constexpr float AnyOpenDuration = 0.3f;
inline constexpr float AnyOpenDelay = 0.15f;
inline constexpr float DiceFadeDuration = 0.3f;
inline constexpr float DiceStartChangesWait = 0.1f;
inline constexpr float ScaleMultiplier = 4;
inline constexpr float CounterDuration = 0.1f;
inline constexpr float CounterShowDelay = 0.2f;
inline constexpr CurvePoints Ease = Curve;
} // namespace RollButton
namespace GetRolls {
inline constexpr std::uint32_t MaxDicesCount = 3;
// Scales are factors of the natural size, 1 being unchanged: a dice starts at 60 percent, grows to
// full size and ends at half.
inline constexpr float StartScale = 0.6f;
inline constexpr float NormalScale = 1;
inline constexpr float FinishScale = 0.5f;
inline constexpr float ShowDuration = 0.3f;
inline constexpr float MoveDelay = 0.6f;
inline constexpr float MoveDuration = 0.4f;
inline constexpr float BetweenMoveDelay = 0.1f;
inline constexpr float HideCounterDuration = 0.11f;
inline constexpr CurvePoints Ease = Curve;
} // namespace GetRolls
namespace DiceBounce {
inline constexpr float Scale = 1.1f;
// About three frames at 60 frames a second; much shorter and the bounce could fall between frames.
inline constexpr float Duration = 0.05f;
inline constexpr CurvePoints Ease = Curve;
} // namespace DiceBounce
namespace Blocks {
inline constexpr float PlayerChunkScaleStep = 0.1f;
inline constexpr float SelectionDuration = 0.3f;
inline constexpr CurvePoints Ease = Curve;
} // namespace Blocks
namespace Player {
inline constexpr float ChunkDuration = 0.12f;
inline constexpr float StartUserMoveDelay = 0.5f;
inline constexpr float MoveValueY = 24;
inline constexpr float MoveDuration = 0.12f;
// A jump is given 0.3 seconds where an ordinary step has 0.12. Its scales below are stronger too:
// 1.15 and 0.8 against 1.1 and 0.9.
inline constexpr float MoveDurationJump = 0.3f;
inline constexpr float ChangeDirectionDelay = 0.15f;
// The release takes 0.1 + 0.2 = 0.3 seconds, which is just the delay before the disappearance.
// Counted from the same moment, one ends as the other begins, so change these values as a set.
inline constexpr float MoveDelayRelease = 0.1f;
inline constexpr float MoveDurationRelease = 0.2f;
inline constexpr float MoveDelayDisappear = 0.3f;
inline constexpr float MoveDurationDisappear = 0.3f;
inline constexpr float MoveUpScale = 1.1f;
inline constexpr float MoveDownScale = 0.9f;
inline constexpr float MoveUpJumpScale = 1.15f;
inline constexpr float MoveDownJumpScale = 0.8f;
// InSine is fastest at its end and OutSine at its start, so a move split into these two halves
// passes its middle at full speed. Swapped, the piece would come to a halt halfway.
inline constexpr Engine::Ease EaseMoveBegin = Engine::Ease::InSine;
inline constexpr Engine::Ease EaseMoveEnd = Engine::Ease::OutSine;
inline constexpr CurvePoints EaseDisappear = Curve;
} // namespace Player
namespace Movers::Portal {
inline constexpr float StartAlpha = 0.5f;
inline constexpr float MoveUpScale = 1.15f;
inline constexpr float MoveUpDuration = 0.12f;
// Shorter than MoveUpDuration: counted from the same start, the fade begins 0.04 seconds before
// the rise of 0.12 is over, and the two overlap.
inline constexpr float DisappearDelay = 0.08f;
inline constexpr float DisappearDuration = 0.3f;
inline constexpr float ShowDelay = 0.2f;
inline constexpr float ShowDuration = 0.4f;
inline constexpr float MoveDownJumpScale = 0.8f;
inline constexpr CurvePoints Ease = Curve;
} // namespace Movers::Portal
namespace Movers::Rope {
inline constexpr float StartDelay = 0.08f;
inline constexpr float MoveDuration = 0.4f;
} // namespace Movers::Rope
namespace Reward {
// The time of one side of the wave, so there and back takes 1.2 seconds.
inline constexpr float WaveSideDuration = 0.6f;
inline constexpr float WaveMoveValue = 3;
inline constexpr float AcceptMoveUpValue = 58;
inline constexpr float AcceptMoveUpDuration = 0.3f;
inline constexpr float AcceptMoveUpScale = 1.5f;
inline constexpr float AcceptMoveDownDuration = 0.3f;
inline constexpr CurvePoints AcceptEase = Curve;
} // namespace Reward
namespace Cup {
inline constexpr float MoveValueY = 10;
inline constexpr float StartDelay = 0.12f;
inline constexpr float MoveUpDuration = 0.3f;
inline constexpr float MoveDownDuration = 0.3f;
inline constexpr float WaitParticles = 0.4f;
inline constexpr float ParticlesFadeDuration = 0.2f;
// The two ends of a range; From has to stay at or below To.
inline constexpr float ParticlesShowDurationFrom = 0.7f;
inline constexpr float ParticlesShowDurationTo = 1.12f;
inline constexpr CurvePoints AcceptEase = Curve;
} // namespace Cup
namespace Widget {
inline constexpr float CounterScaleValue = 1.1f;
// In and out together make a pulse of 0.13 seconds.
inline constexpr float CounterScaleDurationIn = 0.07f;
inline constexpr float CounterScaleDurationOut = 0.06f;
inline constexpr CurvePoints Ease = Curve;
} // namespace Widget
} // namespace Animations

namespace Themes {
// A number, unlike Localization::BannerPart, which is a string: themes and texts name the banner's
// part in different ways.
inline constexpr std::uint32_t BannerPart = 0;
namespace KeysActionSheet {
// These keys begin with "um_ev_snl_" and the widget's with "um_snl_", so a key cannot be put
// together from one common prefix.
inline constexpr std::string_view TextDefault = "um_ev_snl_action_sheet_text";
inline constexpr std::string_view TextDisabled = "um_ev_snl_action_sheet_text_disabled";
inline constexpr std::string_view SheetBackground = "um_ev_snl_action_sheet_background";
inline constexpr std::string_view BackgroundPressed = "um_ev_snl_action_sheet_pressed";
inline constexpr std::string_view Separator = "um_ev_snl_action_sheet_separator";
} // namespace KeysActionSheet
namespace KeysWidget {
inline constexpr std::string_view ItemBackground = "um_snl_widget_item_background";
inline constexpr std::string_view PlayerItemBackground = "um_snl_widget_player_item_background";
} // namespace KeysWidget
} // namespace Themes

namespace Notifications {
// The last-day reminder's time of day, 10:30. The planner also compares the event's end with it to
// choose the day, so moving it moves that boundary too.
inline constexpr std::uint8_t Hour = 10;
inline constexpr std::uint8_t Minute = 30;
// Added to the current time for a start reminder: 14:25 becomes 15:25. A larger offset pushes more
// reminders past the latest time, and those are dropped, not brought forward.
inline constexpr std::uint8_t HourOffset = 1;
inline constexpr std::uint8_t MinuteOffset = 0;
// An earlier start reminder is moved up to this time: one planned for 06:10 goes out at 08:30. It
// has to stay at or before the latest time below, or the planner would refuse every start
// reminder.
inline constexpr std::uint8_t MinHour = 8;
inline constexpr std::uint8_t MinMinute = 30;
inline constexpr std::uint8_t MaxHour = 20;
inline constexpr std::uint8_t MaxMinute = 58;
namespace EventStart {
// Used letter for letter, spelling included. A title or text key that matches no translation gives
// an empty string, and the reminder still goes out without it.
inline constexpr std::string_view Id = "risendice_notiffication_start_";
inline constexpr std::string_view TitleKey = "um_snl_notiffication_start_title";
inline constexpr std::string_view TextKey = "um_snl_notiffication_start_body";
} // namespace EventStart
namespace EventDayLast {
inline constexpr std::string_view Id = "risendice_notiffication_1dayleft_";
inline constexpr std::string_view TitleKey = "um_snl_notiffication_1l_title";
inline constexpr std::string_view TextKey = "um_snl_notiffication_1l_body";
} // namespace EventDayLast
} // namespace Notifications

namespace Localization {
inline constexpr std::string_view BannerPart = "banner";
namespace Keys {
inline constexpr std::string_view TimerD = "um_snl_timer_d";
inline constexpr std::string_view TimerH = "um_snl_timer_h";
inline constexpr std::string_view TimerM = "um_snl_timer_m";
inline constexpr std::string_view TimerS = "um_snl_timer_s";
inline constexpr std::string_view CounterMask = "um_snl_counter_mask";
inline constexpr std::string_view CounterK = "um_snl_counter_k";
inline constexpr std::string_view CounterM = "um_snl_counter_m";
inline constexpr std::string_view EventTitle = "um_snl_title";
namespace Tutorial {
inline constexpr std::string_view Title = "um_snl_tutorial_title";
// Several dialogs share one translation through constants of their own: "um_snl_ok" serves five of
// them, "um_snl_continue" two, and "um_snl_title" is the event's title as well as that of
// FinishLose and PromoWidget. Rewording the translation changes all its users; to change one
// dialog, give its constant a new key.
inline constexpr std::string_view Next = "um_snl_continue";
inline constexpr std::string_view Done = "um_snl_ok";
} // namespace Tutorial
namespace Reward {
inline constexpr std::string_view Title = "um_snl_reward_title";
inline constexpr std::string_view Next = "um_snl_continue";
inline constexpr std::string_view Done = "um_snl_ok";
inline constexpr std::string_view Text = "um_snl_reward_text";
} // namespace Reward
namespace FinishWin {
inline constexpr std::string_view Title = "um_snl_finish_win_title";
inline constexpr std::string_view Text = "um_snl_finish_win_text";
inline constexpr std::string_view Done = "um_snl_ok";
} // namespace FinishWin
namespace FinishComplete {
inline constexpr std::string_view Title = "um_snl_finish_complete_title";
inline constexpr std::string_view Text = "um_snl_finish_complete_text";
inline constexpr std::string_view Done = "um_snl_ok";
} // namespace FinishComplete
namespace FinishLose {
inline constexpr std::string_view Title = "um_snl_title";
inline constexpr std::string_view Text = "um_snl_finish_lose_text";
inline constexpr std::string_view Timer = "um_snl_finish_lose_timer";
inline constexpr std::string_view Done = "um_snl_ok";
} // namespace FinishLose
namespace PromoWidget {
inline constexpr std::string_view Title = "um_snl_title";
inline constexpr std::string_view Text = "um_snl_promo_widget_text";
inline constexpr std::string_view ToEvent = "um_snl_to_event";
} // namespace PromoWidget
} // namespace Keys
} // namespace Localization

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Constants
