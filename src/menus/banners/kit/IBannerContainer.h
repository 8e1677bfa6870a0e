#pragma once

#include "engine/Vector2.h"

#include <cstdint>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::BannerScrolling {

// One slot of the strip. Its rectangle is also its identity in the strip.
class IBannerContainer {
public:
    virtual ~IBannerContainer() = default;
    virtual Engine::RectTransform* RectTransform() const = 0;
    virtual std::uint32_t OrderPriority() const = 0;
    virtual std::uint32_t FocusPriority() const = 0;
    virtual std::int32_t Hash() const = 0;
    virtual void InitHide() = 0;
    // Width and height of the slot.
    virtual void ApplySize(Engine::Vector2 size) = 0;
    // Whether the slot lies wholly inside the visible area.
    virtual void SetFocused(bool isFocused) = 0;
};

} // namespace Corvane::BannerScrolling
