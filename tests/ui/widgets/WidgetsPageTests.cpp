#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Widgets {
namespace {

// The widgets page as the program draws it: a promo card, a card with its
// countdown and button, and a gradient banner; mirrored in Arabic.
TEST(WidgetsPage, DrawsTheCardsAndTheBannerOnAPhoneAndInArabic) {
    struct Case {
        const char* Golden;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {
        {"gallery_widgets_phone.png", {}},
        {"gallery_widgets_ar.png", {"--lang", "ar"}},
    };
    Tests::TempDirectory temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Golden);
        const auto shot = temp / c.Golden;
        std::vector<std::string> arguments = {"--page", "widgets",      "--headless", "--frames",
                                              "30",     "--screenshot", shot.string()};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, arguments);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        Testing::ExpectPngMatchesGolden(shot.string(), c.Golden, 8, 120);
    }
}

// The texts of a written tree by path, and which objects take presses.
struct TreeTexts {
    std::map<std::string, std::string> Texts;
    std::vector<std::string> Interactable;
};

TreeTexts ReadTree(const std::filesystem::path& file) {
    std::ifstream in(file);
    const auto objects = nlohmann::json::parse(in, nullptr, false);
    TreeTexts tree;
    if (!objects.is_array())
        return tree;
    for (const auto& object : objects) {
        if (object.contains("text"))
            tree.Texts[object["path"]] = object["text"];
        if (object.value("interactable", false))
            tree.Interactable.push_back(object["path"]);
    }
    return tree;
}

// The card's button is pressed as a person presses it: its label turns to
// "Claimed"; the banner takes presses and shows on.
TEST(WidgetsPage, TheCardsButtonAnswersAPress) {
    Tests::TempDirectory temp;
    const std::string button = "WidgetsPage/Background/Column/EventCard/Content/Header/Button";
    const auto script = temp / "press.script";
    std::ofstream(script) << "step 2\ntree " << (temp / "before.json").string() << "\npress " << button
                          << "\nstep 2\npress WidgetsPage/Background/Column/Banner\nstep 2\ntree "
                          << (temp / "after.json").string() << "\n";
    const auto run = Tests::RunProgram(TALLYRUN_UIGALLERY,
                                       {"--page", "widgets", "--headless", "--script", script.string()});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const TreeTexts before = ReadTree(temp / "before.json");
    const TreeTexts after = ReadTree(temp / "after.json");
    EXPECT_EQ(before.Interactable,
              (std::vector<std::string>{button, "WidgetsPage/Background/Column/Banner"}));
    EXPECT_EQ(before.Texts.at(button + "/Label"), "Play");
    EXPECT_EQ(after.Texts.at(button + "/Label"), "Claimed");
    EXPECT_EQ(before.Texts.at("WidgetsPage/Background/Column/EventCard/Content/Header/Timer/Text"), "2d 05h");
    EXPECT_EQ(after.Texts.at("WidgetsPage/Background/Column/Banner/Text"),
              "Daily challenge: a new board every day");
}

} // namespace
} // namespace Corvane::VaneUI::Widgets
