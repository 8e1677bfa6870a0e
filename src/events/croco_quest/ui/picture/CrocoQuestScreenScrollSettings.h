#pragma once

#include "base/Result.h"
#include "events/croco_quest/ui/picture/CrocoQuestPictureLayout.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The race picture's settings from an event's screen settings asset (its
// "ScrollSettings" object): the chain's layout, the markers' palette, the
// formation's line patterns, the least falls a step shows and the sprite
// sequences' frame rate. Downloaded data: the values that would break a
// division or an index are checked before a screen uses them.
namespace Corvane::Tallyrun::Events::CrocoQuest {

struct CrocoQuestScreenScrollSettings {
    CrocoQuestCrocodilesSettings Crocodiles;
    // "#RRGGBB" or "#RRGGBBAA"; the markers take their colours in turn.
    std::vector<std::string> Palette{"#2E7DFF", "#FF8A3D", "#3DBB6B", "#B45BE0"};
    // Empty: the picture's own formation.
    std::vector<CrocoQuestPictureLayout::LinePattern> Lines;
    std::uint32_t MinimalFailedCountPerMove = 3;
    float FrameRate = 30;
};

enum class CrocoQuestScreenSettingsFailure { ParseError, InvalidValue };

namespace CrocoQuestScreenScrollSettingsAsset {

// The asset's settings; one without "ScrollSettings" (or without some of
// its fields) keeps the defaults. Text that is not a JSON object is a
// ParseError; a value of the wrong kind or out of its limits (an empty
// palette or a colour that is not one, XPositions below 2, a line with no
// position for a marker it holds, MinimalFailedCountPerMove above 26, a
// frame rate not above 0) an InvalidValue naming it.
Base::Result<CrocoQuestScreenScrollSettings, CrocoQuestScreenSettingsFailure>
Read(std::span<const std::uint8_t> asset);

// The first limit the settings break, as Read names it; empty when none.
std::string Breach(const CrocoQuestScreenScrollSettings& settings);

} // namespace CrocoQuestScreenScrollSettingsAsset

} // namespace Corvane::Tallyrun::Events::CrocoQuest
