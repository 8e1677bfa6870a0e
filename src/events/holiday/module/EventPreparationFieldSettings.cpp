/*
 * Checks an event's field, tablet and sprite settings, and looks up pictures and group names by
 * item id. The checks gather short error tokens through Add into one optional string; an outer
 * check may put its own index before the text an inner one returned, which shows where the trouble
 * sits. A result without a value means valid. Lookups scan from the front and take the first
 * match, so a repeated id or group name would hide the later entry, and the checks report such
 * repeats. The settings themselves are not changed.
 */
#include "events/holiday/module/EventPreparationFieldSettings.h"

#include "base/Format.h"
#include "events/holiday/module/EventPreparationSpritesSettings.h"
#include "events/shared/StringBuilderHelper.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using Shared::StringBuilderHelper::CreateAndAppend;
using Shared::StringBuilderHelper::Finish;
using Tokens = std::optional<std::string>;

// Every token of these checks is written without its comma.
void Add(Tokens& tokens, const std::string& token) {
    CreateAndAppend(tokens, token + ",");
}

// Compares entry i with the later ones only, so a pair is reported once, under its lower index:
// equal entries at 0, 1 and 2 give 0/1 and 0/2 from the first call and 1/2 from the next. Entry i
// is dereferenced without a test and must not be null; later null entries are skipped.
template <class Entries, class Same>
void AddTwins(Tokens& tokens, const Entries& entries, std::size_t i, const std::string& pattern, Same same) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
        if (entries[j] && same(*entries[i], *entries[j])) {
            Add(tokens, Base::Format(pattern, i, j));
        }
    }
}

} // namespace

// The axes are tested separately, so one item can yield two tokens; zero is allowed.
std::optional<std::string> EventPreparationItemSettings::IsDataValid() const {
    Tokens tokens;
    if (position.x < 0) {
        Add(tokens, "pos_x_negative");
    }
    if (position.y < 0) {
        Add(tokens, "pos_y_negative");
    }
    return Finish(std::move(tokens));
}

std::optional<std::string> EventPreparationItemsSettings::IsDataValid() const {
    if (!items) {
        return "items_null";
    }
    if (items->empty()) {
        return "items_empty";
    }
    Tokens tokens;
    const auto sameId = [](const auto& a, const auto& b) { return a.id == b.id; };
    for (std::size_t i = 0; i < items->size(); ++i) {
        const auto& item = (*items)[i];
        if (!item) {
            Add(tokens, Base::Format("item_{0}_null", i));
            continue;
        }
        // An item with a bad position gets no twin or lighting checks of its own, yet an earlier
        // item can still name it as a twin. The inner text goes in whole behind one prefix, so two
        // negative axes at index 2 share a single item_2_.
        if (auto error = item->IsDataValid()) {
            Add(tokens, Base::Format("item_{0}_{1}", i, *error));
            continue;
        }
        AddTwins(tokens, *items, i, "item_{0}_same_{1}_id", sameId);
        if (!lighting) {
            continue;
        }
        // Items and lightings share one id space, so an equal id is a clash. A lighting covers the
        // items of a lower sorting index, so a tie is reported too: with both at 5 the lighting
        // would not count as above the item.
        for (std::size_t j = 0; j < lighting->size(); ++j) {
            const auto& light = (*lighting)[j];
            if (!light) {
                continue;
            }
            if (light->id == item->id) {
                Add(tokens, Base::Format("item_{0}_same_lighting_{1}_id", i, j));
            }
            if (light->sortingIndex == item->sortingIndex) {
                Add(tokens, Base::Format("item_{0}_same_lighting_{1}_sort", i, j));
            }
        }
    }
    // Lightings are optional: a missing or empty list adds no token. Null ones were passed over in
    // the item loop and are reported here, once each however many items there are.
    if (lighting) {
        for (std::size_t j = 0; j < lighting->size(); ++j) {
            if (!(*lighting)[j]) {
                Add(tokens, Base::Format("lighting_{0}_null", j));
                continue;
            }
            AddTwins(tokens, *lighting, j, "lighting_{0}_same_{1}_id", sameId);
        }
    }
    return Finish(std::move(tokens));
}

