// The croco page of the UI gallery played by its script through its real
// buttons (tests/data/croco_gallery.script): both banners' play buttons,
// the welcome popup's "to event" and "continue", the pause popup's OK; the
// banner in its two views and both popups drawn as the goldens show.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

bool HasPopup(const nlohmann::json& tree) {
    for (const auto& node : tree) {
        if (node.value("path", "").find("Popup(Clone)") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(CrocoGalleryPage, TheScriptPressesBothBannersAndEveryPopupButtonAndThePopupsClose) {
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY, {"--page", "croco", "--headless", "--script", TALLYRUN_CROCO_GALLERY_SCRIPT}, temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "active banner: play\npause banner: play\nwelcome: to event\nwelcome: closed\n"
                       "welcome: continue\nwelcome: closed\npause: ok\n");
    std::ifstream file(temp / "croco_after.json");
    EXPECT_FALSE(HasPopup(nlohmann::json::parse(file))) << "OK closes the pause popup";
    for (const char* golden : {"croco_banners.png", "croco_welcome.png", "croco_pause.png"}) {
        SCOPED_TRACE(golden);
        Corvane::Testing::ExpectPngMatchesGolden((temp / golden).string(), golden, 8, 150);
    }
}

} // namespace
