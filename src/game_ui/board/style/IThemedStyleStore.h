#pragma once

#include <memory>

namespace Corvane::Tallyrun::GameUi {

class IBoardStyle;

// What the board's styles need of the theme store.
class IThemedStyleStore {
public:
    virtual ~IThemedStyleStore() = default;

    virtual bool IsStoreEnabled() const = 0;
    // Writes the player's selected store colours over `defaultStyle` (into it
    // when it is an override decorator, else into a new decorator around it)
    // and returns the result; `defaultStyle` itself while the store's
    // configuration is not loaded.
    virtual std::shared_ptr<IBoardStyle> CreateThemedStyle(std::shared_ptr<IBoardStyle> defaultStyle) = 0;
};

// The store before its configuration exists: disabled, styles unchanged.
class UnconfiguredThemedStyleStore final : public IThemedStyleStore {
public:
    bool IsStoreEnabled() const override { return false; }
    std::shared_ptr<IBoardStyle> CreateThemedStyle(std::shared_ptr<IBoardStyle> defaultStyle) override {
        return defaultStyle;
    }
};

} // namespace Corvane::Tallyrun::GameUi
