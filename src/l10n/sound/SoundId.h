/*
 * Holds the text ids that sounds are played by, a list of them for code that walks over them all,
 * and a mapping from button feedback kinds to ids. The ids are plain views over string literals,
 * so they stay valid for the whole run and can be compared or copied freely.
 */
#pragma once

#include <string_view>

namespace Corvane::Tallyrun::Sound {

// The game's sound ids, each equal to its own name.
namespace ButtonFeedbackKinds {
// The numbers are set by hand with gaps, so a kind added in between leaves the others' values as
// they are.
enum class UI { UIMainButtonsPressed = 10, UISecondaryButtonsPressed = 20, UIGameScreenButtons = 30 };
} // namespace ButtonFeedbackKinds

namespace SoundId {

// An id must match the "Id" of a sound in a registered set letter for letter; one that matches
// none plays nothing.
inline constexpr std::string_view UIMainButtonsPressed = "UIMainButtonsPressed";
inline constexpr std::string_view UISecondaryButtonsPressed = "UISecondaryButtonsPressed";
inline constexpr std::string_view UIGameScreenButtons = "UIGameScreenButtons";
inline constexpr std::string_view HintAddPoints = "HintAddPoints";
inline constexpr std::string_view AddingPointsSuccess = "AddingPointsSuccess";
inline constexpr std::string_view CellSelected = "CellSelected";
inline constexpr std::string_view Match = "Match";
inline constexpr std::string_view RowDestroy = "RowDestroy";
inline constexpr std::string_view NextStage = "NextStage";
inline constexpr std::string_view NewRecordReached = "NewRecordReached";
inline constexpr std::string_view HintShowing = "HintShowing";
inline constexpr std::string_view Win = "Win";
inline constexpr std::string_view Lose = "Lose";
inline constexpr std::string_view NoMoves = "NoMoves";
inline constexpr std::string_view CoinsRewardPopupOpenBox = "CoinsRewardPopupOpenBox";
inline constexpr std::string_view CoinsRewardPopupOpen = "CoinsRewardPopupOpen";
inline constexpr std::string_view CoinsRewardExtraAdd = "CoinsRewardExtraAdd";
inline constexpr std::string_view CoinsCounterAdd = "CoinsCounterAdd";

// Kept by hand: an id added above reaches loops over this list only when it is added here as well.
inline constexpr std::string_view All[] = {
    UIMainButtonsPressed,
    UISecondaryButtonsPressed,
    UIGameScreenButtons,
    HintAddPoints,
    AddingPointsSuccess,
    CellSelected,
    Match,
    RowDestroy,
    NextStage,
    NewRecordReached,
    HintShowing,
    Win,
    Lose,
    NoMoves,
    CoinsRewardPopupOpenBox,
    CoinsRewardPopupOpen,
    CoinsRewardExtraAdd,
    CoinsCounterAdd,
};

// The button feedback kinds (declared apart so that their members do not
// hide the ids of the same names).
using UI = ButtonFeedbackKinds::UI;

// "UIMainButtonsPressed" for 10, "UIGameScreenButtons" for 30, and
// "UISecondaryButtonsPressed" for every other value.
constexpr std::string_view GetId(UI value) {
    // The case labels are the enum's members, while the unqualified names returned are the text
    // constants above. A value outside the enum, such as 99 cast to UI, takes the default branch
    // as 20 does.
    switch (value) {
    case UI::UIMainButtonsPressed:
        return UIMainButtonsPressed;
    case UI::UIGameScreenButtons:
        return UIGameScreenButtons;
    default:
        return UISecondaryButtonsPressed;
    }
}

} // namespace SoundId

} // namespace Corvane::Tallyrun::Sound
