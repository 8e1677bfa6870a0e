/*
 * Starts localization in process against the built assets folder, an empty folder and damaged
 * copies, and runs the command-line tool as a separate program. The in-process tests go through
 * LocalizationAssets::Start with a fake device and resources provider, then ask the returned
 * services for the texts, fonts and language a game would get. Analytics recorders are made before
 * a start so that they catch what it reports. The fixture puts back the process-wide controller
 * after each test. The tool tests share none of this: they judge by exit code, printed text and
 * files in a temporary folder.
 */
#include "base/EnumNames.h"
#include "engine/text/FontAsset.h"
#include "fakes/FakeResourcesProvider.h"
#include "fakes/RecordingAnalytics.h"
#include "l10n/LocalizationAssets.h"
#include "l10n/ProjectFontStyle.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Localization {
namespace {

// The device as a test describes it.
class Device final : public ILanguageDetector {
public:
    explicit Device(std::vector<LocalizationLanguage> languages) : _languages(std::move(languages)) {}
    // Empty, so a test's device language reaches the code under test through GetLanguages alone.
    std::vector<std::string> GetLocalizationCodes() override { return {}; }
    std::vector<LocalizationLanguage> GetLanguages() override { return _languages; }

private:
    std::vector<LocalizationLanguage> _languages;
};

class ShippedFiles : public ::testing::Test {
protected:
    // Reads the instance before the test body can start anything; the destructor puts it back even
    // when an ASSERT ends the test early.
    ShippedFiles() : _previous(ILocalizationController::Instance()) {}
    ~ShippedFiles() override { ILocalizationController::SetInstance(_previous); }

