/*
 * Checks how the module picks its texts and fonts, using a fake resources provider that has its
 * answers prepared or gives them when the test says so. A test adjusts the fakes and _services
 * first and then calls Start, which already initializes the facade and makes the first selection.
 * The module's own pair is used only when its texts were read, a wanted language is listed and
 * that language's font is ready; otherwise the project's pair stays. Failures are read back from
 * the recorded analytics events.
 */
#include "RateUsTestSupport.h"
#include "fakes/FakeResourcesProvider.h"
#include "l10n/LocalizationAssets.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "platform/rateus/RateUsLocalizationFacade.h"

namespace Corvane::Platform::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Localization::TextFontFile;
using Localization::TextFontFileMeta;

// One meta stands for one font bundle and lists the languages that share it.
std::shared_ptr<TextFontFileMeta> Meta(std::vector<std::string> languages, std::string link) {
    auto meta = std::make_shared<TextFontFileMeta>();
    meta->Languages = std::move(languages);
    meta->CgasLink = std::move(link);
    return meta;
}

// The project's pair stands apart from the module's: an empty file set.
class RateUsTexts : public RateUsTest {
protected:
    // Runs before SetUp, so it prepares only the services and fakes; the store does not exist yet.
    RateUsTexts() {
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            std::make_shared<Localization::LocalizationFiles>(), _languages, nullptr, nullptr);
        _project = std::make_shared<Localization::LocalizationControllerBase>(provider);
        _resources->Bytes[RateUsLocalizationFacade::TextsResource] = TextsPackage();
        // Latin languages share one font bundle, Arabic has its own.
        _services.Resources = _resources;
        _services.LanguageDetector = _languages;
        _services.ProjectController = _project;
        _services.FontsSettings.Fonts = {Meta({"en", "de"}, "font_latin"), Meta({"ar"}, "font_arabic")};
        _services.LoadFontBundle = [this](const std::string& path) -> std::shared_ptr<TextFontFile> {
            // The path is noted before the outcome is decided, so failed loads appear in the list
            // too. Paths are mere names here: "broken" fails and others succeed without a file on
            // disk.
            _fontLoads.push_back(path);
            if (path == "broken") {
                return nullptr;
            }
            auto file = std::make_shared<TextFontFile>();
            file->Fonts.push_back({});
            return file;
        };
        // Both bundles count as downloaded, so by default a font is ready when Start returns. A
        // test that clears this list gets open requests that it must finish with Succeed or Fail.
        _resources->Cached = {{"font_latin", "latin.bundle"}, {"font_arabic", "arabic.bundle"}};
        _languages->Codes = {"en"};
    }

    std::unique_ptr<RateUsLocalizationFacade> Start(std::string preferred = {}) {
        auto data = RateUsDataWrapper::Create(*_store);
        // Written before the facade is created, so that Initialize already finds it. An empty
        // string is written as well, which wipes the code that an earlier Start in the same test
        // left behind.
        data->Data()->PreferredLanguageCode = std::move(preferred);
        auto facade = std::make_unique<RateUsLocalizationFacade>(_services, data);
        facade->Initialize();
        // Comes last, because the choice depends on the texts and the font that are ready at this
        // moment. A test whose font lands later has to select again.
        facade->SelectLocalizationController();
        return facade;
    }
    static std::string Title(const RateUsLocalizationFacade& facade) {
        return facade.CurrentController()->GetValueByKey("rate_us_title");
    }
    bool UsesProject(const RateUsLocalizationFacade& facade) const {
        // Both halves are tested, so a mix of project texts and module fonts does not pass.
        return facade.CurrentController() == _project && facade.CurrentFontsController() == nullptr;
    }
    std::vector<std::pair<std::string, std::string>> Failure(const char* event) const {
        const auto events = _analytics->EventsNamed(event);
        // An empty list means that no such event was sent. Otherwise the parameters come back in
        // their sent order, which the comparisons in the tests include.
        return events.empty() ? std::vector<std::pair<std::string, std::string>>{} : events.back().Params;
    }

    std::shared_ptr<Fakes::FakeResourcesProvider> _resources =
        std::make_shared<Fakes::FakeResourcesProvider>();
    std::shared_ptr<FixedLanguages> _languages = std::make_shared<FixedLanguages>();
    std::shared_ptr<Localization::LocalizationControllerBase> _project;
    RateUsLocalizationFacade::Services _services;
    std::vector<std::string> _fontLoads;
};

TEST_F(RateUsTexts, OfflineAsksNothingAndKeepsTheProjectsPair) {
    // Having no provider is how being offline looks to the facade. It is an expected state, so
    // neither kind of error event is sent.
    _services.Resources = nullptr;
    const auto facade = Start();
    EXPECT_TRUE(_resources->AskedBytes.empty());
    EXPECT_TRUE(UsesProject(*facade));
    EXPECT_TRUE((*_analytics).EventsNamed("download_error").empty());
    EXPECT_TRUE((*_analytics).EventsNamed("game_handled_exception").empty());
}

