// The screenshot tool over a fake capture: which images a run takes, where
// it puts them, what it archives, and the launch parameters it refuses.
#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "platform/screencast/AdbParametersManager.h"
#include "platform/screencast/IteratorMock.h"
#include "platform/screencast/JpegCapture.h"
#include "platform/screencast/ScreenCaster.h"
#include "platform/screencast/ScreencasterException.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include <zip.h>

namespace Corvane::Platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
// The folder name a run builds from the clock that CastRun sets, in the order day, month, year,
// hour, minute. Changing that clock means changing this too.
constexpr const char* RunName = "Screencast_07-03-2026-09-05";

// An iterator over a temporary folder whose capture writes a stand-in image
// and notes its path below the folder; `failAt` (1-based) fails that one.
class TempIterator final : public IteratorMock {
public:
    // The callback is handed to the base before _folder exists, so it may run only after
    // construction has ended. `captured` is held by reference and must outlive the iterator.
    TempIterator(fs::path folder, std::vector<std::string>& captured, int failAt)
        : IteratorMock([this, &captured, failAt](const fs::path& file) -> ScreencastResult {
              // Noted before the failure check, so a failed capture is listed as well.
              // generic_string keeps forward slashes on every platform, as the expected paths do.
              captured.push_back(fs::relative(file, _folder).generic_string());
              // The list already holds this image, so its size is at least 1 and a failAt of 0
              // never matches.
              if (static_cast<int>(captured.size()) == failAt) {
                  return Base::Fail(ScreencastFailure::CannotWrite, "cannot write " + file.string());
              }
              // The temporary stream closes at the end of the statement, so the bytes are written
              // before success is returned. A stream creates no folders; the parent must exist by
              // now.
              std::ofstream(file, std::ios::binary) << "jpeg";
              return {};
          }),
          _folder(std::move(folder)) {}
    fs::path PathToSave() const override { return _folder; }

private:
    fs::path _folder;
};

// One run of the tool with everything it touches. The callbacks built here capture `this`, so the
// object must stay in place and outlive the run.
struct CastRun {
    Engine::HeadlessHarness harness;
    Tests::TempDirectory folder;
    std::vector<std::string> captured;
    std::vector<std::string> languages;
    std::vector<std::string> shown; // "+name" when shown, "-name" when hidden
    bool completed = false;
    Engine::Handle<ScreenCaster> caster;

    explicit CastRun(int failAt = 0) {
        // Has to come before the run starts, as the expected paths contain this time through
        // RunName.
        Core::CTime::SetUtcNow(Core::DateTime(2026, 3, 7, 9, 5, 0, Core::DateTimeKind::Local));
        auto* component = Engine::GameObject::Create("ScreenCaster", nullptr)->AddComponent<ScreenCaster>();
        component->SetProvider(std::make_unique<TempIterator>(folder.Path(), captured, failAt));
        // The handle reads as null once the object is destroyed, which is how tests tell a
        // finished run from one that stopped.
        caster = component;
    }

    // `filter` is what the "screens" parameter selects by. `name` is a pattern in which {0} stands
    // for the screen's name, so "store_{0}" with "a/b" ends up as "store_a_b" once the slash is
    // escaped.
    IterationDescription Instruction(std::string filter, std::string name, std::vector<std::string> elements,
                                     std::string skip = {}) {
        IterationDescription d;
        d.AdbFilterName = std::move(filter);
        d.Name = std::move(name);
        // The elements are stored as std::any holding std::string. The callbacks below must cast
        // to exactly that type, or any_cast throws.
        d.List.emplace(elements.begin(), elements.end());
        d.GetScreenName = [](const std::any& e) { return std::any_cast<std::string>(e); };
        d.ActivateObject = [this](const std::any& e) {
            shown.push_back("+" + std::any_cast<std::string>(e));
            return Engine::YieldInstruction{};
        };
        d.DisableObject = [this](const std::any& e) {
            shown.push_back("-" + std::any_cast<std::string>(e));
            return Engine::YieldInstruction{};
        };
        if (!skip.empty()) {
            // Captured by value because the parameter is gone by the time the condition is
            // evaluated.
            d.SkipCondition = [skip](const std::any& e) { return std::any_cast<std::string>(e) == skip; };
        }
        return d;
    }
    ScreenCaster::Instructions Screens() {
        return {Instruction("menu", "", {"Main", "Settings"}), Instruction("store", "store_{0}", {"a/b"})};
    }
    void Start(const Json& parameters, ScreenCaster::Instructions instructions = {}) {
        if (instructions.empty()) {
            instructions = Screens();
        }
        // Call this once per CastRun: a completed run destroys the caster, and the handle is
        // dereferenced unchecked. "de" and "fr" are the host's own languages, used when
        // "localizations" is "all".
        caster.Get()->ScreencastAllScenes(
            std::move(instructions), {"de", "fr"},
            [this](const std::string& code) { languages.push_back(code); }, [this] { completed = true; },
            parameters);
        // Far more steps than the largest case, six images, should need; a run that has not ended
        // by then shows up as `completed` still false.
        harness.Step(200);
    }
};

