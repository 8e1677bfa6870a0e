#pragma once

#include "base/Subscription.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/TextFontFile.h"
#include "l10n/TextFontsController.h"
#include "net/api/IResourcesProvider.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Platform {

// The module's font files: each meta names the languages written with it and
// the content-service id of its font bundle. Nothing ships with the program.
struct RateUsFontsSettings {
    std::vector<std::shared_ptr<Localization::TextFontFileMeta>> Fonts;
};

// Reads {"Fonts": [{"Languages": ["ja"], "CgasLink": "..."}]}; a missing or
// malformed file is reported and reads as no metas.
RateUsFontsSettings ReadRateUsFontsSettings(const std::filesystem::path& file);

// The module's fonts for the module controller's language. A language whose
// font bundle is not yet cached has no font (IsFontReady false) until the
// download lands; failures are reported as the module's own events and the
// bad bundle is dropped from the cache so the next attempt fetches it again.
// Main thread only.
class RateUsFontsController final : public Localization::TextFontsControllerBase {
public:
    using BundleLoader = std::function<std::shared_ptr<Localization::TextFontFile>(const std::string& path)>;

    // `loadBundle` defaults to FontBundle::Load.
    RateUsFontsController(std::shared_ptr<Localization::LocalizationControllerBase> localization,
                          RateUsFontsSettings settings, std::shared_ptr<Net::IResourcesProvider> resources,
                          BundleLoader loadBundle = {});
    ~RateUsFontsController() override;

    void Initialize();
    std::optional<Localization::TextFont> GetFont(Localization::ProjectFontStyle style) const override;
    bool IsFontReady() const { return _isFontReady; }

    // The bundles held now, by meta (tests check that one is unloaded).
    std::size_t LoadedBundleCount() const { return _loaded.size(); }

private:
    using Meta = std::shared_ptr<Localization::TextFontFileMeta>;

    void OnLanguageChanged();
    void OnFontDownloaded(const Meta& meta);
    bool IsSameFonts(std::string_view code1, std::string_view code2) const;
    Meta SelectFontFileMeta(std::string_view code) const;
    std::shared_ptr<Localization::TextFontFile> GetFontFile(const Meta& meta);
    bool IsFontDownloaded(const Meta& meta);
    std::shared_ptr<Localization::TextFontFile> LoadFontFile(const Meta& meta);
    void Update();

    std::shared_ptr<Localization::LocalizationControllerBase> _localization;
    RateUsFontsSettings _settings;
    std::shared_ptr<Net::IResourcesProvider> _resources;
    BundleLoader _loadBundle;
    std::map<Meta, std::shared_ptr<Localization::TextFontFile>> _loaded;
    std::shared_ptr<Localization::TextFontFile> _currentFontFile;
    Meta _currentMeta;
    std::string _currentCode;
    bool _isFontReady = false;
    // Shared with the requests in flight: a late answer after this object
    // went finds it expired.
    std::shared_ptr<std::function<void(const Meta&)>> _downloaded;
    std::vector<std::shared_ptr<Net::IResourceRequest>> _requests;
    Base::Subscription _languageSubscription;
};

} // namespace Corvane::Platform
