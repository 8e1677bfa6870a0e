#pragma once

namespace Corvane::Platform {

// Which banner variants the main menu's strip uses.
class IBannerTypeProvider {
public:
    virtual ~IBannerTypeProvider() = default;
    // The small variants instead of the regular ones.
    virtual bool UseCustomBanners() const = 0;
};

} // namespace Corvane::Platform
