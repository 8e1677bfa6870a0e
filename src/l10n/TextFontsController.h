#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/TextFontFile.h"
#include "net/api/IResourcesProvider.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {

struct TextFontsControllerSetup {
    std::shared_ptr<Net::IResourcesProvider> ResourcesProvider;
    // Reads a fetched bundle's font file from its local path; null when it
    // cannot. FontBundle::Load when not set.
    std::function<std::shared_ptr<TextFontFile>(const std::string& path)> LoadBundle;
};

// The fonts text views ask for by style, in the current language.
class TextFontsControllerBase {
public:
    virtual ~TextFontsControllerBase() = default;

    // The static instance (the program's TextFontsController); null before.
    static std::shared_ptr<TextFontsControllerBase> Instance();
    // Leaves no instance when `instance` is the installed one (its owner is
    // going); another one stays.
    static void Uninstall(const TextFontsControllerBase* instance);

    // Raised when the fonts changed; views ask GetFont again.
    Base::Event<>& FontsUpdated() { return _fontsUpdated; }
    // None when the current font file lacks the style or there is none.
    virtual std::optional<TextFont> GetFont(ProjectFontStyle fontStyle) const = 0;
    void InvokeFontsUpdated() { _fontsUpdated.Invoke(); }

protected:
    static void SetInstance(std::shared_ptr<TextFontsControllerBase> instance);

private:
    Base::Event<> _fontsUpdated;
};

// Fetched font files: cached bundles read from the content service, asked
// for again while not cached.
class TextFontsProviderExternal {
public:
    explicit TextFontsProviderExternal(TextFontsControllerSetup setup);
    ~TextFontsProviderExternal();

    // True when cached; otherwise starts a request, whose success raises
    // FontDownloaded(meta), and answers false.
    bool IsFontDownloaded(const std::shared_ptr<TextFontFileMeta>& meta);
    // The cached bundle's font file. A bundle that cannot be read is dropped
    // from the cache and reported.
    std::shared_ptr<TextFontFile> GetFontFile(const std::shared_ptr<TextFontFileMeta>& meta);
    void UnloadFont(const std::shared_ptr<TextFontFileMeta>& meta);
    Base::Event<const std::shared_ptr<TextFontFileMeta>&>& FontDownloaded() { return *_fontDownloaded; }

private:
    TextFontsControllerSetup _setup;
    std::map<std::shared_ptr<TextFontFileMeta>, std::shared_ptr<TextFontFile>> _loadedBundles;
    // Shared with the requests in flight, which may outlive this object.
    std::shared_ptr<Base::Event<const std::shared_ptr<TextFontFileMeta>&>> _fontDownloaded;
    std::vector<std::shared_ptr<Net::IResourceRequest>> _requests;
};

class TextFontsProvider {
public:
    TextFontsProvider(std::shared_ptr<const TextFontsControllerSettings> settings,
                      TextFontsControllerSetup setup);

    void Initialize();
    // The first meta that lists either code decides: both in it, same fonts.
    bool IsSameFonts(std::string_view code1, std::string_view code2) const;
    std::shared_ptr<TextFontFileMeta> GetFontFileMeta(std::string_view code) const;
    // The fetched file once downloaded, else the shipped (stand-by) file.
    std::shared_ptr<TextFontFile> GetFontFile(const std::shared_ptr<TextFontFileMeta>& requiredMeta);
    void UnloadFont(const std::shared_ptr<TextFontFileMeta>& meta);
    Base::Event<const std::shared_ptr<TextFontFileMeta>&>& FontsUpdated() { return _fontsUpdated; }

private:
    bool IsExternal(const std::shared_ptr<TextFontFileMeta>& meta) const;

    TextFontsProviderExternal _providerExternal;
    std::shared_ptr<const TextFontsControllerSettings> _settings;
    std::vector<std::shared_ptr<TextFontFileMeta>> _fontsMetasExternal;
    Base::Event<const std::shared_ptr<TextFontFileMeta>&> _fontsUpdated;
    Base::Subscription _downloaded;
};

// Follows the localisation controller: a language of another font file
// loads that file (or starts its download) and raises FontsUpdated.
class TextFontsController final : public TextFontsControllerBase,
                                  public std::enable_shared_from_this<TextFontsController> {
public:
    // Throws ArgumentNullException naming "LocalizationController" or
    // "resourcesProvider" when either is missing.
    TextFontsController(std::shared_ptr<LocalizationControllerBase> localization,
                        std::shared_ptr<const TextFontsControllerSettings> settings,
                        TextFontsControllerSetup setup);

    void Initialize();
    std::optional<TextFont> GetFont(ProjectFontStyle fontStyle) const override;

    const std::shared_ptr<TextFontFileMeta>& CurrentMeta() const { return _currentFontFileMeta; }

private:
    void OnLanguageChanged();
    void OnFontUpdated(const std::shared_ptr<TextFontFileMeta>& meta);

    std::shared_ptr<LocalizationControllerBase> _localization;
    TextFontsProvider _fontsProvider;
    std::shared_ptr<TextFontFile> _currentFontFile;
    std::shared_ptr<TextFontFileMeta> _currentFontFileMeta;
    std::string _currentCode;
    Base::Subscription _languageSubscription;
    Base::Subscription _fontSubscription;
};

} // namespace Corvane::Localization
