// The gallery's windows page, driven by the script a user runs.

#include "engine/HeadlessHarness.h"
#include "engine/TemplateRegistry.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"
#include "ui/gallery/WindowsPage.h"
#include "ui/windows/WindowsManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace Corvane::Gallery {
namespace {

// The screen size fixes the size of the rendered target, and the clear colour can show wherever no
// window covers it, so the golden pictures depend on both.
class WindowsGallery : public ::testing::Test {
protected:
    WindowsGallery() : harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        harness.host().SetClearColor(0.96f, 0.95f, 0.92f);
    }

    Engine::HeadlessHarness harness;
};

// Each screenshot of the script is compared with the reviewed picture of
// that name; the window on top at that moment is checked too.
TEST_F(WindowsGallery, TheScriptShowsTheMenuTheDialogAndTheMenuAgain) {
    const WindowsPage page = BuildWindowsPage();
    std::ifstream script(TALLYRUN_WINDOWS_SCRIPT);
    ASSERT_TRUE(script);
    // Each picture name used in the script needs an entry here, as at() throws for an unknown one.
    const std::map<std::string, std::string> topAt = {{"windows_menu.png", "Menu"},
                                                      {"windows_dialog.png", "Dialog"},
                                                      {"windows_back.png", "Menu"},
                                                      {"windows_details.png", "Details"}};
    int shots = 0;
    std::string line;
    while (std::getline(script, line)) {
        // Tests for a prefix. "screenshot " has 11 characters, so "screenshot windows_menu.png"
        // leaves "windows_menu.png".
        if (line.rfind("screenshot ", 0) == 0) {
            const std::string name = line.substr(11);
            SCOPED_TRACE(name + " after line " + std::to_string(shots));
            Testing::ExpectMatchesGolden(harness.target(), name, 8, 60);
            ASSERT_NE(page.Manager->GetTop(), nullptr);
            EXPECT_EQ(page.Manager->GetTop()->ScreenId(), topAt.at(name));
            ++shots;
            continue;
        }
        // Commands are run line by line, so that a comparison sees the state exactly at its place
        // in the script.
        std::istringstream one(line);
        ASSERT_TRUE(harness.RunScript(one)) << line;
    }
    // Six shots share four names, so some pictures must match more than once. The count also
    // catches a script that stops taking them.
    EXPECT_EQ(shots, 6);
    EXPECT_FALSE(page.Manager->IsTopPopup());
    Engine::Object::DestroyImmediate(page.Root);
}

// Runs the gallery as a separate process in a temporary directory. It checks the exit code and
// that the pictures exist there, not what they show.
TEST(WindowsGalleryProgram, RunsTheScriptHeadless) {
    Tests::TempDirectory temp;
    const Tests::ProgramOutcome run = Tests::RunProgram(
        TALLYRUN_UIGALLERY, {"--page", "windows", "--headless", "--script", TALLYRUN_WINDOWS_SCRIPT},
        temp.Path());
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    for (const char* shot :
         {"windows_menu.png", "windows_dialog.png", "windows_back.png", "windows_details.png"})
        EXPECT_TRUE(std::filesystem::exists(temp.Path() / shot)) << shot;
}

} // namespace
} // namespace Corvane::Gallery
