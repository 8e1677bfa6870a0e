/*
 * Gives every board colour a fixed number and a text name, so code can work with the enumerator
 * while stored data holds the text. The EnumNames overload lists the pairs, and a store item's
 * colours reach a style by parsing their key text into an enumerator. Retired names are kept apart
 * as plain strings with no enumerator behind them. A new colour therefore has to be added in two
 * places, the enum and the table.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::GameUi {

// The colours of a board style. The values are stored in style files and
// store items by name, and their numbers are fixed (3, 5, 9 and 11 are unused).
enum class BoardStyleColorKey : std::int32_t {
    DefaultBackgroundColor = 0,
    // When both digit and generation colours apply to a cell, the digit colour is written under
    // this key first and the generation colour replaces it.
    DefaultTextColor = 1,
    SelectedBackgroundColor = 2,
    // The numbers are written out because of the gaps: without the explicit 4 this key would
    // become 3, one more than the key before it, and later unnumbered keys would shift too.
    DraggingBackgroundColor = 4,
    ClosedBackgroundColor = 6,
    ClosedTextColor = 7,
    ClosedDraggingBackgroundColor = 8,
    HighlightedViaHintBackgroundColor = 10,
    HiddenBackgroundColor = 12,
    HiddenTextColor = 13,
    ScanningBackgroundColor = 14,
    AppearingBackgroundColor = 15,
    DestroyingFirstPhaseBackgroundColor = 16,
    DestroyingSecondPhaseBackgroundColor = 17,
    NewAddAnimationScanColor = 18,
    GridColor = 19,
    ClosedByHammerBackgroundAnimationColor = 20,
    BordersColor = 21,
    DirectionHighlightBackgroundColor = 22,
    DirectionHighlightTextColor = 23,
    SelectTransitionColor = 24,
    PreviewGrey = 25,
    AppearingToPreviewStartColor = 26,
    ClosedTextColorWithPreviewActive = 27,
    PreviewBlue = 28,
    PreviewTextColor = 29,
    DraggingMatchableBackgroundColor = 30,
    DraggingSelectMatchableBackgroundColor = 31,
    RemoveNumberBonusStartColor = 32,
    RemoveNumberBonusEndColor = 33,
};

// The unnamed argument only selects this overload by its type; its value is not read, so any key
// gives the same full table.
constexpr auto EnumNames(BoardStyleColorKey) {
    using K = BoardStyleColorKey;
    // The array takes its length from this list, so a key forgotten here still compiles but has no
    // name in the table. Changing a text cuts the link to data already stored under the old one.
    return std::to_array<Base::EnumName<K>>({
        {K::DefaultBackgroundColor, "DefaultBackgroundColor"},
        {K::DefaultTextColor, "DefaultTextColor"},
        {K::SelectedBackgroundColor, "SelectedBackgroundColor"},
        {K::DraggingBackgroundColor, "DraggingBackgroundColor"},
        {K::ClosedBackgroundColor, "ClosedBackgroundColor"},
        {K::ClosedTextColor, "ClosedTextColor"},
        {K::ClosedDraggingBackgroundColor, "ClosedDraggingBackgroundColor"},
        {K::HighlightedViaHintBackgroundColor, "HighlightedViaHintBackgroundColor"},
        {K::HiddenBackgroundColor, "HiddenBackgroundColor"},
        {K::HiddenTextColor, "HiddenTextColor"},
        {K::ScanningBackgroundColor, "ScanningBackgroundColor"},
        {K::AppearingBackgroundColor, "AppearingBackgroundColor"},
        {K::DestroyingFirstPhaseBackgroundColor, "DestroyingFirstPhaseBackgroundColor"},
        {K::DestroyingSecondPhaseBackgroundColor, "DestroyingSecondPhaseBackgroundColor"},
        {K::NewAddAnimationScanColor, "NewAddAnimationScanColor"},
        {K::GridColor, "GridColor"},
        {K::ClosedByHammerBackgroundAnimationColor, "ClosedByHammerBackgroundAnimationColor"},
        {K::BordersColor, "BordersColor"},
        {K::DirectionHighlightBackgroundColor, "DirectionHighlightBackgroundColor"},
        {K::DirectionHighlightTextColor, "DirectionHighlightTextColor"},
        {K::SelectTransitionColor, "SelectTransitionColor"},
        {K::PreviewGrey, "PreviewGrey"},
        {K::AppearingToPreviewStartColor, "AppearingToPreviewStartColor"},
        {K::ClosedTextColorWithPreviewActive, "ClosedTextColorWithPreviewActive"},
        {K::PreviewBlue, "PreviewBlue"},
        {K::PreviewTextColor, "PreviewTextColor"},
        {K::DraggingMatchableBackgroundColor, "DraggingMatchableBackgroundColor"},
        {K::DraggingSelectMatchableBackgroundColor, "DraggingSelectMatchableBackgroundColor"},
        {K::RemoveNumberBonusStartColor, "RemoveNumberBonusStartColor"},
        {K::RemoveNumberBonusEndColor, "RemoveNumberBonusEndColor"},
    });
}

// Names of keys that no longer exist; the store's configuration check still
// accepts them.
namespace RemovedBoardStyleColorKey {
// A plain string rather than an enumerator, so no code can ask a style for this colour.
inline constexpr std::string_view SelectedTextColor = "SelectedTextColor";
inline constexpr std::string_view DraggingTextColor = "DraggingTextColor";
inline constexpr std::string_view ClosedDraggingTextColor = "ClosedDraggingTextColor";
inline constexpr std::string_view HighlightedViaHintTextColor = "HighlightedViaHintTextColor";
// The length is fixed by hand: a fifth name fails to compile until it is raised, while taking a
// name out without lowering it leaves an empty view at the end.
inline constexpr std::array<std::string_view, 4> All = {SelectedTextColor, DraggingTextColor,
                                                        ClosedDraggingTextColor, HighlightedViaHintTextColor};
} // namespace RemovedBoardStyleColorKey

} // namespace Corvane::Tallyrun::GameUi
