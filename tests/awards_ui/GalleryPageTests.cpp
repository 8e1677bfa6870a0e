// The gallery's "awards-lists" page, pressed and dragged through its real
// buttons and lists.
#include "awards/ui/gallery/AwardsListsPage.h"
#include "awards/ui/gallery/SampleListServices.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/SceneTree.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"

#include <gtest/gtest.h>

namespace Corvane::Awards::UI::Testing {
namespace {

struct Page {
    explicit Page(int theme = 0, const std::string& language = "en")
        : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)),
          Themes(Corvane::Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, theme)) {
        EXPECT_TRUE(Themes) << Themes.Error().message;
        Texts = Corvane::Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, language);
        auto page = Gallery::BuildAwardsListsPage(*Texts.Services.Controller, TALLYRUN_BUILD_ASSETS,
                                                  [this](const std::string& line) { Lines.push_back(line); });
        Root = page.Root;
        Services = page.Services;
        Harness.Step(3);
    }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    ~Page() { Engine::Object::DestroyImmediate(Root); }

    // The list of a tab while it is shown; null while it is hidden.
    VaneScrollV2* List(const std::string& tab) {
        const auto entries = Engine::SceneTree::Describe(Harness.host());
        const auto* found = Engine::SceneTree::Find(entries, "AwardsListsPage/View/Lists/" + tab + "/List");
        return found ? found->Object->GetComponent<VaneScrollV2>() : nullptr;
    }

    Engine::HeadlessHarness Harness;
    Corvane::Gallery::GalleryLocalization Texts;
    std::shared_ptr<Gallery::SampleListServices> Services;
    // The tiles' rounded backgrounds.
    Base::Result<Corvane::Gallery::GalleryThemes, Corvane::Gallery::GalleryFailure> Themes;
    Engine::GameObject* Root = nullptr;
    std::vector<std::string> Lines;
};

TEST(AwardsListsPage, BothListsScrollByDragsAndTheTabsSwitchThem) {
    Page page;
    VaneScrollV2* cups = page.List("Challenges");
    ASSERT_NE(cups, nullptr);
    EXPECT_EQ(page.List("Events"), nullptr);
    EXPECT_EQ(cups->CurrentTopIndex(), 0);
    const int firstBottom = cups->CurrentBottomIndex();

    // A drag up by 200 over a second: the content follows the finger, then
    // glides on by about v / -ln(0.135), 100 units at 200 a second.
    page.Harness.Drag({180, 200}, {180, 400}, 60);
    page.Harness.Step(400);
    EXPECT_NEAR(cups->ScrollOffset(), 300, 10);
    EXPECT_GT(cups->CurrentBottomIndex(), firstBottom);
    // A quick one flings on and settles further down, rows released above.
    page.Harness.Drag({180, 150}, {180, 450}, 5);
    page.Harness.Step(400);
    EXPECT_GT(cups->ScrollOffset(), 1000);
    EXPECT_GT(cups->CurrentTopIndex(), 0);

    ASSERT_TRUE(page.Harness.Press("AwardsListsPage/View/EventsTab"));
    VaneScrollV2* trophies = page.List("Events");
    ASSERT_NE(trophies, nullptr);
    EXPECT_EQ(page.List("Challenges"), nullptr);
    EXPECT_EQ(trophies->CurrentTopIndex(), 0);
    page.Harness.Drag({180, 150}, {180, 450}, 5);
    page.Harness.Step(400);
    EXPECT_GT(trophies->ScrollOffset(), 500);

    ASSERT_TRUE(page.Harness.Press("AwardsListsPage/View/ChallengesTab"));
    ASSERT_EQ(page.List("Challenges"), cups);
    EXPECT_GT(cups->ScrollOffset(), 1000) << "the list keeps its offset and rebuilds from its first row";
    EXPECT_EQ(cups->CurrentTopIndex(), 0);
    ASSERT_GE(page.Lines.size(), 4u);
    EXPECT_EQ(page.Lines[2], "tab Events");
    EXPECT_EQ(page.Lines.back(), "tab Challenges");
}

// The page in each theme and language: cups at 31/31, 12/30 and 0/31 under
// a year header with a no-connection and a loading cell, trophies with
// crowns, the empty row and the retry row in its three states.
class AwardsListsLooks : public ::testing::TestWithParam<std::tuple<int, const char*>> {};

TEST_P(AwardsListsLooks, EachStateMatchesItsReviewedPicture) {
    const auto [theme, language] = GetParam();
    Page page(theme, language);
    const std::string suffix = std::string(theme == 0 ? "_light_" : "_dark_") + language + ".png";
    const auto press = [&page](const char* button) {
        ASSERT_TRUE(page.Harness.Press(std::string("AwardsListsPage/View/") + button)) << button;
    };
    page.Harness.Step(20);
    Corvane::Testing::ExpectMatchesGolden(page.Harness.target(), "awards_lists_cups" + suffix, 8, 200);
    press("EventsTab");
    page.Harness.Step(20);
    Corvane::Testing::ExpectMatchesGolden(page.Harness.target(), "awards_lists_trophies" + suffix, 8, 200);
    press("NoTrophies");
    page.Harness.Step(2);
    Corvane::Testing::ExpectMatchesGolden(page.Harness.target(), "awards_lists_empty" + suffix, 8, 200);
    press("NoCatalog");
    page.Harness.Step(2);
    Corvane::Testing::ExpectMatchesGolden(page.Harness.target(), "awards_lists_retry_error" + suffix, 8, 200);
    page.Harness.Step(60);
    ASSERT_TRUE(page.Harness.Press(
        "AwardsListsPage/View/Lists/Events/List/Content/awards_retry_row(Clone)/Content/Block/RetryButton"));
    // The loader spins: a still frame.
    Corvane::Testing::ExpectMatchesGolden(page.Harness.target(), "awards_lists_retry_loading" + suffix, 8,
                                          400);
    press("Offline");
    page.Harness.Step(2);
    Corvane::Testing::ExpectMatchesGolden(page.Harness.target(), "awards_lists_retry_offline" + suffix, 8,
                                          200);
    EXPECT_EQ(page.Services->CatalogRequests, 2);
}

// The shipped script run by the gallery program, pressing the page's real
// buttons: both lists dragged, the retry row asking again while the loader
// shows, the trophies back once the server answers.
TEST(AwardsListsPage, TheScriptDragsBothListsAndTheRetryButtonBringsTheTrophiesBack) {
    Tests::TempDirectory temp;
    const auto run = Tests::RunProgram(
        TALLYRUN_UIGALLERY,
        {"--page", "awards-lists", "--headless", "--script", TALLYRUN_AWARDS_LISTS_SCRIPT}, temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "list Challenges offset 1041 rows 13-24 of 47\n"
                       "tab Events\n"
                       "list Events offset 0 rows 0-10 of 23\n"
                       "list Events offset 1095 rows 13-22 of 23\n"
                       "catalog none, server down\n"
                       "list Events offset 0 rows 0-0 of 1\n"
                       "server up\n");
    for (const char* shot : {"cups_scrolled", "retry_loading", "trophies_back"}) {
        Corvane::Testing::ExpectPngMatchesGolden((temp / (std::string("lists_") + shot + ".png")).string(),
                                                 std::string("awards_lists_script_") + shot + ".png", 8, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(ThemesAndLanguages, AwardsListsLooks,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values("en", "ar")));

} // namespace
} // namespace Corvane::Awards::UI::Testing
