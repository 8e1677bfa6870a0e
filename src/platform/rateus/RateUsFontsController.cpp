/*
 * Picks the font bundle for the current module language and keeps it in step with language changes
 * and downloads. A language change selects a meta, and Update then either loads its cached bundle
 * or starts a download and leaves the font not ready. When the download lands, the shared handler
 * runs Update again if that meta is still the selected one. Initialize must run before any of
 * this, because it installs the handler and the language subscription.
 */
#include "platform/rateus/RateUsFontsController.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/Logging.h"
#include "l10n/FontBundle.h"
#include "platform/rateus/RateUsAnalytics.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::Platform {

using Localization::TextFontFile;
using RateUsAnalytics::LocalizationFailedReason;

RateUsFontsSettings ReadRateUsFontsSettings(const std::filesystem::path& file) {
    RateUsFontsSettings settings;
    namespace RegularFile = DataManagement::RegularFile;
    const auto text =
        RegularFile::TryReadText(file, RegularFile::Limits::NativeJson, RegularFile::Links::Follow);
    if (!text) {
        Log::Write(Log::LogType::Warning,
                   "tallyrun: " + text.Error().message + " The rate-us windows keep the project's fonts.");
        return settings;
    }
    const nlohmann::json json = Json::ParseLimited(*text);
    const auto fonts = json.is_object() ? json.find("Fonts") : json.end();
    if (json.is_discarded() || !json.is_object() || fonts == json.end() || !fonts->is_array()) {
        Log::Write(Log::LogType::Warning,
                   "tallyrun: " + file.string() +
                       ": not a font list; the rate-us windows keep the project's fonts.");
        return settings;
    }
    for (const nlohmann::json& entry : *fonts) {
        // An entry without a text link is skipped alone; the remaining fonts are still read.
        if (!entry.is_object() || !entry.contains("CgasLink") || !entry["CgasLink"].is_string()) {
            continue;
        }
        auto meta = std::make_shared<Localization::TextFontFileMeta>();
        meta->CgasLink = entry["CgasLink"].get<std::string>();
        // A missing language list still yields a meta, one with no codes, and items that are not
        // text are dropped one by one.
        for (const nlohmann::json& code : entry.value("Languages", nlohmann::json::array())) {
            if (code.is_string()) {
                meta->Languages.push_back(code.get<std::string>());
            }
        }
        settings.Fonts.push_back(std::move(meta));
    }
    return settings;
}

// The shared handler starts as an empty function and nothing is subscribed yet, so the object does
// no work until Initialize.
RateUsFontsController::RateUsFontsController(
    std::shared_ptr<Localization::LocalizationControllerBase> localization, RateUsFontsSettings settings,
    std::shared_ptr<Net::IResourcesProvider> resources, BundleLoader loadBundle)
    : _localization(std::move(localization)), _settings(std::move(settings)),
      _resources(std::move(resources)),
      _loadBundle(loadBundle ? std::move(loadBundle) : BundleLoader(Localization::FontBundle::Load)),
      _downloaded(std::make_shared<std::function<void(const Meta&)>>()) {}

RateUsFontsController::~RateUsFontsController() {
    for (const auto& request : _requests) {
        if (request) {
            request->Cancel();
        }
    }
}

// The handler goes in first because the OnLanguageChanged call at the end may start a download
// that answers through it. That call is needed as well: the subscription reports later changes,
// not the language already set.
void RateUsFontsController::Initialize() {
    *_downloaded = [this](const Meta& meta) { OnFontDownloaded(meta); };
    _languageSubscription = _localization->OnLanguageChange().Subscribe([this] { OnLanguageChanged(); });
    OnLanguageChanged();
}

// Gives no font both when no bundle is loaded and when the loaded bundle lacks this style;
// IsFontReady tells the two cases apart.
std::optional<Localization::TextFont>
RateUsFontsController::GetFont(Localization::ProjectFontStyle style) const {
    if (!_currentFontFile) {
        return std::nullopt;
    }
    const auto* font = _currentFontFile->Find(style);
    return font ? std::optional<Localization::TextFont>(*font) : std::nullopt;
}

