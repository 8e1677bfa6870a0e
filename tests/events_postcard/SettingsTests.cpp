/*
 * Checks the postcard settings as a filled-in object, as the JSON file in the source tree and as
 * broken or mistyped input. Load gives a result that tests false when nothing usable can be read,
 * while FromJson returns settings and lets a bad member fall back on its own.
 */
#include "events/postcard/module/PostcardSettingsScriptable.h"
#include "support/TempFiles.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

// Zero is an accepted delay and a negative one is refused. When both members are bad, the sound is
// named first and the two texts are joined with a comma.
TEST(PostcardSettings, IsValidNamesEachProblemInOrder) {
    const struct {
        const char* ClickSoundId;
        float WinDelay;
        std::optional<std::string> Error;
    } cases[] = {
        {"click", 1.0F, std::nullopt},
        {"click", 0.0F, std::nullopt},
        {"", 1.0F, "ClickSoundId didn't setted up"},
        {"click", -0.5F, "PostcardWinDelay less than 0"},
        {"", -0.5F, "ClickSoundId didn't setted up, PostcardWinDelay less than 0"},
    };
    for (const auto& c : cases) {
        PostcardSettingsScriptable settings;
        settings.ClickSoundId = c.ClickSoundId;
        settings.PostcardWinDelay = c.WinDelay;
        EXPECT_EQ(settings.IsValid(), c.Error) << c.ClickSoundId << " " << c.WinDelay;
    }
}

TEST(PostcardSettings, TheShippedFileIsValid) {
    const auto settings = PostcardSettingsScriptable::Load(std::filesystem::path(TALLYRUN_SOURCE_DIR) /
                                                           "assets" / "settings" / "PostcardSettings.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->IsValid(), std::nullopt);
    EXPECT_TRUE(settings->UseOpenFade);
    EXPECT_FLOAT_EQ(settings->PostcardWinDelay, 1.0F);
}

TEST(PostcardSettings, AFileThatIsNotAnObjectLoadsNothing) {
    Corvane::Tests::TempDirectory folder;
    const auto path = folder.Path() / "PostcardSettings.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the path.
    std::ofstream(path) << "[1, 2";
    EXPECT_FALSE(PostcardSettingsScriptable::Load(path));
    EXPECT_FALSE(PostcardSettingsScriptable::Load(folder.Path() / "absent.json"));
    const auto partial =
        PostcardSettingsScriptable::FromJson(nlohmann::json{{"UseOpenFade", "yes"}, {"PostcardWinDelay", 2}});
    EXPECT_TRUE(partial.UseOpenFade) << "a member of the wrong type keeps its default";
    EXPECT_FLOAT_EQ(partial.PostcardWinDelay, 2.0F);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38.
    const auto endless = PostcardSettingsScriptable::FromJson(nlohmann::json{{"PostcardWinDelay", 1e39}});
    EXPECT_FLOAT_EQ(endless.PostcardWinDelay, 0.0F) << "a delay a float cannot hold keeps its default";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
