/*
 * Fetches the module's own texts once, builds a localization and a fonts controller from them, and
 * holds the pair that rate-us windows should use. Initialize sends the request; its answer either
 * builds the module pair and chooses a language or reports the failure and stays with the
 * project's pair. SelectLocalizationController then decides again before each window, since the
 * font may become ready, or the language change, in the meantime. The preferred language lives in
 * the saved record, so it can be set before the texts arrive.
 */
#include "platform/rateus/RateUsLocalizationFacade.h"

#include "core/json/LimitedJson.h"
#include "engine/packages/PackageAssetBundle.h"
#include "l10n/LocalizationAssets.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "l10n/LocalizationTextFileProviderBase.h"
#include "platform/rateus/RateUsAnalytics.h"
#include "platform/rateus/RateUsDataWrapper.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::Platform {

using RateUsAnalytics::LocalizationFailedReason;

RateUsLocalizationFacade::RateUsLocalizationFacade(Services services, std::shared_ptr<RateUsDataWrapper> data)
    : _services(std::move(services)), _data(std::move(data)),
      _self(std::make_shared<RateUsLocalizationFacade*>(this)) {
    // Sets a usable pair at once, so windows opened before Initialize or before the answer already
    // have one.
    UseProjectLocalization();
}

// A callback that has locked the shared pointer can keep it alive past this object; the null
// inside tells it that the facade is gone. That is why the callbacks test both.
RateUsLocalizationFacade::~RateUsLocalizationFacade() {
    *_self = nullptr;
}

void RateUsLocalizationFacade::Initialize() {
    if (_requested || !_services.Resources) {
        return;
    }
    // Marked before asking, so a repeated call cannot send a second request, whatever becomes of
    // the first.
    _requested = true;
    const std::weak_ptr<RateUsLocalizationFacade*> self = _self;
    auto loaded = [self](const std::vector<std::uint8_t>& bytes) {
        if (const auto facade = self.lock(); facade && *facade) {
            (*facade)->OnTextsLoaded(bytes);
        }
    };
    auto failed = [self] {
        if (const auto facade = self.lock(); facade && *facade) {
            (*facade)->OnTextsFailed();
        }
    };
    // No retry: a failure keeps the project's pair for the whole run.
    _services.Resources->GetResourceAsBytesArray(TextsResource, loaded, failed, {}, 0);
}

void RateUsLocalizationFacade::OnTextsLoaded(const std::vector<std::uint8_t>& bytes) {
    // Once the module pair exists, a further answer must not replace controllers that open windows
    // may be using. OnTextsFailed has the same guard.
    if (_moduleController) {
        return;
    }
    const std::shared_ptr<Engine::AssetBundle> bundle =
        bytes.empty() ? nullptr : Engine::PackageAssetBundle::LoadFromMemory(bytes, TextsResource);
    // Starts as discarded, so empty bytes, an unreadable bundle, a missing settings resource and
    // bad JSON all end in the one failure branch below.
    nlohmann::json config = nlohmann::json::value_t::discarded;
    if (bundle) {
        if (auto text = bundle->LoadBytes(ConfigResource)) {
            config = Json::ParseLimited(std::string(text->begin(), text->end()));
        }
    }
    if (config.is_discarded() || !config.is_object()) {
        if (bundle) {
            bundle->Unload(true);
        }
        _services.Resources->InvalidateResource(TextsResource);
        RateUsAnalytics::SendLocalizationFailure(LocalizationFailedReason::read_exception, TextsResource,
                                                 std::string("Failed to read RateUs localization file ") +
                                                     TextsResource);
        UseProjectLocalization();
        return;
    }
    // The language files are read from the bundle when first chosen; the
    // reader keeps it loaded.
    const auto files = Localization::LocalizationAssets::TextFilesFromJson(
        config, [bundle](const std::string& name) -> std::optional<std::string> {
            auto text = bundle->LoadBytes(name);
            if (!text) {
                return std::nullopt;
            }
            return std::string(text->begin(), text->end());
        });
    // The order matters: SelectModuleLanguage does nothing until the module controller exists. The
    // module pair set between the two is provisional, because SelectLocalizationController checks
    // language and font before a window opens.
    InitializeModuleLocalization(files);
    UseModuleLocalization();
    SelectModuleLanguage();
}

