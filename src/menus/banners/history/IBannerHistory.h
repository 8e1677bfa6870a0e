#pragma once

#include "core/di/Bindable.h"

#include <cstdint>

namespace Corvane::Tallyrun::UI::Banners {

// Which banners the player has seen, by hash. Hash 0 is an anonymous banner:
// it always counts as seen and is never recorded.
class IBannerHistory : public virtual Core::Bindable {
public:
    virtual bool WasShown(std::int32_t hash) const = 0;
    virtual void SetShown(std::int32_t hash) = 0;
};

} // namespace Corvane::Tallyrun::UI::Banners
