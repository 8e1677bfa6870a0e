#pragma once

#include "base/Subscription.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerPackages;
}
namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::SaveFailureToast {

inline constexpr std::string_view PackageDamagedTitleKey = "event_package_damaged_title";
inline constexpr std::string_view PackageDamagedDescriptionKey = "event_package_damaged_description";
// The card's icon: what was dropped comes down again once online.
inline constexpr std::string_view PackageDamagedIcon = "toast/download";

// Tells the player once a run that a damaged event package was dropped and
// the event comes back when the game is online, on a toast overlay of its
// own. A drop before construction is told at once, a later one when it
// happens; nothing is told while `texts` answers null. `packages` outlives
// this object.
class DamagedPackageNotice {
public:
    DamagedPackageNotice(Events::Core::SubControllerPackages& packages, std::filesystem::path assets,
                         std::function<const Localization::ILocalizationController*()> texts);
    DamagedPackageNotice(const DamagedPackageNotice&) = delete;
    DamagedPackageNotice& operator=(const DamagedPackageNotice&) = delete;

private:
    void Tell();

    Events::Core::SubControllerPackages& _packages;
    std::filesystem::path _assets;
    std::function<const Localization::ILocalizationController*()> _texts;
    // Made at the first notice.
    std::function<void(std::string title, std::string description)> _show;
    Base::Subscription _dropped;
};

} // namespace Corvane::Tallyrun::SaveFailureToast
