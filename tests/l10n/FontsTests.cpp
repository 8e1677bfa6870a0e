/*
 * Checks how the fonts follow the language: which meta a code selects, when the views are told,
 * how a fetched font file replaces the shipped one, and what the parser and the bundle loader
 * refuse. Start builds a localization controller and, on top of it, a fonts controller with a fake
 * resources provider and a map of bundles, so a test decides when a download ends and what it
 * holds. Tests then switch the language on the localization controller and watch two things: the
 * count of updates and the size of the current font.
 */
#include "engine/text/DefaultFonts.h"
#include "engine/text/FontAsset.h"
#include "fakes/FakeResourcesProvider.h"
#include "fakes/RecordingAnalytics.h"
#include "l10n/FontBundle.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "l10n/TextFontsController.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace Corvane::Localization {
namespace {

using Testing::JsonFile;

// Every style gets the same typeface and the given size, so the size is the mark by which a test
// tells which file is in use.
std::shared_ptr<TextFontFile> FileWith(std::vector<ProjectFontStyle> styles, int size) {
    auto file = std::make_shared<TextFontFile>();
    for (const ProjectFontStyle style : styles) {
        file->Fonts.push_back({style, Engine::DefaultFonts::Sans(), 2, 40, size, 0, 0});
    }
    return file;
}

// Without fetched the shipped file is the font itself. With fetched, cgas names the resource to
// request, and shipped serves as the stand-by until it arrives; it may then be null. The flag is
// stored inverted, as IsDynamic. The lambda shares ownership of the shipped file, so the file
// lives as long as the meta does.
std::shared_ptr<TextFontFileMeta> Meta(std::vector<std::string> languages,
                                       std::shared_ptr<TextFontFile> shipped, bool fetched = false,
                                       std::string cgas = "") {
    auto meta = std::make_shared<TextFontFileMeta>();
    meta->Languages = std::move(languages);
    meta->FontFileReference = [shipped] { return shipped; };
    meta->IsDynamic = !fetched;
    meta->CgasLink = std::move(cgas);
    return meta;
}

class FontsTest : public ::testing::Test {
protected:
    FontsTest() : _previous(ILocalizationController::Instance()) {}
    ~FontsTest() override { ILocalizationController::SetInstance(_previous); }

    // startCode picks the starting language by marking one of the three files as default, since no
    // language detector is given. It has to be en, de or ar, otherwise no file is the default.
    void Start(std::shared_ptr<TextFontsControllerSettings> settings, const std::string& startCode = "en") {
        auto provider = std::make_shared<LocalizationTextFileProvider>(
            Testing::FilesOf({JsonFile("en", {{"k", "v"}}, startCode == "en", false, {Testing::Lang("en")}),
                              JsonFile("de", {{"k", "v"}}, startCode == "de", false, {Testing::Lang("de")}),
                              JsonFile("ar", {{"k", "v"}}, startCode == "ar", true, {Testing::Lang("ar")})}),
            nullptr, nullptr, nullptr);
        provider->Initialize();
        localization = std::make_shared<LocalizationController>(provider);
        localization->Initialize();
        TextFontsControllerSetup setup;
        setup.ResourcesProvider = resources;
        // An unknown path gives null, which the controller treats as a bundle it cannot parse. The
        // contains check keeps the index operator from adding an empty entry to the map.
        setup.LoadBundle = [this](const std::string& path) {
            return bundles.contains(path) ? bundles[path] : nullptr;
        };
        fonts = std::make_shared<TextFontsController>(localization, std::move(settings), std::move(setup));
        // Subscribed before Initialize so that the update raised by the first choice of fonts is
        // counted: the tests expect 1 right after Start.
        subscription = fonts->FontsUpdated().Subscribe([this] { ++updates; });
        fonts->Initialize();
    }
    // Gives -1 when the current font file has no entry for the style or when there is no font file
    // at all.
    int FontSize(ProjectFontStyle style = ProjectFontStyle::BodyDefault) const {
        const auto font = fonts->GetFont(style);
        return font ? font->FontSize : -1;
    }

