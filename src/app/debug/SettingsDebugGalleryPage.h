#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun {

// The gallery's "debug" page: the settings debug page over the real
// controller, whose every operation prints a line ("debug ShowPairs 1"),
// the game's reminders of `assets`, a scheduler that prints what it would
// post, a daily challenge that answers two sample reminders, and the
// adverts module with no fill. Keep the answer while the page shows.
std::shared_ptr<void>
BuildSettingsDebugGalleryPage(std::shared_ptr<Localization::ILocalizationController> localization,
                              const std::filesystem::path& assets,
                              std::function<void(const std::string&)> report);

} // namespace Corvane::Tallyrun