void RateUsLocalizationFacade::OnTextsFailed() {
    if (_moduleController) {
        return;
    }
    RateUsAnalytics::SendLocalizationFailure(LocalizationFailedReason::download_error, TextsResource,
                                             "Failed to download RateUs localization file");
    UseProjectLocalization();
}

// Built from the inside out: the fonts controller reads the actual language in its Initialize, so
// the text controller must be initialized first. The members are assigned last and together,
// because SelectLocalizationController tests only _moduleController before it uses _moduleFonts.
void RateUsLocalizationFacade::InitializeModuleLocalization(
    std::shared_ptr<Localization::LocalizationFiles> files) {
    // No settings checker: every code counts as having fonts here; the
    // module's fonts controller decides whether a window may use them.
    auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
        std::move(files), _services.LanguageDetector, _services.CultureInfo, nullptr);
    provider->Initialize();
    auto controller = std::make_shared<Localization::LocalizationControllerBase>(provider);
    controller->Initialize();
    auto fonts = std::make_shared<RateUsFontsController>(controller, _services.FontsSettings,
                                                         _services.Resources, _services.LoadFontBundle);
    fonts->Initialize();
    _moduleController = std::move(controller);
    _moduleFonts = std::move(fonts);
}

void RateUsLocalizationFacade::UseModuleLocalization() {
    _current = _moduleController;
    _currentFonts = _moduleFonts;
}

void RateUsLocalizationFacade::UseProjectLocalization() {
    _current = _services.ProjectController;
    _currentFonts = _services.ProjectFonts;
}

// Tries the saved code first, then the device codes in their order. If the saved code is not in
// the module and the device lists pt and en, of which only en matches, en is set.
void RateUsLocalizationFacade::SelectModuleLanguage() {
    if (!_moduleController) {
        return;
    }
    _moduleHasSuchLanguage = true;
    std::string code = _data ? _data->Data()->PreferredLanguageCode : std::string();
    if (!HasLocalizationForCode(code)) {
        code.clear();
        const std::vector<std::string> device = _services.LanguageDetector
                                                    ? _services.LanguageDetector->GetLocalizationCodes()
                                                    : std::vector<std::string>{};
        const auto found =
            std::ranges::find_if(device, [this](const std::string& c) { return HasLocalizationForCode(c); });
        if (found == device.end()) {
            // The module controller keeps whatever language it had; the cleared flag makes
            // SelectLocalizationController hand out the project's pair instead.
            _moduleHasSuchLanguage = false;
            return;
        }
        code = *found;
    }
    _moduleController->SetLanguage(code);
}

// Needs the module controller, which its caller has checked. The list of codes is read on first
// use and kept, as the module's files do not change after loading.
bool RateUsLocalizationFacade::HasLocalizationForCode(std::string_view code) {
    if (code.empty()) {
        return false;
    }
    if (!_moduleCodes) {
        _moduleCodes = _moduleController->GetLanguagesList();
    }
    const Localization::FormattedLangCode formatted =
        Localization::LocalizationTextFileProviderBase::FormatLangCode(code);
    const auto listed = [this](std::string_view c) {
        return std::ranges::find(*_moduleCodes, c) != _moduleCodes->end();
    };
    // A code whose full form is not listed still matches through its first part.
    return listed(formatted.Code) || (!formatted.Parts.empty() && listed(formatted.Parts.front()));
}

void RateUsLocalizationFacade::SelectLocalizationController() {
    if (_moduleController && _moduleHasSuchLanguage && _moduleFonts->IsFontReady()) {
        UseModuleLocalization();
    } else {
        UseProjectLocalization();
    }
}

void RateUsLocalizationFacade::SetPreferredLanguage(std::string_view code) {
    // The choice is used from the record in memory even if the write fails. Before the texts
    // arrive SelectModuleLanguage returns at once, and OnTextsLoaded picks the saved code up
    // later. Without a record the code is not kept.
    if (_data) {
        _data->Data()->PreferredLanguageCode = std::string(code);
        (void)_data->Write();
    }
    SelectModuleLanguage();
}

} // namespace Corvane::Platform
