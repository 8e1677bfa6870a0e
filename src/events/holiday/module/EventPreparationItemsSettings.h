#pragma once

#include "events/holiday/module/IPreparationEventValidation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The decoration items and lightings of a holiday field, as the field
// settings of an event's Resources package give them. One id space holds
// items and lightings; a sprite's id is the id of the item that shows it.
// A missing array and a null entry are kept as such, for the checks.
namespace Corvane::Tallyrun::Events::Preparation {

enum class AnimationType : std::int32_t { Object = 0, Lighting = 1 };
enum class SizeType : std::int32_t { Original = 0, FullField = 1, FullFieldLandscape = 2, FullScreen = 3 };
enum class LightingOverlayType : std::int32_t { Multiply = 0, Overlay = 1 };

struct FieldVector2 {
    float x = 0;
    float y = 0;
};

struct FieldColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

struct EventPreparationItemSettings {
    std::uint32_t id = 0;
    FieldColor color;
    FieldVector2 position;         // background pixels
    FieldVector2 originalSize;     // background pixels; zero: the picture's own size
    std::int32_t sortingIndex = 0; // drawing order, and which lightings cover it
    AnimationType animationType = AnimationType::Object;
    SizeType sizeType = SizeType::Original;

    // Only the position is checked.
    std::optional<std::string> IsDataValid() const;
};

struct EventPreparationLightingSettings {
    std::uint32_t id = 0;
    LightingOverlayType type = LightingOverlayType::Multiply;
    FieldColor color{0, 0, 0, 0};
    std::int32_t sortingIndex = 0; // covers the items of a lower index
};

using ItemsList = std::vector<std::optional<EventPreparationItemSettings>>;
using LightingList = std::vector<std::optional<EventPreparationLightingSettings>>;

struct EventPreparationItemsSettings final : IPreparationEventValidation {
    std::optional<ItemsList> items;
    std::optional<LightingList> lighting;

    // A missing or empty item array is reported alone; then each item, its
    // twins among the later items and among the lightings, then the
    // lightings' twins.
    std::optional<std::string> IsDataValid() const override;
    // Ids this object shares with `other` (null entries skipped).
    std::optional<std::string> IsDataValid(const EventPreparationItemsSettings& other) const;
};

} // namespace Corvane::Tallyrun::Events::Preparation
