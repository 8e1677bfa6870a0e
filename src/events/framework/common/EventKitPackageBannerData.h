#pragma once

#include <string>

namespace Corvane::Tallyrun::Events::Core {

// A banner bundle's data asset as most modules name it: the banner view for
// phones and tablets, the banner's texts and its themes, each a path in the
// same bundle.
struct EventKitPackageBannerData {
    std::string BannerPhonePath;
    std::string BannerTabletPath; // may be empty: tablets then use the phone banner
    std::string LocalizationsPath;
    std::string ThemesPath;

    // The tablet's view on a tablet when it has one, else the phone's.
    const std::string& GetBannerPath(bool isTablet) const {
        return isTablet && !BannerTabletPath.empty() ? BannerTabletPath : BannerPhonePath;
    }
};

} // namespace Corvane::Tallyrun::Events::Core
