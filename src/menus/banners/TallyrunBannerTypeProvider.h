#pragma once

#include "platform/api/IBannerTypeProvider.h"

namespace Corvane::Tallyrun::UI::Banners {

// The game never uses the small banner variants.
class TallyrunBannerTypeProvider final : public Platform::IBannerTypeProvider {
public:
    bool UseCustomBanners() const override { return false; }
};

} // namespace Corvane::Tallyrun::UI::Banners
