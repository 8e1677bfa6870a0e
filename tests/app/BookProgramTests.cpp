// The book story built into the game: an event installed by tallyrun-events
// is taken up at start-up and reported, and a later run whose clock passes
// the event's end closes it with one finish; its banner in the menu's strip
// and its launch link open the book's screen, whose play button starts the
// book's games.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "support/GoldenImage.h"
#include "support/Program.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string GameWindow = "WindowsCanvas/GameWindowView(Clone)/";
const std::string Banner =
    MainMenu + "Content/Banners/BannerStrip/Viewport/Content/EventBannerHolder/BookStoryBanner";
const std::string Screen = "WindowsCanvas/BookScreen(Clone)";
const std::string Page = Screen + "/Book/Page";
const std::string Promo = "WindowsCanvas/CommonPromoPopup(Clone)/Body/";
const std::string Rewards = "WindowsCanvas/CommonRewardPopup(Clone)/Body/";
const std::string Tutorial = "WindowsCanvas/CommonTutorialPopup(Clone)";
const std::string Win = GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton";
// After an event's won game its one button goes back to the menu.
const std::string WinScreenMain = "WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton";

// The first visit's tutorial of three pages, paged to its end and closed.
std::string PastTutorial() {
    std::string steps;
    for (int page = 0; page < 3; ++page) {
        steps += "press " + Tutorial + "/Body/Next\nstep 30\n";
    }
    return steps;
}

// Whether an object under `prefix` shows `text`.
bool Shows(const nlohmann::json& tree, const std::string& prefix, const std::string& text) {
    return std::ranges::any_of(tree, [&](const nlohmann::json& entry) {
        return entry.value("path", "").starts_with(prefix) && entry.value("text", "") == text;
    });
}

std::string Press(const std::string& path, int frames) {
    return "press " + path + "\nstep " + std::to_string(frames) + "\n";
}

// The book screen's play, the game won from the developer menu and its
// result screen's button back to the book, each press as soon as its button
// takes a tap; then frames until `next` does.
std::string PlayAndWinALevel(const std::string& next) {
    return PressThenWait(Screen + "/MainButton", Win) + PressThenWait(Win, WinScreenMain) +
           PressThenWait(WinScreenMain, next);
}

class BookProgram : public PlayerProgram {
protected:
    BookProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    // A first run lets every module write its version: on a fresh folder a
    // module without one drops the cached master config. Then the fixture's
    // event (one chapter of six levels) as if it had been downloaded,
    // running a day from now; `replace`: the only event of the config.
    void Install(const char* id = "9101", const std::string& sample = "one_chapter", bool replace = false) {
        Run("step 30\n");
        std::vector<std::string> args = {
            "install",    std::string(TALLYRUN_TEST_DATA "/events/book/") + sample,
            "--data-dir", data.string(),
            "--id",       id,
            "--days",     "1",
            "--start",    "now"};
        if (replace) {
            args.emplace_back("--replace");
        }
        const auto installed = Corvane::Tests::RunProgram(TALLYRUN_EVENTS_TOOL, args);
        ASSERT_EQ(installed.ExitCode, 0) << installed.Err;
        EXPECT_NE(installed.Out.find(std::string("installed book story event ") + id), std::string::npos)
            << installed.Out;
    }
    // `field` of each `name` report of the book's event `id`.
    std::vector<std::string> Reports(const char* name, const char* field, std::uint32_t id = 9101) const {
        std::vector<std::string> sent;
        for (const auto& entry : Events(Log(), name)) {
            const auto& params = entry.value("params", nlohmann::json::object());
            if (params.value("lo_type", "") == "book" && params.value("uid", 0U) == id) {
                sent.push_back(params.value(field, ""));
            }
        }
        return sent;
    }
    bool Reported(const char* state) const {
        const auto states = Reports("lo_state", "state");
        return std::find(states.begin(), states.end(), state) != states.end();
    }
};