void RateUsFontsController::OnLanguageChanged() {
    const std::string code = _localization->GetActual();
    // Between languages written with the same meta only the code is updated: the bundle stays
    // loaded and listeners are not told.
    if (IsSameFonts(_currentCode, code)) {
        _currentCode = code;
        return;
    }
    _currentCode = code;
    // The old bundle leaves the map here, but _currentFontFile still holds it until Update assigns
    // the new one, so GetFont never meets a freed font.
    if (_currentMeta) {
        _loaded.erase(_currentMeta);
    }
    _currentMeta = SelectFontFileMeta(code);
    Update();
}

void RateUsFontsController::OnFontDownloaded(const Meta& meta) {
    // The language may have changed while the file was on its way; an answer for a meta no longer
    // selected must not disturb the current font.
    if (meta == _currentMeta) {
        Update();
    }
}

// File and ready flag are both set before listeners are told, so a listener that asks for a font
// sees the new state. It also notifies when the file is null, which is how users learn that the
// font went away.
void RateUsFontsController::Update() {
    _currentFontFile = GetFontFile(_currentMeta);
    _isFontReady = _currentFontFile != nullptr;
    InvokeFontsUpdated();
}

// The first meta that lists either code decides.
bool RateUsFontsController::IsSameFonts(std::string_view code1, std::string_view code2) const {
    // No code has been taken yet, so the first language must go through a full selection.
    if (code1.empty()) {
        return false;
    }
    if (code1 == code2) {
        return true;
    }
    // With metas {ja} and {ru, uk}, going from ru to uk stops at the second meta and gives true,
    // while ja to ru stops at the first, which has only one of them, and gives false.
    for (const Meta& meta : _settings.Fonts) {
        const bool has1 = meta->Serves(code1);
        const bool has2 = meta->Serves(code2);
        if (has1 || has2) {
            return has1 && has2;
        }
    }
    // Two different codes that no meta serves count as different, so the caller selects again and
    // still notifies.
    return false;
}

RateUsFontsController::Meta RateUsFontsController::SelectFontFileMeta(std::string_view code) const {
    const auto found =
        std::ranges::find_if(_settings.Fonts, [code](const Meta& meta) { return meta->Serves(code); });
    return found == _settings.Fonts.end() ? nullptr : *found;
}

std::shared_ptr<TextFontFile> RateUsFontsController::GetFontFile(const Meta& meta) {
    if (!meta || !IsFontDownloaded(meta)) {
        return nullptr;
    }
    return LoadFontFile(meta);
}

// More than a query: on a cache miss it also starts the download and answers false for now. The
// result comes back later through OnFontDownloaded.
bool RateUsFontsController::IsFontDownloaded(const Meta& meta) {
    if (_resources->IsResourceCached(meta->CgasLink)) {
        return true;
    }
    const std::weak_ptr<std::function<void(const Meta&)>> target = _downloaded;
    const std::weak_ptr<Localization::TextFontFileMeta> weakMeta = meta;
    auto arrived = [target, weakMeta](const std::string&) {
        const auto handler = target.lock();
        const auto arrivedMeta = weakMeta.lock();
        if (handler && arrivedMeta && *handler) {
            (*handler)(arrivedMeta);
        }
    };
    // Captures the link by value and nothing of the controller, so the report does not depend on
    // the controller's lifetime.
    auto failed = [link = meta->CgasLink] {
        RateUsAnalytics::SendLocalizationFailure(LocalizationFailedReason::download_error, link,
                                                 "Failed to download RateUs font file " + link);
    };
    std::erase(_requests, nullptr);
    _requests.push_back(_resources->GetResourcePathAsync(meta->CgasLink, arrived, failed, arrived, 0));
    return false;
}

std::shared_ptr<TextFontFile> RateUsFontsController::LoadFontFile(const Meta& meta) {
    const std::optional<std::string> path = _resources->GetResourcePath(meta->CgasLink);
    if (!path) {
        return nullptr;
    }
    // A later retry of a font already held replaces the held bundle.
    _loaded.erase(meta);
    std::shared_ptr<TextFontFile> file = _loadBundle(*path);
    // A bundle without fonts is treated like an unreadable one. Nothing is stored in the map, and
    // the null result keeps the font not ready.
    if (!file || file->Fonts.empty()) {
        RateUsAnalytics::SendLocalizationFailure(LocalizationFailedReason::read_exception, *path,
                                                 "Failed to read RateUs font file from " + *path);
        _resources->InvalidateResource(meta->CgasLink);
        return nullptr;
    }
    _loaded[meta] = file;
    return file;
}

} // namespace Corvane::Platform