Json Parameters(const std::string& mode, const std::string& localizations, const std::string& screens) {
    return {{"screencaster", "on"}, {"mode", mode}, {"localizations", localizations}, {"screens", screens}};
}

std::vector<std::string> ArchiveEntries(const fs::path& archive) {
    std::vector<std::string> names;
    int error = 0;
    zip_t* zip = zip_open(archive.string().c_str(), ZIP_RDONLY, &error);
    // An archive that cannot be opened gives an empty list, the same as one without entries.
    if (!zip) {
        return names;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        // The name belongs to the archive and is valid only while it is open, so it is copied
        // before zip_close.
        names.emplace_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
    }
    zip_close(zip);
    return names;
}

std::vector<std::string> InRun(std::vector<std::string> names) {
    for (std::string& name : names) {
        name = std::string(RunName) + "/" + name;
    }
    return names;
}

TEST(ScreenCaster, EachModeLaysOutTheImagesOfEveryLanguageInItsWay) {
    struct Case {
        const char* name;
        Json parameters;
        std::vector<std::string> languages;
        std::vector<std::string> captured;
    };
    // "screen" makes a folder per screen with a file per language, "locale" a folder per language
    // with numbers starting again at 1, and "none" a flat list numbered through the whole run. The
    // different spellings of "all" show that its case does not matter.
    const Case cases[] = {
        {"screen, both languages, every screen",
         Parameters("screen", "en,ar", "All"),
         {"en", "ar"},
         InRun({"Main/en.jpg", "Settings/en.jpg", "store_a_b/en.jpg", "Main/ar.jpg", "Settings/ar.jpg",
                "store_a_b/ar.jpg"})},
        {"locale, numbered per language",
         Parameters("locale", "en,ar", "all"),
         {"en", "ar"},
         InRun({"en/1.Main.jpg", "en/2.Settings.jpg", "en/3.store_a_b.jpg", "ar/1.Main.jpg",
                "ar/2.Settings.jpg", "ar/3.store_a_b.jpg"})},
        {"none, counted across the run",
         Parameters("none", "en,ar", "ALL"),
         {"en", "ar"},
         InRun({"1.Main_en.jpg", "2.Settings_en.jpg", "3.store_a_b_en.jpg", "4.Main_ar.jpg",
                "5.Settings_ar.jpg", "6.store_a_b_ar.jpg"})},
        {"the host's languages, one screen",
         Parameters("locale", "all", "store"),
         {"de", "fr"},
         InRun({"de/1.store_a_b.jpg", "fr/1.store_a_b.jpg"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastRun run;
        run.Start(c.parameters);
        EXPECT_EQ(run.languages, c.languages);
        EXPECT_EQ(run.captured, c.captured);
        EXPECT_TRUE(run.completed);
        EXPECT_EQ(run.caster.Get(), nullptr) << "the run destroys its object";
        // The archive holds every image under the run's folder, which stays.
        std::vector<std::string> entries;
        for (const std::string& image : c.captured) {
            // Cutting off only the run's name keeps the slash after it, so the entry for
            // "Main/en.jpg" is expected as "/Main/en.jpg".
            entries.push_back(image.substr(std::string(RunName).size()));
            EXPECT_TRUE(fs::exists(run.folder / image)) << image;
        }
        // The entries read from the archive are not sorted, so this also requires them to be
        // stored in sorted order.
        std::ranges::sort(entries);
        EXPECT_EQ(ArchiveEntries(run.folder / (std::string(RunName) + ".zip")), entries);
    }
}

TEST(ScreenCaster, AScreenTwiceInALanguageGetsANumberedFolderAndASkippedOneIsOnlyShown) {
    CastRun run;
    run.Start(Parameters("screen", "en", "all"),
              {run.Instruction("menu", "", {"Main", "Main", "Settings"}, "Settings")});
    // The second "Main" would overwrite the first in the same language, so its folder becomes "1.
    // Main".
    EXPECT_EQ(run.captured, InRun({"Main/en.jpg", "1. Main/en.jpg"}));
    // The skip condition takes effect after the screen has been shown: "Settings" is activated,
    // but neither captured nor hidden again.
    EXPECT_EQ(run.shown, (std::vector<std::string>{"+Main", "-Main", "+Main", "-Main", "+Settings"}));
}

TEST(ScreenCaster, ACaptureThatCannotBeWrittenEndsTheRunWithoutAnArchive) {
    CastRun run(2);
    run.Start(Parameters("locale", "en,ar", "all"));
    // The first image and the one that failed; the remaining four are not attempted.
    EXPECT_EQ(run.captured.size(), 2U);
    // Unlike a completed run, a failed one keeps its object, so the failure can still be read from
    // it.
    ASSERT_NE(run.caster.Get(), nullptr);
    ASSERT_TRUE(run.caster.Get()->LastFailure().has_value());
    EXPECT_NE(run.caster.Get()->LastFailure()->message.find("cannot write"), std::string::npos);
    EXPECT_FALSE(run.completed);
    EXPECT_FALSE(fs::exists(run.folder / (std::string(RunName) + ".zip")));
}

TEST(ScreenCaster, BadLaunchParametersAreRefusedBeforeAnythingIsCaptured) {
    const std::string missing = "A required parameter is missing.";
    struct Case {
        const char* name;
        Json parameters;
        std::string message; // empty: any
        std::string parameter;
    };
    Json noScreens = Parameters("screen", "en", "all");
    noScreens.erase("screens");
    Json number = Parameters("screen", "en", "all");
    // A value of the wrong JSON type must be refused with the parameter's name, not escape as an
    // error of the JSON library.
    number["mode"] = 1;
    const Case cases[] = {
        {"no switch", Json::object(), missing, "screencaster"},
        {"no screens", noScreens, missing, "screens"},
        {"mode with a capital", Parameters("Screen", "en", "all"),
         "The mode can be set to either the 'locale' or the 'screen' or the 'none' value.", "mode"},
        {"a number", number, "", "mode"},
        {"a parent folder", Parameters("screen", "../evil", "all"), "", "localizations"},
        {"no language", Parameters("screen", "", "all"), "", "localizations"},
        {"an empty language", Parameters("screen", "en,,ar", "all"), "", "localizations"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastRun run;
        try {
            run.Start(c.parameters);
            // Reached only if Start returned normally. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const ScreencasterException& error) {
            if (!c.message.empty()) {
                EXPECT_EQ(std::string(error.what()), c.message);
            }
            EXPECT_EQ(error.ParamName(), c.parameter);
        }
        EXPECT_TRUE(run.captured.empty());
        // The refusal comes before the run's folder is created, so nothing at all is left on disk.
        EXPECT_TRUE(Tests::ListFolder(run.folder.Path()).empty());
    }
}

TEST(ScreenCaster, AnySwitchButOnDoesNothing) {
    CastRun run;
    Json off = Parameters("screen", "en", "all");
    off["screencaster"] = "off";
    // "off" is a valid answer and raises nothing, whereas a missing switch is refused. The
    // completion callback is not called and the object stays.
    run.Start(off);
    EXPECT_TRUE(run.captured.empty());
    EXPECT_FALSE(run.completed);
    EXPECT_NE(run.caster.Get(), nullptr);
}

TEST(JpegCapture, WritesTheLastFrameAsAJpegAndFailsWhereItCannotWrite) {
    Engine::HeadlessHarness harness;
    // Gives the engine one frame, so that there is a last frame to save.
    harness.Step(1);
    const Tests::TempDirectory folder;
    ASSERT_TRUE(JpegCapture::SaveLastFrame(folder / "frame.jpg"));
    const Tests::Bytes bytes = Tests::ReadFileBytes(folder / "frame.jpg");
    ASSERT_GT(bytes.size(), 2U);
    // 0xFF 0xD8 is the marker that every JPEG file starts with.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    // Missing parent folders are not created; the save reports failure instead.
    EXPECT_FALSE(JpegCapture::SaveLastFrame(folder / "no" / "such" / "frame.jpg"));
}

TEST(IteratorMock, EscapesWhatAFileNameMayNotHold) {
    // Each of the nine characters becomes one underscore, so the length stays the same; spaces and
    // dots are left as they are.
    EXPECT_EQ(IteratorMock::EscapePathCharacters("a/b\\c:d*e?f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j");
    EXPECT_EQ(IteratorMock::EscapePathCharacters("Main menu. 1"), "Main menu. 1");
}

} // namespace
} // namespace Corvane::Platform
