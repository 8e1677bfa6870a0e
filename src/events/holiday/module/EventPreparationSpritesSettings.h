#pragma once

#include "events/holiday/module/IPreparationEventValidation.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

// An item's picture: the item id and a picture name of the package.
struct EventPreparationSpriteSettings {
    std::uint32_t id = 0;
    std::string sprite; // empty: none

    std::optional<std::string> IsDataValid() const;
};

// One sprites table of the package (one per sprites group).
struct EventPreparationSpritesSettings final : IPreparationEventValidation {
    std::optional<std::vector<std::optional<EventPreparationSpriteSettings>>> sprites;

    std::optional<std::string> IsDataValid() const override;
    // Every id has a sprite (positions in `ids` reported), then the table's
    // entry checks; an empty list is valid at once.
    std::optional<std::string> IsDataValid(std::span<const std::uint32_t> ids) const;

    // The first entry's picture, or none.
    const std::string* GetSprite(std::uint32_t id) const;
    // GetSprite of every id, in order, nones included.
    std::vector<const std::string*> GetSprites(std::span<const std::uint32_t> ids) const;
};

// A named group of item pictures; its name is also its sprites table's.
struct EventPreparationSpritesGroupSettings {
    std::string name;
    std::optional<std::vector<std::uint32_t>> spritesIds;

    bool Contains(std::uint32_t spriteId) const;
    std::optional<std::string> IsDataValid() const;
};

// Which group, and so which sprites table, holds each item's picture.
struct EventPreparationSpritesGroupsSettings final : IPreparationEventValidation {
    std::optional<std::vector<std::optional<EventPreparationSpritesGroupSettings>>> spritesGroups =
        std::vector<std::optional<EventPreparationSpritesGroupSettings>>{};

    std::optional<std::string> IsDataValid() const override;
    // Every id has a group (the ids themselves reported).
    std::optional<std::string> IsDataValid(std::span<const std::uint32_t> ids) const;

    // The first group holding the id, or none.
    const std::string* GetGroupName(std::uint32_t spriteId) const;
    // The distinct group names in first-seen order; none as soon as one id
    // has no group (or an empty name).
    std::optional<std::vector<std::string>> GetGroupsNames(std::span<const std::uint32_t> spriteIds) const;
};

} // namespace Corvane::Tallyrun::Events::Preparation