TEST_F(BookProgram, AnInstalledEventStartsWithTheGameAndClosesOncePastItsEnd) {
    Install();
    // The book's promo greets the first start; its OK leaves the menu.
    const auto outcome = Play("step 30\n" + Press(Promo + "Buttons/Ok", 30) + "press " + MainMenu +
                              "Content/Buttons/Start/StartButton\nstep 60\n" + Tree("game.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 6 event types"), std::string::npos) << said;
    EXPECT_EQ(said.find("the book story has no remote configuration"), std::string::npos) << said;
    EXPECT_NE(Read("game.json").dump().find("GameWindowView"), std::string::npos) << "Start opened a game";
    EXPECT_TRUE(Reported("active")) << "the installed event runs";
    EXPECT_TRUE(Reports("lo_finish", "reason").empty());

    // Two days past its end the unplayed event is gone by time, with one
    // finish; a later run sends none again.
    Run("step 10\nclock +3d\nstep 30\n");
    EXPECT_TRUE(Reported("time_out"));
    EXPECT_EQ(Reports("lo_finish", "reason"), (std::vector<std::string>{"time"}));
    const auto states = Reports("lo_state", "state").size();
    Run("step 10\nclock +3d\nstep 30\n");
    EXPECT_EQ(Reports("lo_finish", "reason"), (std::vector<std::string>{"time"})) << "no second finish";
    EXPECT_EQ(Reports("lo_state", "state").size(), states) << "an event that is over reports nothing more";
}

TEST_F(BookProgram, AnActiveEventTheConfigDropsDisappearsAtTheNextStart) {
    Install();
    Run("step 30\n");
    ASSERT_TRUE(Reported("active"));
    // Another event's install replaces the master config: 9101 is no longer listed.
    Install("9102", "one_chapter", true);
    Run("step 30\n");
    EXPECT_TRUE(Reported("disappeared"));
    EXPECT_TRUE(Reports("lo_finish", "reason").empty()) << "a dropped event sends no finish";
}