    // Only the first field of the language is filled in. Each call makes a new device and
    // provider, so two starts in one test share neither.
    LocalizationAssets::Services Start(const std::string& device) {
        return LocalizationAssets::Start(
            TALLYRUN_BUILD_ASSETS,
            std::make_shared<Device>(std::vector<LocalizationLanguage>{{device, "", ""}}),
            std::make_shared<Fakes::FakeResourcesProvider>());
    }

private:
    // Owning, so the earlier controller stays alive until it is put back.
    std::shared_ptr<ILocalizationController> _previous;
};

TEST_F(ShippedFiles, EveryLanguageHasTheKitsKeysAndAFont) {
    Fakes::ScopedRecordingAnalytics analytics;
    const std::array<const char*, 7> keys{"um_timer_d",      "um_timer_h",   "um_timer_m",  "um_timer_s",
                                          "um_counter_mask", "um_counter_k", "um_counter_m"};
    for (const char* device : {"en", "ar", "de"}) {
        SCOPED_TRACE(device);
        const LocalizationAssets::Services services = Start(device);
        // The device "de" stands for a language that is not among the expected ones: "en" gives
        // "en", "ar" gives "ar" and "de" falls back to "en".
        const std::string expected = std::string(device) == "ar" ? "ar" : "en";
        EXPECT_EQ(services.Controller->GetActual(), expected);
        EXPECT_EQ(services.Controller->IsArabic(), expected == "ar");
        for (const char* key : keys) {
            EXPECT_FALSE(services.Controller->GetValueByKey(key).empty()) << key;
        }
        EXPECT_FALSE(services.Controller->GetValueByKey("month_12_day").empty());
        // Shown by the hammer button in hammer mode.
        EXPECT_FALSE(services.Controller->GetValueByKey("game_screen_hammer_tooltip").empty());
        EXPECT_TRUE(services.Fonts->GetFont(ProjectFontStyle::BodyDefault));
        EXPECT_TRUE(services.Fonts->GetFont(ProjectFontStyle::Title3Bold));
        EXPECT_EQ(services.Listener->GetDefaultLanguageCode(), "en");
    }
    // Covers the three starts of the loop and their lookups; the Arabic start below comes after
    // this check.
    EXPECT_TRUE(analytics->EventsNamed("game_handled_exception").empty());
    const LocalizationAssets::Services arabic = Start("ar");
    EXPECT_TRUE(arabic.Controller->UseHindu());
    // The digits stay Western although UseHindu is true. 1200000 is grouped as 1, 200 and 000,
    // joined by the Arabic thousands separator U+066C and not by a comma, so the literal must keep
    // that character.
    EXPECT_EQ(arabic.Controller->NumberFormatter()->FormatNumber(std::int64_t{1200000}), "1٬200٬000");
}

// A style drawn bold in English is drawn bold in Arabic too (Arabic titles
// read as titles), and the Latin letters and digits inside an Arabic bold
// text are bold as well.
TEST_F(ShippedFiles, ArabicDrawsBoldWhereEnglishDoes) {
    // Goes by the asset's name, with a capital B; a null font counts as not bold.
    const auto bold = [](const std::shared_ptr<Engine::FontAsset>& font) {
        return font && font->name().find("Bold") != std::string::npos;
    };
    const LocalizationAssets::Services english = Start("en");
    // Kept as plain values, so the comparison needs nothing from the English services once the
    // Arabic ones have started.
    std::vector<std::pair<ProjectFontStyle, bool>> englishBold;
    for (const auto& style : EnumNames(ProjectFontStyle{})) {
        // A style without an English font is skipped, so Arabic has to supply only the styles that
        // English has.
        if (const auto font = english.Fonts->GetFont(style.Value)) {
            englishBold.emplace_back(style.Value, bold(font->Asset));
        }
    }
    // With an empty list the loop below would pass without checking a style.
    ASSERT_FALSE(englishBold.empty());
    const LocalizationAssets::Services arabic = Start("ar");
    for (const auto& [style, isBold] : englishBold) {
        SCOPED_TRACE(Base::NameOf(style));
        const auto font = arabic.Fonts->GetFont(style);
        ASSERT_TRUE(font);
        EXPECT_EQ(bold(font->Asset), isBold);
        if (isBold) {
            // An ASSERT, because front() on an empty list is undefined behaviour.
            ASSERT_FALSE(font->Asset->fallbackFontAssets().empty());
            EXPECT_TRUE(bold(font->Asset->fallbackFontAssets().front()));
        }
    }
}

TEST_F(ShippedFiles, MissingSettingsAreReportedAndTheGameStillStarts) {
    Fakes::ScopedRecordingAnalytics analytics;
    Tests::TempDirectory empty;
    const LocalizationAssets::Services services = LocalizationAssets::Start(
        empty.Path(), std::make_shared<Device>(std::vector<LocalizationLanguage>{{"en", "", ""}}),
        std::make_shared<Fakes::FakeResourcesProvider>());
    // No language: a text shows its key.
    EXPECT_EQ(services.Controller->GetValueByKey("um_timer_d"), "um_timer_d");
    EXPECT_EQ(services.Controller->GetActual(), "");
    // Asks for at least one report; the damaged-file test below asks for exactly one.
    EXPECT_FALSE(analytics->EventsNamed("game_handled_exception").empty());
}

// A damaged language package or list used to blank every text without a
// word; now each text shows its key, after one report naming the file.
TEST_F(ShippedFiles, DamagedTextsShowTheirKeysAfterOneReportNamingTheFile) {
    struct Case {
        const char* Name;
        const char* File; // inside the assets folder
        // A plain function pointer, so the lambdas below can capture nothing and get the path as
        // their argument.
        void (*Damage)(const std::filesystem::path& file);
    };
    const std::vector<Case> cases{
        {"package cut short", "l10n.cvr",
         [](const std::filesystem::path& file) {
             // The first half stays as built, so the file still begins like a good package.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"package cut to its header", "l10n.cvr",
         [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 24); }},
        {"list a folder", "settings/LocalizationTextComponentFiles.json",
         [](const std::filesystem::path& file) {
             // The file has to go first, since a directory cannot be created over it. The path
             // then still exists but cannot be read as a file.
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         }},
        {"list not JSON", "settings/LocalizationTextComponentFiles.json",
         [](const std::filesystem::path& file) {
             // The stream is a temporary, closed at the end of the statement, so the cut-off JSON
             // is on disk before the start reads it.
             std::ofstream(file, std::ios::trunc) << "{\"FilesList\": [";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Tests::TempDirectory dir;
        const std::filesystem::path assets = dir.Path() / "assets";
        // The damage is done to a copy, new for each case, so the built assets stay whole and one
        // case's damage does not reach the next. The copy is recursive because the list lies in a
        // subfolder.
        std::filesystem::copy(TALLYRUN_BUILD_ASSETS, assets, std::filesystem::copy_options::recursive);
        c.Damage(assets / c.File);
        // Made inside the loop, so the count of reports below belongs to one case.
        Fakes::ScopedRecordingAnalytics analytics;
        ::testing::internal::CaptureStderr();
        const LocalizationAssets::Services services = LocalizationAssets::Start(
            assets, std::make_shared<Device>(std::vector<LocalizationLanguage>{{"en", "", ""}}),
            std::make_shared<Fakes::FakeResourcesProvider>());
        // Both lookups come before the reports are counted, so a report made for each missing text
        // would show up as a count above one.
        EXPECT_EQ(services.Controller->GetValueByKey("um_timer_d"), "um_timer_d");
        EXPECT_EQ(services.Controller->GetValueByKey("game_screen_hammer_tooltip"),
                  "game_screen_hammer_tooltip");
        // Ends the capture before the ASSERT below, which could otherwise leave the test with
        // standard error still redirected.
        const std::string log = ::testing::internal::GetCapturedStderr();
        const auto reports = analytics->EventsNamed("game_handled_exception");
        ASSERT_EQ(reports.size(), 1u);
        // The report carries only the file name, such as LocalizationTextComponentFiles.json
        // without its settings folder; the log line has the full path.
        EXPECT_EQ(reports[0].Param("subject"), std::filesystem::path(c.File).filename().string());
        EXPECT_NE(log.find((assets / c.File).string()), std::string::npos) << log;
    }
}

// What the tool printed, standard output then error.
std::string RunTool(const std::vector<std::string>& arguments, int& exitCode) {
    const Tests::ProgramOutcome run = Tests::RunProgram(TALLYRUN_L10N_TOOL, arguments);
    exitCode = run.ExitCode;
    // Joining both streams means that a comparison with the whole result also shows that nothing
    // else was printed on either.
    return run.Out + run.Err;
}

TEST(L10nTool, DumpsACompiledFileAsItsSource) {
    // Starts at a value that no check expects, so an exit code that was never set cannot pass for
    // success.
    int code = -1;
    const std::string dump =
        RunTool({"dump", std::string(TALLYRUN_L10N_GENERATED) + "/texts/en.bytes"}, code);
    EXPECT_EQ(code, 0);
    EXPECT_NE(dump.find("\"Key\": \"um_counter_mask\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Value\": \"{0}{1}{2}\""), std::string::npos) << dump;
}

// The codes expected here are 2 for a wrong or missing source and for an unknown command, 1 for an
// output that cannot be written, and 0 for success.
TEST(L10nTool, RefusesBadInputWithTheRightExitCodes) {
    Tests::TempDirectory temp;
    std::ifstream in(std::string(TALLYRUN_L10N_GENERATED) + "/texts/ar.bytes", std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto truncated = temp.Write("truncated.bytes", whole.substr(0, whole.size() / 2));
    int code = -1;
    // A damaged compiled file is bad input, named in words of the tool.
    EXPECT_EQ(RunTool({"dump", truncated.string()}, code),
              "tallyrun-l10n: " + truncated.string() +
                  " is not a compiled language file (damaged, cut short, or another kind of file)\n");
    EXPECT_EQ(code, 2);

    // The null value is accepted: compiled and dumped at the end of the test, it comes back as an
    // empty string.
    const auto good = temp.Write("good.json", R"({"LocalizationList":[{"Key":"a","Value":null}]})");
    const auto repeated = temp.Write(
        "repeated.json", R"({"LocalizationList":[{"Key":"a","Value":"1"},{"Key":"a","Value":"2"}]})");
    EXPECT_NE(RunTool({"compile", repeated.string(), (temp / "out.bytes").string()}, code).find("Key: a"),
              std::string::npos);
    EXPECT_EQ(code, 2) << "a wrong source is bad input";
    // A refused source leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(temp / "out.bytes"));

    const auto empty = temp.Write("empty.json", R"({"LocalizationList":[]})");
    RunTool({"compile", empty.string(), (temp / "out.bytes").string()}, code);
    EXPECT_EQ(code, 2);

    // Where the text breaks, not the parser's own message.
    const auto broken = temp.Write("broken.json", "{\"LocalizationList\": [\n  {\"Key\" \"a\"}]}");
    // In the second line two spaces and the brace take columns 1 to 3, "Key" takes 4 to 8, a space
    // 9 and "a" 10 to 12. Column 12 is thus the end of the string that stands where a colon
    // belongs.
    EXPECT_EQ(RunTool({"compile", broken.string(), (temp / "out.bytes").string()}, code),
              "tallyrun-l10n: " + broken.string() + " is not valid JSON (line 2, column 12)\n");
    EXPECT_EQ(code, 2);
    // The source is good, so only the output can fail: on Linux, /proc takes no new files or
    // folders, even from root.
    RunTool({"compile", good.string(), "/proc/x/out.bytes"}, code);
    EXPECT_EQ(code, 1) << "an output that cannot be written is work that failed";

    // A source that does not exist counts as bad input, not as failed work.
    RunTool({"compile", (temp / "missing.json").string(), (temp / "out.bytes").string()}, code);
    EXPECT_EQ(code, 2);
    RunTool({"frobnicate"}, code);
    EXPECT_EQ(code, 2);

    RunTool({"compile", good.string(), (temp / "good.bytes").string()}, code);
    EXPECT_EQ(code, 0);
    EXPECT_NE(RunTool({"dump", (temp / "good.bytes").string()}, code).find("\"Value\": \"\""),
              std::string::npos);
}

} // namespace
} // namespace Corvane::Localization
