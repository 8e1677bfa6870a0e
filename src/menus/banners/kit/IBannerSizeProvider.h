#pragma once

#include "engine/Vector2.h"

namespace Corvane::BannerScrolling {

class IBannerSizeProvider {
public:
    virtual ~IBannerSizeProvider() = default;
    // Width and height of one slot.
    virtual Engine::Vector2 GetBannerSize() = 0;
};

} // namespace Corvane::BannerScrolling