    std::shared_ptr<Fakes::FakeResourcesProvider> resources =
        std::make_shared<Fakes::FakeResourcesProvider>();
    std::map<std::string, std::shared_ptr<TextFontFile>> bundles;
    std::shared_ptr<LocalizationController> localization;
    // Declared after the bundles and the localization controller and before the subscription.
    // Members are destroyed in reverse order, so the subscription goes first, then this
    // controller, then what it uses.
    std::shared_ptr<TextFontsController> fonts;
    Base::Subscription subscription;
    int updates = 0;

private:
    std::shared_ptr<ILocalizationController> _previous;
};

TEST_F(FontsTest, CodesOfOneMetaRaiseNoUpdate) {
    auto settings = std::make_shared<TextFontsControllerSettings>();
    settings->Fonts = {Meta({"en", "de"}, FileWith({ProjectFontStyle::BodyDefault}, 17)),
                       Meta({"ar"}, FileWith({ProjectFontStyle::BodyDefault}, 19))};
    Start(settings);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(FontSize(), 17);
    // en and de belong to the same meta, so the fonts stay as they are and the count remains 1. ar
    // belongs to the other meta and brings the second update.
    localization->SetLanguage("de");
    EXPECT_EQ(updates, 1);
    localization->SetLanguage("ar");
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(FontSize(), 19);
    // The Arabic file has an entry for BodyDefault only, so another style finds no font.
    EXPECT_EQ(FontSize(ProjectFontStyle::Title1Bold), -1);
}

TEST_F(FontsTest, TheFirstMetaThatListsEitherCodeDecides) {
    auto settings = std::make_shared<TextFontsControllerSettings>();
    settings->Fonts = {Meta({"en"}, FileWith({ProjectFontStyle::BodyDefault}, 1)),
                       Meta({"en", "de"}, FileWith({ProjectFontStyle::BodyDefault}, 2))};
    Start(settings);
    // The search compares the old and the new code with each meta in order and stops at the first
    // that lists either. The first meta lists en but not de, so the fonts change and the count
    // becomes 2, although the second meta lists both codes.
    localization->SetLanguage("de");
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(FontSize(), 2);
}

TEST_F(FontsTest, AFetchedFontShowsTheStandByThenTheFetchedOne) {
    auto settings = std::make_shared<TextFontsControllerSettings>();
    settings->Fonts = {Meta({"en"}, FileWith({ProjectFontStyle::BodyDefault}, 17)),
                       Meta({"ar"}, FileWith({ProjectFontStyle::BodyDefault}, 10), true, "fonts-ar")};
    // The key is the path that the download reports below. The sizes tell the files apart: 10 is
    // the stand-by, 30 the fetched file.
    bundles["/cache/fonts-ar"] = FileWith({ProjectFontStyle::BodyDefault}, 30);
    Start(settings, "ar");
    // The first update already shows the stand-by while the request is still open.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(FontSize(), 10);
    ASSERT_EQ(resources->Requests.size(), 1U);
    EXPECT_EQ(resources->Requests[0]->ResourceId, "fonts-ar");
    EXPECT_EQ(resources->Requests[0]->Priority, 0);

    // Ends request 0 with a path. The bundle is loaded from that path, replaces the stand-by and
    // raises the second update.
    resources->Succeed(0, "/cache/fonts-ar");
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(FontSize(), 30);
}

TEST_F(FontsTest, ALateDownloadIsIgnored) {
    auto settings = std::make_shared<TextFontsControllerSettings>();
    settings->Fonts = {Meta({"en"}, FileWith({ProjectFontStyle::BodyDefault}, 17)),
                       Meta({"ar"}, nullptr, true, "fonts-ar")};
    bundles["/cache/fonts-ar"] = FileWith({ProjectFontStyle::BodyDefault}, 30);
    Start(settings, "ar");
    EXPECT_EQ(FontSize(), -1); // no stand-by: the views keep their fonts
    // Leaves Arabic while its request is still open.
    localization->SetLanguage("en");
    EXPECT_EQ(updates, 2);
    // The finished file belongs to a language that is no longer current. If it were applied,
    // English text would change from size 17 to the Arabic font of size 30.
    resources->Succeed(0, "/cache/fonts-ar");
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(FontSize(), 17);
}

TEST_F(FontsTest, ACorruptBundleIsDroppedAndReported) {
    // Has to exist before Start, because the cached resource answers during Start and the report
    // is raised there.
    Fakes::ScopedRecordingAnalytics analytics;
    auto settings = std::make_shared<TextFontsControllerSettings>();
    settings->Fonts = {Meta({"en"}, FileWith({ProjectFontStyle::BodyDefault}, 17)),
                       Meta({"ar"}, FileWith({ProjectFontStyle::BodyDefault}, 10), true, "fonts-ar")};
    // This path has no entry in bundles, so loading it gives null, as a broken bundle would.
    resources->Cached["fonts-ar"] = "/cache/broken";
    Start(settings, "ar");
    EXPECT_EQ(FontSize(), 10);
    // The cached resource is dropped by its id and not by its path, and the stand-by of size 10
    // stays in use.
    EXPECT_EQ(resources->Invalidated, std::vector<std::string>{"fonts-ar"});
    const auto events = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].Param("source"), "TextFontsProviderExternal");
    EXPECT_EQ(events[0].Param("reason"), "parse_error");
    EXPECT_EQ(events[0].Param("subject"), "Can't parse font bundle with CGAS id: fonts-ar");
    // The report has no message parameter at all, which differs from an empty one.
    EXPECT_EQ(events[0].Param("message"), std::nullopt);
}

