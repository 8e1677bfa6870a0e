#pragma once

#include "l10n/CultureNumberFormatter.h"
#include "l10n/LanguageDetector.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/TextFontsController.h"
#include "net/api/IResourcesProvider.h"
#include "platform/rateus/RateUsFontsController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Platform {

class RateUsDataWrapper;

// Chooses, each time a rate-us window opens, between the module's own texts
// and fonts (the "rate_us_loc" package and the font bundles of the content
// service) and the project's. Until the module's texts arrive, after any
// failure, and for a language the module lacks or whose font is not yet
// here, the windows use the project's pair. Main thread only.
class RateUsLocalizationFacade {
public:
    static constexpr const char* TextsResource = "rate_us_loc";
    // The settings resource inside the "rate_us_loc" package: the language
    // files' list as the project's language-file settings write it.
    static constexpr const char* ConfigResource = "RateUsLocalizationConfig";

    struct Services {
        // Null: the content service is offline, nothing is asked or reported.
        std::shared_ptr<Net::IResourcesProvider> Resources;
        std::shared_ptr<Localization::ILanguageDetector> LanguageDetector;
        // The project's pair; null stands for the program's instances.
        std::shared_ptr<Localization::LocalizationControllerBase> ProjectController;
        std::shared_ptr<Localization::TextFontsControllerBase> ProjectFonts;
        std::shared_ptr<const Localization::CultureInfoConfig> CultureInfo;
        RateUsFontsSettings FontsSettings;
        RateUsFontsController::BundleLoader LoadFontBundle;
    };

    RateUsLocalizationFacade(Services services, std::shared_ptr<RateUsDataWrapper> data);
    ~RateUsLocalizationFacade();
    RateUsLocalizationFacade(const RateUsLocalizationFacade&) = delete;
    RateUsLocalizationFacade& operator=(const RateUsLocalizationFacade&) = delete;

    // Requests the module's texts (once).
    void Initialize();
    // Picks the pair for a window about to open.
    void SelectLocalizationController();
    // The player's language for the module, kept in the saved record; the
    // empty code (or Reset) falls back to the device languages.
    void SetPreferredLanguage(std::string_view code);
    void ResetPreferredLanguage() { SetPreferredLanguage({}); }

    // The project's pair until a choice picks the module's (null: the
    // program's instances).
    const std::shared_ptr<Localization::LocalizationControllerBase>& CurrentController() const {
        return _current;
    }
    const std::shared_ptr<Localization::TextFontsControllerBase>& CurrentFontsController() const {
        return _currentFonts;
    }
    bool IsModuleLocalizationInitialized() const { return _moduleController != nullptr; }
    // Null until the module's texts arrive.
    const std::shared_ptr<RateUsFontsController>& ModuleFontsController() const { return _moduleFonts; }
    const std::shared_ptr<Localization::LocalizationControllerBase>& ModuleController() const {
        return _moduleController;
    }

private:
    void OnTextsLoaded(const std::vector<std::uint8_t>& bytes);
    void OnTextsFailed();
    void InitializeModuleLocalization(std::shared_ptr<Localization::LocalizationFiles> files);
    void UseModuleLocalization();
    void UseProjectLocalization();
    void SelectModuleLanguage();
    bool HasLocalizationForCode(std::string_view code);

    Services _services;
    std::shared_ptr<RateUsDataWrapper> _data;
    std::shared_ptr<Localization::LocalizationControllerBase> _moduleController;
    std::shared_ptr<RateUsFontsController> _moduleFonts;
    std::shared_ptr<Localization::LocalizationControllerBase> _current;
    std::shared_ptr<Localization::TextFontsControllerBase> _currentFonts;
    std::optional<std::vector<std::string>> _moduleCodes;
    bool _requested = false;
    bool _moduleHasSuchLanguage = false;
    // Shared with the request in flight: an answer after this object went
    // finds it expired.
    std::shared_ptr<RateUsLocalizationFacade*> _self;
};

} // namespace Corvane::Platform
