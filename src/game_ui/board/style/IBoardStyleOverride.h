#pragma once

#include "economy/api/StoreConfig.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

class BoardStyleOverrideDecorator;

// A change written into a decorator's overrides.
class IBoardStyleOverride {
public:
    virtual ~IBoardStyleOverride() = default;
    virtual void Decorate(BoardStyleOverrideDecorator& target) const = 0;
};

// Changes nothing.
class NullStyleOverride final : public IBoardStyleOverride {
public:
    static const std::shared_ptr<const NullStyleOverride>& Instance();
    void Decorate(BoardStyleOverrideDecorator&) const override {}
};

// The colours of a theme-store item. Values whose key names no colour key
// (retired names included) or whose colour is no HTML colour text are
// skipped; a value marked IsDefault restores the base style's own colour.
class BoardStyleOverrideStoreColor final : public IBoardStyleOverride {
public:
    explicit BoardStyleOverrideStoreColor(Economy::StoreConfig::Item item) : Item(std::move(item)) {}
    void Decorate(BoardStyleOverrideDecorator& target) const override;

    const Economy::StoreConfig::Item Item;
};

namespace BoardStyleOverrideFactory {
// The colour writer for a ColorOverride item, the null override for any other.
std::shared_ptr<const IBoardStyleOverride> Create(const Economy::StoreConfig::Item& item);
} // namespace BoardStyleOverrideFactory

} // namespace Corvane::Tallyrun::GameUi