// The installed book greets the first start with its promo over the menu,
// whose banner stands in the strip; the promo's play opens the book's
// screen, whose play starts the book's level, and six wins from the
// developer menu, each followed by the win screen's way back to the book's
// screen and the replay of the piece won, complete it; the last replay ends
// in the rewards popup with its award and coins pages, and then the menu's
// banner opens the completed book.
TEST_F(BookProgram, ThePromoAndTheBannerOpenTheBookScreenWhosePlayRunsTheBooksLevelsToTheEnd) {
    Install();
    // The book's card on the result screens brings the rate-us prompt at its
    // fifth; it is off here.
    std::ofstream(data / "native" / "remote_config.json")
        << R"({"runtime_debug_menu": 1, "rate_us_enabled": 0})";
    std::string script = "step 60\n" + Tree("menu.json") + Press(Promo + "Buttons/Play", 60) +
                         PastTutorial() + Tree("screen.json") + Shot("hand.png");
    for (int level = 1; level <= 6; ++level) {
        // Back on the book, the replay of the won piece ends before the next
        // play (the main button takes taps again); the last ends in the
        // rewards popup.
        script += PlayAndWinALevel(level < 6 ? Screen + "/MainButton" : Rewards + "Next");
    }
    script += Tree("done.json") + Press(Rewards + "Next", 60) + Tree("coins.json") +
              Press(Rewards + "Next", 60) + Tree("closed.json") + Press(Screen + "/BackButton", 60) +
              Tree("back.json") + Press(Banner + "/Play", 60) + Tree("again.json");
    const auto outcome = Play(script);
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    // The first visit's hand, the game's drawn one, points at the play button.
    const nlohmann::json opened = Read("screen.json");
    const nlohmann::json* hand = Find(opened, Screen + "/TutorialHand");
    ASSERT_NE(hand, nullptr) << "the first visit shows the hand";
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("hand.png"), RegionOf(*hand),
                                                   "tallyrun_book_hand.png", 8, 20);
    const nlohmann::json menu = Read("menu.json");
    struct Shown {
        std::string Path;
        const char* Text;
        const char* Why;
    };
    for (const Shown& shown : {Shown{Banner + "/Title", "The lighthouse", "the Banner package's texts"},
                               Shown{Banner + "/Play/Label", "Play", "a book under way"},
                               Shown{Banner + "/Timer/Text", "23h 59m", "the countdown, in the book's units"},
                               Shown{Promo + "Title", "The lighthouse", "the Resources package's texts"},
                               Shown{Promo + "Buttons/Play/Label", "Play now", ""}}) {
        SCOPED_TRACE(shown.Path);
        const nlohmann::json* part = Find(menu, shown.Path);
        ASSERT_NE(part, nullptr) << shown.Path << "\n" << outcome.Out;
        EXPECT_EQ(part->value("text", ""), shown.Text) << shown.Why;
    }

    const nlohmann::json screen = Read("screen.json");
    const nlohmann::json* header = Find(screen, Screen + "/Header");
    ASSERT_NE(header, nullptr) << "the promo's play opened the book's screen";
    EXPECT_EQ(header->value("text", ""), "The lighthouse");
    EXPECT_EQ(Find(screen, Screen + "/MainButton/Label")->value("text", ""), "Play");
    EXPECT_EQ(Find(screen, Page + "/Counter")->value("text", ""), "1/1");
    EXPECT_NE(Find(screen, Screen + "/Timer/Text"), nullptr) << "a book under way counts down";
    EXPECT_EQ(Find(screen, Screen + "/Done"), nullptr);
    const nlohmann::json done = Read("done.json");
    EXPECT_NE(Find(done, Screen), nullptr) << "each won game returned to the book's screen";
    EXPECT_EQ(Reports("lo_finish", "reason"), (std::vector<std::string>{"win"}))
        << "six wins complete the book";
    EXPECT_EQ(Find(done, Screen + "/MainButton"), nullptr) << "a finished book has no main button";
    ASSERT_NE(Find(done, "WindowsCanvas/CommonRewardPopup(Clone)"), nullptr)
        << "the last replay ends in the rewards popup\n"
        << done.dump(1);
    EXPECT_EQ(Find(done, Rewards + "Title")->value("text", ""), "The book is told");
    EXPECT_TRUE(Shows(done, Rewards, "Your award, and more")) << "the award page before the coins'";
    EXPECT_TRUE(Shows(Read("coins.json"), Rewards, "+100")) << "the coins page's amount";
    const nlohmann::json closed = Read("closed.json");
    EXPECT_EQ(Find(closed, "WindowsCanvas/CommonRewardPopup(Clone)"), nullptr)
        << "its two pages passed, the popup closed";
    EXPECT_NE(Find(closed, Page + "/Main/Story"), nullptr) << "the finished chapter tells its story";
    EXPECT_EQ(Find(closed, Screen + "/Timer"), nullptr) << "a told book shows no time left";
    const nlohmann::json* told = Find(closed, Screen + "/Done/Text");
    ASSERT_NE(told, nullptr) << "but that it is done";
    EXPECT_EQ(told->value("text", ""), "You told the whole story.");
    EXPECT_NE(Find(Read("again.json"), Screen + "/Done/Text"), nullptr) << "opened again, still done";
    EXPECT_EQ(Find(Read("again.json"), Screen + "/Timer"), nullptr);
    const nlohmann::json back = Read("back.json");
    const nlohmann::json* open = Find(back, Banner + "/Play/Label");
    ASSERT_NE(open, nullptr) << "back from the book's screen to the menu";
    EXPECT_EQ(open->value("text", ""), "Open") << "a completed book";
    EXPECT_EQ(Find(back, "WindowsCanvas/CommonRewardPopup(Clone)"), nullptr) << "the rewards came once";
    EXPECT_NE(Find(Read("again.json"), Screen), nullptr) << "the banner's play opened the book's screen";
    EXPECT_EQ(Reports("lo_banner_click", "lo_type").size(), 1U);
}

