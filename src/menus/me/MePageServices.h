#pragma once

#include "menus/windows/AboutContent.h"
#include "session/api/l10n/NoLocalization.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Localization {
class IPlaybackMuteReasons;
}
namespace Corvane::Platform {
class IGameAnalyticsSender;
}

namespace Corvane::Tallyrun::ModulesImplementation {

// What the Me screen's settings and about pages read and change: the user
// profile's three switches, the sound engine's mute reasons, haptics and
// the analytics. Handed to the pages as their content settings. Any member
// may be empty: a missing getter reads false, a missing setter or service
// is left out.
struct MePageServices {
    std::function<bool()> IsSound;
    std::function<bool()> IsVibration;
    std::function<bool()> IsAutoLock;
    std::function<void(bool)> SetSound;
    std::function<void(bool)> SetVibration;
    std::function<void(bool)> SetAutoLock;
    std::shared_ptr<Localization::IPlaybackMuteReasons> MuteReasons;
    // Whether sounds are muted now, by any reason.
    std::function<bool()> IsSoundMuted;
    std::function<bool()> IsHapticSupported;
    std::function<void(bool)> SetHapticEnabled;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    // The game's version text and links, shown on the about page.
    std::string Version;
    Menus::AboutLinks Links;
    std::function<void()> PlayClickSound;
    // The about page's version line; by default it reads the bare number.
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();
};

} // namespace Corvane::Tallyrun::ModulesImplementation
