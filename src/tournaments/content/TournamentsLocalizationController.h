#pragma once

#include <memory>

namespace Corvane::Localization {
class LocalizationControllerBase;
struct LocalizationFiles;
} // namespace Corvane::Localization

namespace Corvane::Tallyrun::Tournaments {

// The current bundle's texts as one provider of the game's localisation
// (type and name "Tournaments"), so screens read them by key. Without a
// localisation both calls do nothing.
class TournamentsLocalizationController {
public:
    static constexpr const char* ProviderType = "Tournaments";

    explicit TournamentsLocalizationController(
        std::shared_ptr<Localization::LocalizationControllerBase> localization)
        : _localization(std::move(localization)) {}

    // Refused (false) for files without a language file.
    bool AddProvider(std::shared_ptr<Localization::LocalizationFiles> files);
    bool TryRemoveProvider();

private:
    std::shared_ptr<Localization::LocalizationControllerBase> _localization;
};

} // namespace Corvane::Tallyrun::Tournaments