// A won book level brings the result screen with the book's card: its
// progress after the first of the chapter's six levels.
TEST_F(BookProgram, AWonBookLevelShowsTheBooksCardOnTheResultScreen) {
    Install();
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    const auto outcome = Play("step 60\n" + Press(Promo + "Buttons/Play", 60) + PastTutorial() +
                              Press(Screen + "/MainButton", 400) + Press(Win, 600) + Tree("won.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string tree = Read("won.json").dump();
    const auto card = tree.find("BookWinScreenWidget");
    ASSERT_NE(card, std::string::npos) << "the result screen shows the book's card\n" << outcome.Out;
    EXPECT_NE(tree.substr(card).find("\"1/6\""), std::string::npos)
        << "the first of six levels: " << tree.substr(card, 3000);
}

// With a tournament running beside the book, a won book level's result
// screen shows the book's card, the event just played, above the
// tournament's.
TEST_F(BookProgram, AWonBookLevelsCardComesBeforeTheTournamentsOnTheResultScreen) {
    Install();
    ASSERT_EQ(Corvane::Tests::RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"seed", data.string()}).ExitCode, 0);
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    const auto outcome = Play("step 60\n" + Press(Promo + "Buttons/Play", 60) + PastTutorial() +
                              Press(Screen + "/MainButton", 400) + Press(Win, 600) + Tree("won.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    // The cards in the list's order, top to bottom: the first part of the
    // tree under the list that belongs to each.
    const std::string cards = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/";
    const nlohmann::json won = Read("won.json");
    const auto placeOf = [&](const std::string& name) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < won.size(); ++i) {
            const std::string path = won[i].value("path", "");
            if (path.starts_with(cards) && path.find(name, cards.size()) != std::string::npos) {
                return i;
            }
        }
        return std::nullopt;
    };
    const auto book = placeOf("BookWinScreenWidget");
    const auto tournament = placeOf("TournamentsWidget");
    ASSERT_TRUE(book && tournament) << "both cards on the result screen\n" << won.dump(1);
    EXPECT_LT(*book, *tournament) << "the played book's card first";
}

// A book of two chapters: the banner opens it at its first page; the page
// buttons and a swipe turn it; its play starts the book's game, whose win
// brings the player back to the replay of the piece won, which the back key
// stops.
TEST_F(BookProgram, TheBookScreensPageButtonsAndSwipesTurnItsPagesAndTheBackKeyStopsAReplay) {
    Install("9101", "two_chapters");
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    // The book's middle, in the window's pixels, for a swipe.
    const std::string swipe = "drag 300 323 80 323 10\nstep 90\n";
    const std::string script =
        "step 60\n" + Press(Promo + "Buttons/Ok", 30) + Press(Banner + "/Play", 60) + Tree("tutorial.json") +
        PastTutorial() + Tree("first.json") + Press(Screen + "/NextPageButton", 90) + Tree("next.json") +
        Press(Screen + "/PrevPageButton", 90) + Tree("prev.json") + swipe + Tree("swiped.json") +
        Press(Screen + "/PrevPageButton", 90) + Press(Screen + "/MainButton", 400) + Tree("game.json") +
        Press(Win, 600) + Press(WinScreenMain, 20) + Tree("replay.json") + "key escape\nstep 60\n" +
        Tree("stopped.json") + Press(Banner + "/Play", 60) + Tree("again.json");
    const auto outcome = Play(script);
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto text = [&](const char* file, const std::string& path) {
        const nlohmann::json tree = Read(file);
        const nlohmann::json* part = Find(tree, path);
        return part ? part->value("text", "") : std::string("(not shown)");
    };
    const nlohmann::json tutorial = Read("tutorial.json");
    EXPECT_NE(Find(tutorial, Tutorial), nullptr) << "the first visit opens the tutorial over the book";
    EXPECT_TRUE(Shows(tutorial, Tutorial, "How the book works"));
    const nlohmann::json first = Read("first.json");
    ASSERT_NE(Find(first, Screen), nullptr) << "the banner opened the book\n" << outcome.Out;
    EXPECT_EQ(Find(first, Tutorial), nullptr) << "paged through and closed";
    EXPECT_EQ(text("first.json", Page + "/Counter"), "1/2");
    EXPECT_EQ(text("first.json", Screen + "/MainButton/Label"), "Play");
    EXPECT_EQ(Find(first, Screen + "/PrevPageButton"), nullptr) << "no page before the first";
    EXPECT_EQ(text("next.json", Page + "/Counter"), "2/2");
    EXPECT_EQ(text("next.json", Screen + "/MainButton/Label"), "Back to the story") << "a locked page";
    EXPECT_NE(Find(Read("next.json"), Page + "/Locked"), nullptr);
    EXPECT_EQ(Find(Read("next.json"), Screen + "/NextPageButton"), nullptr) << "no page after the last";
    EXPECT_EQ(text("prev.json", Page + "/Counter"), "1/2");
    EXPECT_EQ(text("swiped.json", Page + "/Counter"), "2/2")
        << "the finger moving left turned to the next page";
    EXPECT_NE(Find(Read("game.json"), Win), nullptr) << "play started the book's game";
    const nlohmann::json replay = Read("replay.json");
    ASSERT_NE(Find(replay, Screen), nullptr) << "the won game led back to the book";
    EXPECT_EQ(Find(replay, Screen + "/NextPageButton"), nullptr) << "the page buttons wait for the replay";
    const nlohmann::json stopped = Read("stopped.json");
    EXPECT_EQ(Find(stopped, Screen), nullptr) << "the back key left the book during its replay";
    EXPECT_NE(Find(stopped, Banner), nullptr);
    const nlohmann::json again = Read("again.json");
    EXPECT_NE(Find(again, Screen + "/NextPageButton"), nullptr)
        << "no second replay: the buttons are there at once";
    const auto actions = Reports("lo_screen_action", "action");
    for (const char* action : {"next", "previous", "play", "back"}) {
        EXPECT_NE(std::ranges::find(actions, action), actions.end()) << action;
    }
}

