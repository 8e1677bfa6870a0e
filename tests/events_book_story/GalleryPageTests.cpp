// The book page of the UI gallery played by its script through its real
// buttons (tests/data/book_gallery.script), on the book module running two
// sample books: the banner opens the book screen (its tutorial over it at
// the first visit), the promo carries its
// content, the rewards popup turns its award, coins and hints pages, the
// finish popup carries its content, the result screen's card plays a won
// level (gift in flight, then 4 of 7) beside a completed book's card, and
// the promo's play opens the book; drawn as the goldens show, in English
// and Arabic.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

nlohmann::json Tree(const Corvane::Tests::TempDirectory& temp, const std::string& name) {
    std::ifstream file(temp / name);
    return nlohmann::json::parse(file);
}

// How many shown objects' paths end in `tail`.
int Count(const nlohmann::json& tree, const std::string& tail) {
    int found = 0;
    for (const auto& node : tree) {
        const std::string path = node.value("path", "");
        found +=
            path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    }
    return found;
}

// The text of the shown object whose path ends in `tail`; empty when none.
std::string TextAt(const nlohmann::json& tree, const std::string& tail) {
    for (const auto& node : tree) {
        const std::string path = node.value("path", "");
        if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
            return node.value("text", "");
        }
    }
    return {};
}

TEST(BookGalleryPage, TheScriptPressesTheBannerEveryPopupButtonAndPlaysTheCardInEnglishAndArabic) {
    struct Case {
        const char* Language;
        const char* Suffix;
    };
    for (const Case& c : {Case{"en", ""}, Case{"ar", "_ar"}}) {
        SCOPED_TRACE(c.Language);
        Corvane::Tests::TempDirectory temp;
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                                    {"--page", "book", "--lang", c.Language, "--headless",
                                                     "--script", TALLYRUN_TEST_DATA "/book_gallery.script"},
                                                    temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out,
                  "banner: play\npromo: closed\nrewards: closed\nfinish: ok\nfinish: closed\ncards: open\n"
                  "cards: win\ncards: played\ncards: back\npromo: closed\n");
        const auto fromBanner = Tree(temp, "book_from_banner.json");
        EXPECT_EQ(Count(fromBanner, "BookPage/BookScreen(Clone)"), 1) << "the banner opens it";
        EXPECT_EQ(Count(fromBanner, "BookPage/CommonTutorialPopup(Clone)"), 0) << "its tutorial closed";
        EXPECT_EQ(Count(Tree(temp, "book_promo.json"), "Body/Content/BookPromoContent(Clone)"), 1);
        const auto rewards = Tree(temp, "book_rewards.json");
        EXPECT_EQ(Count(rewards, "Row/AwardPage(Clone)"), 1);
        EXPECT_EQ(Count(rewards, "Row/CountedPage(Clone)[0]") + Count(rewards, "Row/CountedPage(Clone)[1]"),
                  2)
            << "coins and hints after the award";
        EXPECT_EQ(Count(Tree(temp, "book_finish.json"), "Body/Content/BookFinishContent(Clone)"), 1);
        EXPECT_EQ(Count(Tree(temp, "book_after_popups.json"), "Popup(Clone)"), 0)
            << "each closed from its button";
        const auto finished = Tree(temp, "book_screen_finished.json");
        EXPECT_EQ(Count(finished, "BookScreen(Clone)/Book/Page/Main/Story"), 1)
            << "the finished chapter's story";
        EXPECT_EQ(Count(finished, "BookScreen(Clone)/MainButton"), 0) << "a finished book has no main button";
        const auto cards = Tree(temp, "book_cards_after.json");
        EXPECT_EQ(TextAt(cards, "Card(Clone)[0]/Content/Body/BookWinScreenWidget(Clone)/InProgress/Progress"),
                  "4/7");
        EXPECT_EQ(Count(cards, "FlyingGift"), 0) << "the gift landed";
        EXPECT_EQ(Count(Tree(temp, "book_from_promo.json"), "BookPage/BookScreen(Clone)"), 1)
            << "the promo's play";
        for (const std::string shot :
             {"book_banner", "book_tutorial", "book_promo", "book_rewards", "book_rewards_coins",
              "book_finish", "book_screen_finished", "book_cards", "book_cards_flight", "book_cards_after"}) {
            SCOPED_TRACE(shot);
            Corvane::Testing::ExpectPngMatchesGolden((temp / (shot + ".png")).string(),
                                                     shot + c.Suffix + ".png", 8, 150);
        }
    }
}

} // namespace