// In each token the first index belongs to this object and the second to the other: own lighting 0
// and their item 2, both with id 7, give lighting_0_same_item_2_id. Repeats within one object are
// left to the check without arguments.
std::optional<std::string>
EventPreparationItemsSettings::IsDataValid(const EventPreparationItemsSettings& other) const {
    Tokens tokens;
    // Stand for a missing list on either side, which then adds no token. They must outlive the
    // references below, which may bind to them.
    const ItemsList noItems;
    const LightingList noLighting;
    const ItemsList& theirItems = other.items ? *other.items : noItems;
    const LightingList& theirLighting = other.lighting ? *other.lighting : noLighting;
    const auto against = [&](const auto& mine, const char* withItem, const char* withLighting) {
        for (std::size_t i = 0; i < mine.size(); ++i) {
            if (!mine[i]) {
                continue;
            }
            for (std::size_t j = 0; j < theirItems.size(); ++j) {
                if (theirItems[j] && theirItems[j]->id == mine[i]->id) {
                    Add(tokens, Base::Format(withItem, i, j));
                }
            }
            for (std::size_t j = 0; j < theirLighting.size(); ++j) {
                if (theirLighting[j] && theirLighting[j]->id == mine[i]->id) {
                    Add(tokens, Base::Format(withLighting, i, j));
                }
            }
        }
    };
    against(items ? *items : noItems, "item_{0}_same_{1}_id", "item_{0}_same_lighting_{1}_id");
    against(lighting ? *lighting : noLighting, "lighting_{0}_same_item_{1}_id", "lighting_{0}_same_{1}_id");
    return Finish(std::move(tokens));
}

// A field holds just one items object, so its error needs no index and is added as it comes. The
// landscape size is not checked.
std::optional<std::string> EventPreparationFieldSettings::IsDataValid() const {
    Tokens tokens;
    if (background.empty()) {
        Add(tokens, "background_null");
    }
    if (!items) {
        Add(tokens, "items_settings_null");
    } else if (auto error = items->IsDataValid()) {
        Add(tokens, *error);
    }
    return Finish(std::move(tokens));
}

std::optional<std::string> EventPreparationFieldTabletSettings::IsDataValid() const {
    Tokens tokens;
    if (leftSide.empty()) {
        Add(tokens, "sprite_left_null");
    }
    if (rightSide.empty()) {
        Add(tokens, "sprite_right_null");
    }
    return Finish(std::move(tokens));
}

std::optional<std::string> EventPreparationSpriteSettings::IsDataValid() const {
    return sprite.empty() ? std::optional<std::string>("sprite_null") : std::nullopt;
}

namespace {

// Gives an entry one kind of report: null, else its own error, else its later twins. A later entry
// without a picture can still be named as a twin, since only the ids are compared.
void AddSpriteEntries(Tokens& tokens,
                      const std::vector<std::optional<EventPreparationSpriteSettings>>& sprites) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i]) {
            Add(tokens, Base::Format("sprite_{0}_null", i));
        } else if (auto error = sprites[i]->IsDataValid()) {
            Add(tokens, Base::Format("sprite_{0}_{1}", i, *error));
        } else {
            AddTwins(tokens, sprites, i, "sprite_{0}_same_{1}_id",
                     [](const auto& a, const auto& b) { return a.id == b.id; });
        }
    }
}

} // namespace

std::optional<std::string> EventPreparationSpritesSettings::IsDataValid() const {
    Tokens tokens;
    if (!sprites) {
        Add(tokens, "sprites_null");
    } else if (sprites->empty()) {
        Add(tokens, "sprites_empty");
    } else {
        AddSpriteEntries(tokens, *sprites);
    }
    return Finish(std::move(tokens));
}

// An empty id list returns before the table is looked at, so even a missing table passes. With ids
// given, a missing table fails once for each id and adds no sprites_null. Ids 5 and 9 with no
// entry for 9 give sprite_id_1_no_found.
std::optional<std::string>
EventPreparationSpritesSettings::IsDataValid(std::span<const std::uint32_t> ids) const {
    if (ids.empty()) {
        return std::nullopt;
    }
    Tokens tokens;
    for (std::size_t p = 0; p < ids.size(); ++p) {
        // An entry with an empty picture name still counts as found, because GetSprite returns the
        // address of its string; AddSpriteEntries then reports the empty name.
        if (GetSprite(ids[p]) == nullptr) {
            Add(tokens, Base::Format("sprite_id_{0}_no_found", p));
        }
    }
    if (sprites) {
        AddSpriteEntries(tokens, *sprites);
    }
    return Finish(std::move(tokens));
}

