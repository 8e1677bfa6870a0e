/*
 * Turns a store item into colour overrides on a decorator. The factory picks the writer by item
 * type, and Decorate adds to or replaces what the target already holds without clearing it.
 */
#include "game_ui/board/style/IBoardStyleOverride.h"

#include "engine/ColorUtility.h"
#include "game_ui/board/style/BoardStyleOverrideDecorator.h"

namespace Corvane::Tallyrun::GameUi {

const std::shared_ptr<const NullStyleOverride>& NullStyleOverride::Instance() {
    // One shared instance is enough because it has no state; the language makes this first
    // initialisation thread-safe.
    static const auto instance = std::make_shared<const NullStyleOverride>();
    return instance;
}

void BoardStyleOverrideStoreColor::Decorate(BoardStyleOverrideDecorator& target) const {
    if (!Item.StyleValues) {
        return;
    }
    for (const Economy::StoreConfig::StyleValue& value : *Item.StyleValues) {
        const auto key = Base::ParseEnum<BoardStyleColorKey>(value.Key);
        if (!key) {
            continue;
        }
        if (value.IsDefault) {
            // Writes the innermost colour instead of erasing the entry, since erasing would let an
            // override from a decorator further in show through.
            target.Override[*key] = target.GetDefaultColor(*key);
            continue;
        }
        if (const auto color = Engine::ColorUtility::TryParseHtmlString(value.Value)) {
            // If a key occurs twice, the later usable value wins; an unparsable colour leaves the
            // earlier one in place.
            target.Override[*key] = *color;
        }
    }
}

std::shared_ptr<const IBoardStyleOverride>
BoardStyleOverrideFactory::Create(const Economy::StoreConfig::Item& item) {
    if (item.Type == Economy::StoreConfig::ItemType::ColorOverride) {
        return std::make_shared<const BoardStyleOverrideStoreColor>(item);
    }
    return NullStyleOverride::Instance();
}

} // namespace Corvane::Tallyrun::GameUi
