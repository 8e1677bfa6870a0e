#pragma once

namespace Corvane::Platform {

// Which banner variants the main menu's strip uses.
class IBannerTypeProvider {
public:
    virtual ~IBannerTypeProvider() = default;
    // The small variants instead of the regular ones.
    virtual bool UseCustomBanners() const = 0;
    // The variant differs from the one the last run used.
    virtual bool BannerTypeHasChanged() const { return false; }
};

} // namespace Corvane::Platform