TEST_F(FontsTest, MissingServicesAreArgumentErrors) {
    auto settings = std::make_shared<TextFontsControllerSettings>();
    EXPECT_THROW(TextFontsController(nullptr, settings, TextFontsControllerSetup{resources, nullptr}),
                 Base::ArgumentNullException);
    // Supplies a real localization controller, so the next exception can only come from the empty
    // setup.
    Start(settings);
    EXPECT_THROW(TextFontsController(localization, settings, TextFontsControllerSetup{}),
                 Base::ArgumentNullException);
}

TEST(FontFileParse, NamesStylesAndFilesOrFails) {
    // Knows a single name. Any other file name gives null, which must make the parse fail.
    auto resolve = [](std::string_view name) -> std::shared_ptr<Engine::FontAsset> {
        return name == "known.ttf" ? Engine::DefaultFonts::Sans() : nullptr;
    };
    auto parsed = TextFontFile::Parse(
        R"({"Fonts":[{"Style":"Title1Bold","File":"known.ttf","FontSize":28,"LineSpace":1.5,"CharSpace":0.5}]})",
        resolve);
    // The error text is evaluated only when the check fails, so Error is not called on a
    // successful result.
    ASSERT_TRUE(parsed) << parsed.Error().message;
    ASSERT_EQ(parsed->Fonts.size(), 1U);
    EXPECT_EQ(parsed->Fonts[0].Style, ProjectFontStyle::Title1Bold);
    EXPECT_EQ(parsed->Fonts[0].FontSize, 28);
    EXPECT_FLOAT_EQ(parsed->Fonts[0].LineSpace, 1.5f);
    // Three ways to fail: an unknown style with a known file, a known style with a file the
    // resolver does not know, and an array where an object is expected.
    EXPECT_FALSE(TextFontFile::Parse(R"({"Fonts":[{"Style":"Nope","File":"known.ttf"}]})", resolve));
    EXPECT_FALSE(TextFontFile::Parse(R"({"Fonts":[{"Style":"BodyBold","File":"../etc/x.ttf"}]})", resolve));
    EXPECT_FALSE(TextFontFile::Parse("[1]", resolve));
}

} // namespace
} // namespace Corvane::Localization

namespace Corvane::Localization {
namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(FontBundleFile, ReadsTheFontFileAndItsFontsInsideThePackage) {
    Tests::TempDirectory temp;
    const std::string fontPath = Engine::DefaultFonts::FindFile("DejaVuSans.ttf");
    // The font is taken from the machine, so the test fails here, and is not skipped, where
    // DejaVuSans.ttf cannot be found.
    ASSERT_FALSE(fontPath.empty());
    std::ifstream in(fontPath, std::ios::binary);
    // The extra parentheses around the first argument keep the line from being read as a function
    // declaration.
    const std::vector<std::uint8_t> font((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    // Builds a package from the description and the font and returns its path. The file name is
    // the same for each call, so a package has to be loaded before the next one is built.
    auto package = [&](const std::string& description) {
        CVR::CvrPackageWriter writer(false);
        writer.AddResource(CVR::HashValue::Hash("TextFontFile"), BytesOf(description));
        // Resources are stored under the hash of their name. The font is stored as fonts/Fetched
        // while the description asks for fonts/Fetched.ttf, so the name has to be looked up
        // without its extension.
        writer.AddResource(CVR::HashValue::Hash("fonts/Fetched"), font);
        const std::vector<std::uint8_t> bytes = writer.Build();
        return temp.Write("bundle.cvr", std::string(bytes.begin(), bytes.end())).string();
    };
    auto file = FontBundle::Load(
        package(R"({"Fonts":[{"Style":"BodyDefault","File":"fonts/Fetched.ttf","FontSize":21}]})"));
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->Fonts.size(), 1U);
    EXPECT_EQ(file->Fonts[0].FontSize, 21);
    // A glyph for A shows that the font bytes from the package were really read, and not just the
    // description.
    EXPECT_TRUE(file->Fonts[0].Asset->HasCharacter(U'A'));
    // A name that leaves the bundle is never read as a path.
    EXPECT_EQ(FontBundle::Load(
                  package(R"({"Fonts":[{"Style":"BodyDefault","File":"../../usr/share/fonts/x.ttf"}]})")),
              nullptr);
    EXPECT_EQ(FontBundle::Load(package(R"({"Fonts":[{"Style":"BodyDefault","File":"/etc/passwd"}]})")),
              nullptr);
    // A missing file and a file that is not a package both give null and no exception.
    EXPECT_EQ(FontBundle::Load((temp / "missing.cvr").string()), nullptr);
    EXPECT_EQ(FontBundle::Load(temp.Write("junk.cvr", "not a package").string()), nullptr);
}

} // namespace
} // namespace Corvane::Localization
