/*
 * Checks a catalogue from the outside in and stops at the first broken rule, whose message travels
 * back up unchanged. The category keys are compared across the whole catalogue before the contents
 * of a category are looked at. Nothing is modified, and an empty optional means that every rule
 * held.
 */
#include "economy/ui/store/StoreConfigValidator.h"

#include "base/Format.h"
#include "engine/ColorUtility.h"
#include "game_ui/board/style/BoardStyleColorKey.h"

#include <algorithm>
#include <set>

namespace Corvane::Tallyrun::Economy::StoreConfigValidator {

namespace {

// An unset list and an empty one fail alike. Each style value needs a known colour key and then a
// colour that parses, so a bad key is reported ahead of a bad colour in the same value.
std::optional<std::string> ValidateItem(std::string_view category, const StoreConfig::Item& item) {
    if (!item.StyleValues || item.StyleValues->empty()) {
        return "Item " + item.ID + " style values are empty";
    }
    for (const StoreConfig::StyleValue& value : *item.StyleValues) {
        if (!Base::ParseEnum<GameUi::BoardStyleColorKey>(value.Key)) {
            return Base::Format("[{0}.{1}] {2} parse failed ({3})", category, item.ID, "BoardStyleColorKey",
                                value.Key);
        }
        if (!Engine::ColorUtility::TryParseHtmlString(value.Value)) {
            return Base::Format("[{0}.{1}] Color parse failed ({2})", category, item.ID, value.Value);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ValidateCategory(const StoreConfig::Category& category) {
    const std::string_view name = Base::NameOf(category.Key, "Unknown");
    if (category.Items.empty()) {
        return Base::Format("Category {0} items are empty", name);
    }
    // Either mark is enough: the default locale or a price of 0. Such an item gives the category
    // something to fall back to when the player has no usable selection.
    const bool hasDefault = std::ranges::any_of(category.Items, [](const StoreConfig::Item& item) {
        return item.Locale == StoreConfig::DefaultItemLocale || item.Price == 0;
    });
    if (!hasDefault) {
        return Base::Format("Category {0} has no default item", name);
    }
    std::set<std::string> ids;
    for (const StoreConfig::Item& item : category.Items) {
        if (!ids.insert(item.ID).second) {
            return Base::Format("Category {0} items' ids are not unique", name);
        }
    }
    // Tested after uniqueness, so one empty ID is reported here, while two of them are already
    // reported as not unique.
    if (ids.contains("")) {
        return Base::Format("Category {0} item has an empty ID", name);
    }
    for (const StoreConfig::Item& item : category.Items) {
        if (auto message = ValidateItem(name, item)) {
            return message;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ValidateConfig(const StoreConfig::Config* config) {
    if (!config) {
        return "Config is null";
    }
    if (config->Categories.empty()) {
        return "Categories are empty";
    }
    // Keys must be unique because selections are stored by category key, and two categories with
    // one key would share a selection.
    std::set<StoreConfig::CategoryKey> keys;
    for (const StoreConfig::Category& category : config->Categories) {
        if (!keys.insert(category.Key).second) {
            return "Categories contain non-unique keys";
        }
    }
    for (const StoreConfig::Category& category : config->Categories) {
        if (auto message = ValidateCategory(category)) {
            return message;
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Economy::StoreConfigValidator
