#pragma once

#include "events/holiday/module/IPreparationEventValidation.h"

#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

// The Banner package's index: the banner view and its own text, theme and
// sound sets, by name.
struct EventPreparationBannerData final : IPreparationEventValidation {
    std::string BannerPhonePath;
    std::string BannerTabletPath; // optional
    std::string LocalizationTextFilesPath;
    std::string ThemesProviderPath;
    std::string SoundEngineSettingsPath;

    std::optional<std::string> IsDataValid() const override;
    // The tablet banner on a tablet when the package has one.
    const std::string& GetBanner(bool isTablet) const {
        return isTablet && !BannerTabletPath.empty() ? BannerTabletPath : BannerPhonePath;
    }
};

} // namespace Corvane::Tallyrun::Events::Preparation