// The book drawn: three won levels open two pieces of the first picture
// (each replayed on the way back), on a phone, on a tablet in landscape,
// and mid-turn towards the second chapter's locked page. The countdown's
// minute may turn during a slow run: its digits' pixels may differ.
TEST_F(BookProgram, TheBookIsDrawnWithTwoPiecesOpenOnAPhoneATabletAndMidTurn) {
    constexpr int Countdown = 200;
    Install("9101", "two_chapters");
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    std::string script =
        "step 60\n" + Press(Promo + "Buttons/Ok", 30) + Press(Banner + "/Play", 60) + PastTutorial();
    for (int level = 1; level <= 2; ++level) {
        script += PlayAndWinALevel(Screen + "/MainButton");
    }
    // The third's replay at rest before the picture.
    script += PressThenWait(Screen + "/MainButton", Win) + PressThenWait(Win, WinScreenMain) +
              Press(WinScreenMain, 360);
    ASSERT_EQ(Play(script + Tree("won.json") + Shot("phone.png")).ExitCode, 0);
    const nlohmann::json won = Read("won.json");
    EXPECT_EQ(Find(won, Page + "/Main/Picture/Pieces/Piece1"), nullptr) << "the first piece is open";
    EXPECT_EQ(Find(won, Page + "/Main/Picture/Pieces/Piece2"), nullptr) << "the second piece is open";
    EXPECT_NE(Find(won, Page + "/Main/Picture/Pieces/Piece3"), nullptr);
    // The three won levels' markers show the drawn done badge, the level
    // in progress its number.
    for (int marker = 1; marker <= 4; ++marker) {
        const std::string at = Page + "/Main/LevelsChain/Marker" + std::to_string(marker);
        EXPECT_EQ(Find(won, at + "/Done") != nullptr, marker <= 3) << at;
    }
    const nlohmann::json* playing = Find(won, Page + "/Main/LevelsChain/Marker4/Level");
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->value("text", ""), "4");
    Corvane::Testing::ExpectPngMatchesGolden(Picture("phone.png"), "tallyrun_book_screen_phone.png", 8,
                                             Countdown);
    ASSERT_EQ(Play("step 60\n" + Press(Banner + "/Play", 60) + Shot("tablet.png"), 1024, 768).ExitCode, 0);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("tablet.png"), "tallyrun_book_screen_tablet.png", 8,
                                             Countdown);
    ASSERT_EQ(Play("step 60\n" + Press(Banner + "/Play", 60) + Press(Screen + "/NextPageButton", 24) +
                   Shot("turning.png"))
                  .ExitCode,
              0);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("turning.png"), "tallyrun_book_screen_turning.png", 8,
                                             Countdown);
}

