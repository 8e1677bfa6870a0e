/*
 * Loads the theme catalog and starts a manager over it; when loading fails it reports the error
 * and returns null, which callers must expect.
 */
#include "l10n/themes/install/ThemesInstall.h"

#include "l10n/themes/ThemeManager.h"
#include "platform/api/StartupReport.h"

namespace Corvane::Localization {

std::shared_ptr<ThemeManager> Install(const ThemesInstallDeps& deps) {
    const std::filesystem::path file = deps.Assets / "settings" / "themes" / "catalog.json";
    auto catalog = ThemeAssets::LoadCatalog(deps.Assets, file, deps.Makers);
    if (!catalog) {
        Platform::ReportStartupFailure(
            deps.Errors.get(), Platform::ExceptionReason::no_file, file.filename().string(),
            "cannot read the themes " + file.string() + ": " + catalog.Error().message);
        return nullptr;
    }
    auto manager = std::make_shared<ThemeManager>();
    // The catalog is moved out of the result, so it must not be read after this line.
    manager->Init(deps.Text, std::make_shared<const ThemesCatalog>(std::move(catalog).Value()));
    return manager;
}

} // namespace Corvane::Localization
