#pragma once

#include "l10n/CultureNumberFormatter.h"
#include "l10n/LanguageDetector.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/LocalizationListener.h"
#include "l10n/TextFontFile.h"
#include "l10n/TextFontsController.h"
#include "net/api/IResourcesProvider.h"
#include "session/api/platform/IVaneUtils.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// The shipped localisation assets, read by name from the assets folder:
//   settings/LocalizationTextComponentFiles.json  the program's language files
//   l10n.cvr                                      their compiled texts (built)
//   settings/CultureInfoConfig.json               number separators per language
//   settings/TextFontsControllerSettings.json     font files per language
// A settings file that is missing is reported as a handled exception and
// read as empty, so the game still starts (texts show empty). One that is
// there but unusable (a folder, not JSON) is also logged by name; when that
// is the language list or l10n.cvr, every text shows its key.
namespace Corvane::Localization::LocalizationAssets {

// Entries over compiled files in l10n.cvr, read from the package on first use.
std::shared_ptr<LocalizationFiles> LoadComponentFiles(const std::filesystem::path& assets);
// JSON language files listed by `settingsFile` ({"UseHindu", "FilesList":
// [{"LanguageCode", "File", "IsArabic", "IsDefault", "Languages"}]}), each
// "File" a name inside `folder`.
std::shared_ptr<LocalizationFiles> LoadTextFiles(const std::filesystem::path& settingsFile,
                                                 const std::filesystem::path& folder);
// The same list from its JSON, each "File" read by `read` when the file is
// first parsed (none: the file is unreadable).
using TextFileReader = std::function<std::optional<std::string>(const std::string& name)>;
std::shared_ptr<LocalizationFiles> TextFilesFromJson(const nlohmann::json& settings,
                                                     const TextFileReader& read);
std::shared_ptr<CultureInfoConfig> LoadCultureInfoConfig(const std::filesystem::path& assets);
// Shipped font files are named inside the assets folder; their fonts are the
// system's font files by name (DefaultFonts).
std::shared_ptr<TextFontsControllerSettings> LoadFontsSettings(const std::filesystem::path& assets);

// The localisation services in their start-up order.
struct Services {
    std::shared_ptr<LocalizationController> Controller;
    std::shared_ptr<LocalizationListener> Listener;
    std::shared_ptr<TextFontsController> Fonts;
};

// Makes the checker and the provider, the controller over it, initialises
// both (the controller becomes the static instance and announces the
// language), then the listener and the fonts controller (the static fonts
// instance).
Services Start(const std::filesystem::path& assets, std::shared_ptr<ILanguageDetector> detector,
               std::shared_ptr<Net::IResourcesProvider> resourcesProvider);
// The same, with the fonts' content service made from the listener once it
// exists (the service's requests carry the language in use).
Services Start(const std::filesystem::path& assets, std::shared_ptr<ILanguageDetector> detector,
               const std::function<std::shared_ptr<Net::IResourcesProvider>(
                   const std::shared_ptr<LocalizationListener>&)>& makeResourcesProvider);

} // namespace Corvane::Localization::LocalizationAssets