// The first chapter of two won: its page tells the story under the picture,
// with an arrow over the view's foot while more of it lies below, gone once
// the story is scrolled to its end; the next chapter's page shows its row of
// level buttons again, which the chapter's end had shrunk away. Chapter 2
// drawn on a phone, a tablet upright and sideways, and in Arabic.
TEST_F(BookProgram, AFinishedChaptersStoryShowsItScrollsAndTheNextChapterShowsItsLevels) {
    constexpr int Countdown = 200;
    Install("9101", "two_chapters");
    std::ofstream(data / "native" / "remote_config.json")
        << R"({"runtime_debug_menu": 1, "rate_us_enabled": 0})";
    std::string script =
        "step 60\n" + Press(Promo + "Buttons/Ok", 30) + Press(Banner + "/Play", 60) + PastTutorial();
    for (int level = 1; level <= 5; ++level) {
        script += PlayAndWinALevel(Screen + "/MainButton");
    }
    // The chapter's end replayed to its story.
    script += PressThenWait(Screen + "/MainButton", Win) + PressThenWait(Win, WinScreenMain) +
              Press(WinScreenMain, 360);
    // The finger moves up the story's view, twice.
    const std::string scroll = "drag 190 170 190 330 20\nstep 60\n";
    script += Tree("finished.json") + scroll + scroll + Tree("scrolled.json") +
              Press(Screen + "/MainButton", 120) + Tree("second.json") + Shot("phone.png");
    const auto outcome = Play(script);
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string more = Page + "/Main/Story/Fade/More";
    const nlohmann::json finished = Read("finished.json");
    ASSERT_NE(Find(finished, Page + "/Main/Story"), nullptr) << "the won chapter tells its story\n"
                                                             << outcome.Out;
    EXPECT_NE(Find(finished, more), nullptr) << "more of the story lies below its view";
    EXPECT_EQ(Find(Read("scrolled.json"), more), nullptr) << "scrolled to its end";
    const nlohmann::json second = Read("second.json");
    EXPECT_EQ(Find(second, Page + "/Counter")->value("text", ""), "2/2");
    EXPECT_EQ(Find(second, Screen + "/MainButton/Label")->value("text", ""), "Play");
    const nlohmann::json* chain = Find(second, Page + "/Main/LevelsChain");
    ASSERT_NE(chain, nullptr) << "the chapter in progress shows its levels";
    EXPECT_GT((*chain)["rect"].value("width", 0.0), 200.0) << "at its whole size";
    EXPECT_GT((*chain)["rect"].value("height", 0.0), 30.0) << "at its whole size";
    for (int marker = 1; marker <= 5; ++marker) {
        const nlohmann::json* level =
            Find(second, Page + "/Main/LevelsChain/Marker" + std::to_string(marker) + "/Level");
        ASSERT_NE(level, nullptr) << marker;
        EXPECT_EQ(level->value("text", ""), std::to_string(marker)) << "the chapter's own levels from 1";
        EXPECT_GT((*level)["rect"].value("width", 0.0), 20.0) << marker;
    }
    Corvane::Testing::ExpectPngMatchesGolden(Picture("phone.png"), "tallyrun_book_chapter2_phone.png", 8,
                                             Countdown);
    struct Size {
        int Width, Height;
        const char* Golden;
    };
    for (const Size& size : {Size{768, 1024, "tallyrun_book_chapter2_tablet.png"},
                             Size{1024, 768, "tallyrun_book_chapter2_landscape.png"}}) {
        SCOPED_TRACE(size.Golden);
        ASSERT_EQ(Play("step 60\n" + Press(Banner + "/Play", 60) + Shot("size.png"), size.Width, size.Height)
                      .ExitCode,
                  0);
        Corvane::Testing::ExpectPngMatchesGolden(Picture("size.png"), size.Golden, 8, Countdown);
    }
    const ArabicDevice arabic;
    ASSERT_EQ(
        Play("step 60\n" + Press(Banner + "/Play", 60) + Tree("arabic.json") + Shot("arabic.png")).ExitCode,
        0);
    EXPECT_NE(Find(Read("arabic.json"), Page + "/Main/LevelsChain/Marker1"), nullptr);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("arabic.png"), "tallyrun_book_chapter2_ar.png", 8,
                                             Countdown);
}

TEST_F(BookProgram, TheLaunchLinkOfTheInstalledBookOpensItsScreen) {
    Install();
    const std::filesystem::path script = dir.Path() / "link.txt";
    std::ofstream(script) << "step 60\n" + Tree("linked.json");
    const auto outcome = Corvane::Tests::RunProgram(program, {"--headless", "--frames", "1", "--data-dir",
                                                              data.string(), "--script", script.string(),
                                                              "--deeplink", "game://storybook?eventid=9101"});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(Find(Read("linked.json"), Screen), nullptr) << outcome.Out;
    const auto links = Reports("lo_deeplink", "url");
    ASSERT_EQ(links.size(), 1U);
    EXPECT_EQ(links[0], "game://storybook?eventid=9101");
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
