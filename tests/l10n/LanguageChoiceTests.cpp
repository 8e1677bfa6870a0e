/*
 * Checks how a language is chosen and how numbers are written in it. The selector picks one file
 * for one device language; the provider goes through the device's languages, passes over a file
 * without a font or with damaged data, and ends at the default file. Later switches go by
 * normalised code instead. Fixture connects a provider to a fake device, a font list and a culture
 * config that the test can still fill before it calls Initialize. The number tests put a
 * controller on the same provider and read its formatter.
 */
#include "fakes/FakeVaneUtils.h"
#include "fakes/RecordingAnalytics.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LanguageDetector.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationFileSelector.h"
#include "l10n/LocalizationSettingsChecker.h"
#include "l10n/LocalizationTextFileProvider.h"

#include <gtest/gtest.h>

namespace Corvane::Localization {
namespace {

using Testing::JsonFile;
using Testing::Lang;

// Each inner list of FileLanguages becomes the languages of one file, so a position in the outer
// list is the position of a file.
struct SelectCase {
    const char* Name;
    LocalizationLanguage Device;
    std::vector<std::vector<LocalizationLanguage>> FileLanguages;
    int Expected; // index of the chosen file, -1 for none
};

TEST(LanguageChoice, SelectsTheFileOfTheBestSlot) {
    // For zh-TW-Hant with the files zh-cn-hans and zh-tw, the second shares code and country and
    // wins, so the index is 1. For pt-PT no file is exact, and the bare pt beats pt-br, whose
    // country is a different one. BR and TW from the device match br and tw in a file, but a file
    // authored as PT does not match pt, so files have to be authored in lower case.
    const SelectCase cases[] = {
        {"pt-BR exact wins over the code alone", Lang("pt", "BR"), {{Lang("pt", "br")}, {Lang("pt")}}, 0},
        {"zh-TW-Hant by script",
         Lang("zh", "TW", "Hant"),
         {{Lang("zh", "", "hant")}, {Lang("zh", "tw")}, {Lang("zh", "cn", "hans")}},
         0},
        {"code and country before the code alone",
         Lang("zh", "TW", "Hant"),
         {{Lang("zh", "cn", "hans")}, {Lang("zh", "tw")}},
         1},
        {"only a code before a code with more", Lang("pt", "PT"), {{Lang("pt", "br")}, {Lang("pt")}}, 1},
        {"two exact files: the later wins", Lang("en", "US"), {{Lang("en", "us")}, {Lang("en", "us")}}, 1},
        {"PT as authored never matches pt", Lang("pt"), {{Lang("PT")}}, -1},
        {"nothing fits", Lang("de"), {{Lang("en")}}, -1},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::shared_ptr<ILocalizationFile>> files;
        for (const auto& languages : c.FileLanguages) {
            // All files get the same code x, so the choice can rest only on their languages.
            files.push_back(JsonFile("x", {{"k", "v"}}, false, false, languages));
        }
        const auto chosen = LocalizationFileSelector::SelectPreferredFile(c.Device, files);
        if (c.Expected < 0) {
            EXPECT_EQ(chosen, nullptr);
        } else {
            // Compares pointers and not contents, which is what tells the later of two equal files
            // from the earlier.
            EXPECT_EQ(chosen, files[static_cast<std::size_t>(c.Expected)]);
        }
    }
}

TEST(LanguageChoice, FormatLangCodeRunsTheFirstTwoPiecesTogether) {
    struct Case {
        const char* Code;
        const char* Expected;
        std::vector<std::string> Parts;
    };
    // The code is lower-cased and split at hyphens and underscores, and the first two parts are
    // joined: zh_Hant_TW gives zh, hant and tw, and the code zhhant. An empty part counts as a
    // part: pt--br gives pt, an empty part and br, so the joined code is just pt.
    const Case cases[] = {
        {"pt-BR", "ptbr", {"pt", "br"}},
        {"zh_Hant_TW", "zhhant", {"zh", "hant", "tw"}},
        {"pt--br", "pt", {"pt", "", "br"}},
        {"sr-Latn-RS", "srlatn", {"sr", "latn", "rs"}},
        {"EN", "en", {"en"}},
    };
    for (const Case& c : cases) {
        const FormattedLangCode formatted = LocalizationTextFileProviderBase::FormatLangCode(c.Code);
        EXPECT_EQ(formatted.Code, c.Expected) << c.Code;
        EXPECT_EQ(formatted.Parts, c.Parts) << c.Code;
    }
}

// Files, device languages and fonts of one provider.
struct Fixture {
    // Shared with the language detector, so languages set here after construction are seen when
    // the provider is initialized.
    std::shared_ptr<Fakes::FakeVaneUtils> device = std::make_shared<Fakes::FakeVaneUtils>();
    std::shared_ptr<TextFontsControllerSettings> fonts = std::make_shared<TextFontsControllerSettings>();
    std::shared_ptr<CultureInfoConfig> culture = std::make_shared<CultureInfoConfig>();
    std::shared_ptr<LocalizationTextFileProvider> provider;