// The pointer leads into this table, so it holds only while the table lives and its entries stay
// in place. Null means no entry; a pointer to an empty string means an entry without a picture.
const std::string* EventPreparationSpritesSettings::GetSprite(std::uint32_t id) const {
    if (!sprites) {
        return nullptr;
    }
    for (const auto& entry : *sprites) {
        if (entry && entry->id == id) {
            return &entry->sprite;
        }
    }
    return nullptr;
}

std::vector<const std::string*>
EventPreparationSpritesSettings::GetSprites(std::span<const std::uint32_t> ids) const {
    std::vector<const std::string*> found;
    found.reserve(ids.size());
    for (const std::uint32_t id : ids) {
        // Nulls are pushed too, which keeps result k paired with ids[k].
        found.push_back(GetSprite(id));
    }
    return found;
}

bool EventPreparationSpritesGroupSettings::Contains(std::uint32_t spriteId) const {
    return spritesIds && std::ranges::find(*spritesIds, spriteId) != spritesIds->end();
}

std::optional<std::string> EventPreparationSpritesGroupSettings::IsDataValid() const {
    Tokens tokens;
    if (name.empty()) {
        Add(tokens, "name_null");
    }
    if (!spritesIds || spritesIds->empty()) {
        Add(tokens, "sprites_ids_null");
    }
    return Finish(std::move(tokens));
}

std::optional<std::string> EventPreparationSpritesGroupsSettings::IsDataValid() const {
    if (!spritesGroups) {
        return "sprites_groups_null";
    }
    if (spritesGroups->empty()) {
        return "sprites_groups_empty";
    }
    Tokens tokens;
    const auto& groups = *spritesGroups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i]) {
            Add(tokens, Base::Format("sprites_group_{0}_null", i));
        } else if (auto error = groups[i]->IsDataValid()) {
            Add(tokens, Base::Format("sprites_group_{0}_{1}", i, *error));
        } else {
            // Names must differ because a group's name is also that of its sprites table. A sprite
            // id listed in two groups is not reported; GetGroupName settles it by taking the
            // first.
            AddTwins(tokens, groups, i, "sprites_group_{0}_same_name_{1}",
                     [](const auto& a, const auto& b) { return a.name == b.name; });
        }
    }
    return Finish(std::move(tokens));
}

// With no groups set, each id is reported; an empty id list adds nothing. Id 42 without a group
// gives sprites_groups_no_id_42.
std::optional<std::string>
EventPreparationSpritesGroupsSettings::IsDataValid(std::span<const std::uint32_t> ids) const {
    Tokens tokens;
    for (const std::uint32_t id : ids) {
        if (GetGroupName(id) == nullptr) {
            Add(tokens, Base::Format("sprites_groups_no_id_{0}", id));
        }
    }
    return Finish(std::move(tokens));
}

const std::string* EventPreparationSpritesGroupsSettings::GetGroupName(std::uint32_t spriteId) const {
    if (!spritesGroups) {
        return nullptr;
    }
    for (const auto& group : *spritesGroups) {
        if (group && group->Contains(spriteId)) {
            return &group->name;
        }
    }
    return nullptr;
}

// Ids 1, 2 and 3 in groups a, b and a give a, b. The result is complete or absent, not partial,
// and an empty id list gives an empty vector rather than none. The names are copies, so they do
// not depend on the groups staying alive.
std::optional<std::vector<std::string>>
EventPreparationSpritesGroupsSettings::GetGroupsNames(std::span<const std::uint32_t> spriteIds) const {
    std::vector<std::string> names;
    for (const std::uint32_t id : spriteIds) {
        const std::string* name = GetGroupName(id);
        // A group with an empty name satisfies the id check above, which only asks for a group,
        // but is refused here.
        if (name == nullptr || name->empty()) {
            return std::nullopt;
        }
        if (std::ranges::find(names, *name) == names.end()) {
            names.push_back(*name);
        }
    }
    return names;
}

} // namespace Corvane::Tallyrun::Events::Preparation