TEST_F(RateUsTexts, MissingTextsResourceSendsDownloadError) {
    _resources->Bytes.clear();
    const auto facade = Start();
    // Exactly one question is expected: the missing resource is reported without being asked for
    // again.
    EXPECT_EQ(_resources->AskedBytes, std::vector<std::string>{"rate_us_loc"});
    EXPECT_EQ(Failure("download_error"), (std::vector<std::pair<std::string, std::string>>{
                                             {"module", "com.corvane.rateus"},
                                             {"version", "1.9.0"},
                                             {"source", "rate_us_loc"},
                                             {"reason", "download_error"},
                                             {"message", "Failed to download RateUs localization file"}}));
    EXPECT_FALSE(facade->IsModuleLocalizationInitialized());
    EXPECT_TRUE(UsesProject(*facade));
}

TEST_F(RateUsTexts, UnreadableTextsResourceIsReportedAndInvalidated) {
    // The cases break at successive stages: no bytes, no package, no configuration inside, JSON
    // that is cut off, and valid JSON of the wrong type. All must end in the same report, which
    // names the resource and not the stage.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty bytes", {}},
        {"not a package", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'k', 'g'}},
        {"package without the config", Package({{"en.json", LanguageFile("Rate us")}})},
        {"config not JSON", Package({{RateUsLocalizationFacade::ConfigResource, "{\"FilesList\": ["}})},
        {"config not an object", Package({{RateUsLocalizationFacade::ConfigResource, "[1, 2]"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and invalidations of the previous case are removed, so each case has to produce
        // its own.
        _analytics->Clear();
        _resources->Invalidated.clear();
        _resources->Bytes[RateUsLocalizationFacade::TextsResource] = c.bytes;
        const auto facade = Start();
        EXPECT_EQ(Failure("game_handled_exception"),
                  (std::vector<std::pair<std::string, std::string>>{
                      {"module", "com.corvane.rateus"},
                      {"version", "1.9.0"},
                      {"source", "rate_us_loc"},
                      {"reason", "read_exception"},
                      {"message", "Failed to read RateUs localization file rate_us_loc"}}));
        // Unlike a resource that never came, this one was delivered but cannot be used, so it is
        // also invalidated.
        EXPECT_EQ(_resources->Invalidated, std::vector<std::string>{"rate_us_loc"});
        EXPECT_TRUE(UsesProject(*facade));
    }
}

TEST_F(RateUsTexts, LanguageComesFromThePreferredCodeThenTheDevice) {
    // "fr-FR" is not in the module's list and is passed over, "de-DE" matches the listed "de", and
    // "en" comes too late. Without a usable preferred code the title is therefore German, although
    // English is the module's default.
    _languages->Codes = {"fr-FR", "de-DE", "en"};
    const struct {
        const char* preferred;
        const char* title;
    } cases[] = {
        {"ar", "قيمنا"},       // listed: beats the device languages
        {"", "Bewerte uns"},   // none: the first device language the module lists
        {"xx", "Bewerte uns"}, // unlisted: the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferred);
        const auto facade = Start(c.preferred);
        ASSERT_TRUE(facade->IsModuleLocalizationInitialized());
        EXPECT_EQ(facade->CurrentController(), facade->ModuleController());
        EXPECT_EQ(facade->CurrentFontsController(), facade->ModuleFontsController());
        EXPECT_EQ(Title(*facade), c.title);
    }
}

TEST_F(RateUsTexts, SetPreferredLanguageIsSavedAndSwitches) {
    const auto facade = Start();
    EXPECT_EQ(Title(*facade), "Rate us");
    facade->SetPreferredLanguage("de");
    facade->SelectLocalizationController();
    EXPECT_EQ(Title(*facade), "Bewerte uns");
    // Read through a new store, so the code has reached the disk and does not merely sit in the
    // facade.
    EXPECT_EQ(Stored().PreferredLanguageCode, "de");
    // The title changes back with no new selection, because the module's pair is already current
    // and only its language changes. With no preferred code the device's "en" decides again.
    facade->ResetPreferredLanguage();
    EXPECT_EQ(Stored().PreferredLanguageCode, "");
    EXPECT_EQ(Title(*facade), "Rate us");
}

TEST_F(RateUsTexts, DeviceLanguagesTheModuleLacksKeepTheProjectsPair) {
    const struct {
        const char* name;
        std::vector<std::string> codes;
    } cases[] = {{"none", {}}, {"all empty", {"", ""}}, {"unlisted", {"fr", "ja-JP"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _languages->Codes = c.codes;
        const auto facade = Start();
        // The texts were read, yet the project's pair stays: the module's default language does
        // not step in when no device code matches.
        EXPECT_TRUE(facade->IsModuleLocalizationInitialized());
        EXPECT_TRUE(UsesProject(*facade));
    }
}

TEST_F(RateUsTexts, FontStillDownloadingKeepsTheProjectsPairUntilItLands) {
    _resources->Cached.clear();
    const auto facade = Start();
    // "en" belongs to the first meta, so one request is open and it names that meta's bundle.
    ASSERT_EQ(_resources->Requests.size(), 1u);
    EXPECT_EQ(_resources->Requests[0]->ResourceId, "font_latin");
    EXPECT_FALSE(facade->ModuleFontsController()->IsFontReady());
    EXPECT_TRUE(UsesProject(*facade));

    int updates = 0;
    // Subscribed after Start, so the count covers only the arrival of the font, which must notify
    // exactly once.
    const auto subscription = facade->ModuleFontsController()->FontsUpdated().Subscribe([&] { ++updates; });
    _resources->Succeed(0, "latin.bundle");
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(facade->ModuleFontsController()->IsFontReady());
    // The selection made in Start found no ready font, so it is repeated now that the bundle is
    // loaded.
    facade->SelectLocalizationController();
    EXPECT_EQ(facade->CurrentController(), facade->ModuleController());
    EXPECT_TRUE(
        facade->CurrentFontsController()->GetFont(Localization::ProjectFontStyle::BodyDefault).has_value());
}

TEST_F(RateUsTexts, OneMetasCodesKeepTheBundleAnothersUnloadsIt) {
    const auto facade = Start();
    const auto& fonts = *facade->ModuleFontsController();
    EXPECT_EQ(_fontLoads, std::vector<std::string>{"latin.bundle"});
    // "en" and "de" are in the same meta, so the switch needs no second load.
    facade->SetPreferredLanguage("de");
    EXPECT_EQ(_fontLoads, std::vector<std::string>{"latin.bundle"});
    EXPECT_EQ(fonts.LoadedBundleCount(), 1u);
    facade->SetPreferredLanguage("ar");
    EXPECT_EQ(_fontLoads, (std::vector<std::string>{"latin.bundle", "arabic.bundle"}));
    // Two bundles were loaded in total but one is held, so the Latin one was released when the
    // Arabic one took over.
    EXPECT_EQ(fonts.LoadedBundleCount(), 1u);
    EXPECT_TRUE(fonts.IsFontReady());
}

TEST_F(RateUsTexts, FontFailuresAreReportedAndFallBack) {
    // A bundle that does not load: read failure, invalidated for a new download.
    _resources->Cached["font_latin"] = "broken";
    // Two names are in play: the report gives the path that could not be loaded, while the
    // invalidation below uses the resource id, which a new download needs.
    auto facade = Start();
    EXPECT_EQ(Failure("game_handled_exception"),
              (std::vector<std::pair<std::string, std::string>>{
                  {"module", "com.corvane.rateus"},
                  {"version", "1.9.0"},
                  {"source", "broken"},
                  {"reason", "read_exception"},
                  {"message", "Failed to read RateUs font file from broken"}}));
    EXPECT_EQ(_resources->Invalidated, std::vector<std::string>{"font_latin"});
    EXPECT_FALSE(facade->ModuleFontsController()->IsFontReady());
    EXPECT_TRUE(UsesProject(*facade));

    // A font that does not download.
    facade.reset();
    _resources->Cached.clear();
    facade = Start();
    // Must stop the test when the list is empty: size() is unsigned, so size() - 1 would wrap
    // around to a huge index. The last request is the one the second facade made.
    ASSERT_FALSE(_resources->Requests.empty());
    _resources->Fail(_resources->Requests.size() - 1);
    // Here no path exists yet, so the source is the resource id, and the event is download_error
    // instead of game_handled_exception.
    EXPECT_EQ(Failure("download_error"), (std::vector<std::pair<std::string, std::string>>{
                                             {"module", "com.corvane.rateus"},
                                             {"version", "1.9.0"},
                                             {"source", "font_latin"},
                                             {"reason", "download_error"},
                                             {"message", "Failed to download RateUs font file font_latin"}}));
    EXPECT_TRUE(UsesProject(*facade));
}

// A language no meta lists never has a ready font: the project's pair.
TEST_F(RateUsTexts, LanguageWithoutAFontMetaUsesTheProjectsPair) {
    // The texts still load and list "en", but with no meta there is no bundle to request, so the
    // lack of a font alone decides the outcome.
    _services.FontsSettings.Fonts.clear();
    const auto facade = Start();
    EXPECT_TRUE(_resources->Requests.empty());
    EXPECT_TRUE(UsesProject(*facade));
}

} // namespace
} // namespace Corvane::Platform::Testing