    // Connects the parts but does not initialize the provider, because tests set the device
    // languages first. fontCodes are the languages that count as having a font; the meta carries
    // only these codes and no font file, which is enough for the settings checker.
    explicit Fixture(std::vector<std::shared_ptr<ILocalizationFile>> files,
                     std::vector<std::string> fontCodes) {
        auto meta = std::make_shared<TextFontFileMeta>();
        meta->Languages = std::move(fontCodes);
        fonts->Fonts.push_back(meta);
        provider = std::make_shared<LocalizationTextFileProvider>(
            Testing::FilesOf(std::move(files)), std::make_shared<LanguageDetector>(device), culture,
            std::make_shared<LocalizationSettingsChecker>(fonts));
    }
};

TEST(LanguageChoice, StartsInTheDeviceLanguageElseTheDefault) {
    // Makes new file objects for each block, so nothing that one provider loaded carries over to
    // the next.
    auto files = [] {
        return std::vector<std::shared_ptr<ILocalizationFile>>{
            JsonFile("en", {{"k", "en"}}, true, false, {Lang("en")}),
            JsonFile("pt", {{"k", "pt"}}, false, false, {Lang("pt", "br")}),
            JsonFile("de", {{"k", "de"}}, false, false, {Lang("de")})};
    };
    {
        Fixture f(files(), {"en", "pt", "de"});
        // French comes first but has no file, so the search goes on to pt with BR, which matches
        // the pt-br file and has a font.
        f.device->Languages = {{"fr", "FR", "", ""}, {"pt", "BR", "", ""}};
        f.provider->Initialize();
        EXPECT_EQ(f.provider->GetActualCode(), "pt");
        EXPECT_EQ(*f.provider->TryGetValue("k"), "pt");
    }
    {
        // German has no font: the choice moves on, with one report.
        Fakes::ScopedRecordingAnalytics analytics;
        Fixture f(files(), {"en", "pt"});
        f.device->Languages = {{"de", "", "", ""}};
        f.provider->Initialize();
        EXPECT_EQ(f.provider->GetActualCode(), "en");
        const auto events = analytics->EventsNamed("game_handled_exception");
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(events[0].Param("source"), "LocalizationSettingsChecker");
        EXPECT_EQ(events[0].Param("reason"), "invalid_value");
        EXPECT_EQ(events[0].Param("subject"), "TextFontsControllerSettings");
        EXPECT_EQ(events[0].Param("message"), "HasFontForCode de - false. Need to fix settings");
    }
    {
        // A default without font: no current file, and lookups miss.
        Fixture f(files(), {"pt"});
        // de has a file but no font, and neither has the default en. pt has both but is not tried,
        // because the device does not ask for it.
        f.device->Languages = {{"de", "", "", ""}};
        f.provider->Initialize();
        EXPECT_EQ(f.provider->GetActualCode(), "");
        // A lookup returns a pointer, and null stands for a miss. Here there is no current file to
        // look in, and IsArabic answers false for the same reason.
        EXPECT_EQ(f.provider->TryGetValue("k"), nullptr);
        EXPECT_FALSE(f.provider->IsArabic());
    }
}

TEST(LanguageChoice, SwitchesByNormalisedCode) {
    struct Case {
        const char* Request;
        const char* Expected;
    };
    // The whole normalised code is tried first, then its first part, then the default. sr-Latn-RS
    // becomes srlatn, which no file has, so its first part sr is tried and found.
    const Case cases[] = {
        {"ca", "es"},         // the second code of "es,ca"
        {"pt-BR", "ptbr"},    // normalised to a file code
        {"sr-Latn-RS", "sr"}, // no srlatn: the first part
        {"xx", "en"},         // unknown: the default
        {"PT_br", "ptbr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Request);
        // Apart from en the files have no list of languages, so a switch has to find them by their
        // codes. A file for pt-BR therefore carries the joined form ptbr.
        Fixture f({JsonFile("en", {{"k", "en"}}, true, false, {Lang("en")}), JsonFile("es,ca", {{"k", "es"}}),
                   JsonFile("ptbr", {{"k", "ptbr"}}), JsonFile("sr", {{"k", "sr"}})},
                  {"en", "es", "ptbr", "sr"});
        f.device->Languages = {{"en", "", "", ""}};
        f.provider->Initialize();
        f.provider->SetActualLocalization(c.Request);
        EXPECT_EQ(f.provider->GetActualCode(), c.Expected);
    }
}

// A damaged language file of the device's language: its read fails with a
// reason, reported once, and the game goes on in the default language.
TEST(LanguageChoice, ADamagedFileOfTheDeviceLanguageFallsBackToTheDefaultWithOneReport) {
    Fakes::ScopedRecordingAnalytics analytics;
    // The JSON breaks off inside its first entry. Building the file does not fail; the damage
    // shows only when the data is read. JsonFile is not used because it writes complete JSON.
    const auto damaged = std::make_shared<LocalizationTextFile>(
        "pt", TextAsset::FromText("texts_pt", R"({"LocalizationList":[{"Key":"k","Val)"), false, false,
        std::vector<LocalizationLanguage>{Lang("pt", "br")});
    // pt is among the font codes, so the font check passes and the fallback can only come from the
    // failed read.
    Fixture f({JsonFile("en", {{"k", "en"}}, true, false, {Lang("en")}), damaged}, {"en", "pt"});
    f.device->Languages = {{"pt", "BR", "", ""}};
    f.provider->Initialize();
    EXPECT_EQ(f.provider->GetActualCode(), "en");
    EXPECT_EQ(*f.provider->TryGetValue("k"), "en");
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("subject"), "texts_pt");

    // Reads the file once more without the provider: the failure comes back as a value with a
    // reason and a message, and not as an exception. The reports were collected above, so this
    // read does not change their count.
    const LanguageFileResult read = damaged->CreateData();
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().reason, LanguageFileFailure::ParseError);
    EXPECT_FALSE(read.Error().message.empty());
}

// Passes every call on to the wrapped file except UnloadFiles, which it counts and keeps to
// itself, so the wrapped file is not unloaded through it. The wrapped file must not be null, since
// the calls go straight to it.
class CountingFile final : public ILocalizationFile {
public:
    explicit CountingFile(std::shared_ptr<ILocalizationFile> inner) : _inner(std::move(inner)) {}
    int Unloads = 0;
    const std::vector<LocalizationLanguage>& Languages() const override { return _inner->Languages(); }
    std::string LanguageCode() const override { return _inner->LanguageCode(); }
    std::string LanguageCodeFull() const override { return _inner->LanguageCodeFull(); }
    std::vector<std::string> LanguageCodes() const override { return _inner->LanguageCodes(); }
    bool IsArabic() const override { return _inner->IsArabic(); }
    bool IsDefault() const override { return _inner->IsDefault(); }
    std::string FileCode() const override { return _inner->FileCode(); }
    void UnloadFiles() override { ++Unloads; }
    LanguageFileResult CreateData() override { return _inner->CreateData(); }

private:
    std::shared_ptr<ILocalizationFile> _inner;
};

TEST(LanguageChoice, ASwitchToTheCurrentCodeDoesNotEvenUnload) {
    auto en = std::make_shared<CountingFile>(JsonFile("en", {{"k", "en"}}, true, false, {Lang("en")}));
    Fixture f({en, JsonFile("ar", {{"k", "ar"}}, false, true)}, {"en", "ar"});
    f.provider->Initialize();
    f.provider->SetActualLocalization("en");
    // en is already current, so the request ends before the file is touched. The switch to ar then
    // leaves en and unloads it exactly once.
    EXPECT_EQ(en->Unloads, 0);
    f.provider->SetActualLocalization("ar");
    EXPECT_EQ(en->Unloads, 1);
    EXPECT_TRUE(f.provider->IsArabic());
}

TEST(LanguageChoice, DeviceLanguagesAreLowerCasedAndListedAsCodes) {
    auto device = std::make_shared<Fakes::FakeVaneUtils>();
    // The script is the fourth field. The third, x for Chinese, appears in neither of the results
    // below.
    device->Languages = {{"zh", "TW", "x", "Hant"}, {"PT", "", "", ""}};
    LanguageDetector detector(device);
    const std::vector<LocalizationLanguage> languages = detector.GetLanguages();
    ASSERT_EQ(languages.size(), 2U);
    EXPECT_EQ(languages[0], Lang("zh", "tw", "hant"));
    EXPECT_EQ(languages[1], Lang("pt"));
    // Each language expands from the particular to the general: with script, with country, then
    // the code alone. These codes keep the device's case, as in PT, while GetLanguages lower-cases
    // them. A language with neither script nor country gives a single code.
    EXPECT_EQ(detector.GetLocalizationCodes(), (std::vector<std::string>{"zh_Hant", "zh_TW", "zh", "PT"}));
}

TEST(LanguageChoice, LanguagesCompareNoneAndEmptyAsDifferent) {
    EXPECT_NE(LocalizationLanguage("en", std::nullopt, std::nullopt), Lang("en"));
    // Code and country run together without a separator, the same form that FormatLangCode gives
    // for pt-BR.
    EXPECT_EQ(Lang("pt", "br").ToString(), "ptbr");
    EXPECT_EQ(Lang("pt", "br").Hash(), Lang("pt", "br").Hash());
    // The complaint is returned as text and not thrown.
    EXPECT_EQ(LocalizationLanguage().Validate(), "Code is null or empty");
}

// Value is a double in every case. Where Whole is set it is cast to a 64-bit integer, so one table
// drives both overloads of FormatNumber.
struct NumberCase {
    const char* Name;
    double Value;
    bool Whole;
    const char* Pattern;
    const char* English;
    const char* SpaceComma;
};

TEST(NumberFormatting, GroupsAndRoundsWithTheLanguagesSeparators) {
    // 0.125 is exact in binary, so it is a true half and rounds away from zero to 0.13. 1.005 is
    // stored slightly below its written value, so it rounds down to 1.00. 999999.999 rounds up to
    // 1000000.00 and so gains a digit and a third group, which means that grouping has to follow
    // rounding.
    const NumberCase cases[] = {
        {"million", 1200000, true, "N0", "1,200,000", "1 200 000"},
        {"thousand and a half", 1000.5, false, "N2", "1,000.50", "1 000,50"},
        {"negative", -1200, true, "N0", "-1,200", "-1 200"},
        {"exact half away from zero", 0.125, false, "N2", "0.13", "0,13"},
        {"inexact value below the half", 1.005, false, "N2", "1.00", "1,00"},
        {"carry into a new group", 999999.999, false, "N2", "1,000,000.00", "1 000 000,00"},
        {"negative half", -2.5, false, "N0", "-3", "-3"},
        {"small", 7, true, "N0", "7", "7"},
        {"fixed has no groups", 12345.678, false, "F1", "12345.7", "12345,7"},
    };
    // Runs the whole table twice, first in English and then in French, each time with a new
    // provider and controller.
    for (const bool spaceComma : {false, true}) {
        Fixture f({JsonFile("en", {{"k", "v"}}, true, false, {Lang("en")}), JsonFile("fr", {{"k", "v"}})},
                  {"en", "fr"});
        // Only fr has an entry. English has none and is expected to use a comma between groups and
        // a point before decimals.
        f.culture->CulturesInfo = {
            {{"fr"},
             {{SeparatorType::NumberGroupSeparator, " "}, {SeparatorType::NumberDecimalSeparator, ","}}}};
        f.provider->Initialize();
        auto controller = std::make_shared<LocalizationControllerBase>(f.provider);
        controller->Initialize();
        if (spaceComma) {
            controller->SetLanguage("fr");
        }
        // Fetched after the switch, so its separators are those of the language now current.
        const CultureNumberFormatter& formatter = *controller->NumberFormatter();
        for (const NumberCase& c : cases) {
            SCOPED_TRACE(c.Name);
            const std::string text =
                c.Whole ? formatter.FormatNumber(static_cast<std::int64_t>(c.Value), c.Pattern)
                        : formatter.FormatNumber(c.Value, c.Pattern);
            EXPECT_EQ(text, spaceComma ? c.SpaceComma : c.English);
        }
    }
}

TEST(NumberFormatting, TheFirstSeparatorOfEachTypeWins) {
    CultureInfoConfig config;
    // Entries are searched in order for each type of separator. The decimal comma of the first
    // entry wins over the semicolon of the second, but the first has no group separator, so the
    // point comes from the second. The code fr listed twice in one entry does no harm.
    config.CulturesInfo = {
        {{"fr", "fr"}, {{SeparatorType::NumberDecimalSeparator, ","}}},
        {{"fr"}, {{SeparatorType::NumberGroupSeparator, "."}, {SeparatorType::NumberDecimalSeparator, ";"}}}};
    EXPECT_EQ(config.Separator("fr", SeparatorType::NumberDecimalSeparator), ",");
    EXPECT_EQ(config.Separator("fr", SeparatorType::NumberGroupSeparator), ".");
    // A code without an entry gives nullopt, so a caller can tell it from a separator that is set.
    EXPECT_EQ(config.Separator("de", SeparatorType::NumberGroupSeparator), std::nullopt);
}

} // namespace
} // namespace Corvane::Localization
