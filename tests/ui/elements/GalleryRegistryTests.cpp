// The gallery's page registry, and tallyrun-uigallery's pages as its help
// and its command line show them.
#include "base/Exceptions.h"
#include "support/Program.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Corvane::Gallery {
namespace {

// The builder returns an empty state and is there because a page without one is refused; the name
// is not checked here, so a test can pass an empty one.
GalleryPage Blank(std::string name) {
    return MakeGalleryPage(std::move(name), [](const GalleryPageRun&) -> GalleryPageState { return {}; });
}

// The added option takes "a" or "b". The default is not checked against them here, so a caller can
// build a page that Register has to refuse, as with "c" below.
GalleryPage WithOption(std::string name, std::string option, std::string defaultValue = "a") {
    GalleryPage page = Blank(std::move(name));
    page.Options.push_back({std::move(option), "help", {"a", "b"}, std::move(defaultValue)});
    return page;
}

TEST(GalleryPageRegistry, KeepsThePagesInOrderAndFindsThemByName) {
    GalleryPageRegistry pages;
    pages.Register(Blank("texts"));
    pages.Register(WithOption("events-popups", "--popup", "b"));
    pages.Register(Blank("debug"));
    EXPECT_EQ(pages.Names(), (std::vector<std::string>{"texts", "events-popups", "debug"}));
    ASSERT_NE(pages.Find("events-popups"), nullptr);
    EXPECT_EQ(pages.Find("events-popups")->Options.front().Default, "b");
    // "event" is only the beginning of "events-popups", so a lookup that matched prefixes would
    // fail here.
    EXPECT_EQ(pages.Find("event"), nullptr);

    // A page reads its option's value from the run; one no page has is a fault.
    std::ostringstream out;
    const std::map<std::string, std::string, std::less<>> options{{"--popup", "b"}};
    // The run writes to the stream it is given, which is why the printed line can be read back
    // from `out` below; the printer adds the newline itself.
    const GalleryPageRun run{nullptr, {}, false, out, options};
    EXPECT_EQ(run.Option("--popup"), "b");
    EXPECT_THROW((void)run.Option("--theme"), Base::ArgumentException);
    run.Printer()("card 0");
    EXPECT_EQ(out.str(), "card 0\n");
}

TEST(GalleryPageRegistry, RefusesARegistrationThatWouldHideAPage) {
    struct Case {
        const char* name;
        GalleryPage page;
    };
    // Filled in by hand instead of through MakeGalleryPage, so that the page has a free name and
    // lacks only its builder.
    GalleryPage noBuilder;
    noBuilder.Name = "layout";
    // Each page breaks one rule against the two pages registered in the loop. "sheet" is a free
    // name, so its first case can fail only on "--popup", which events-popups owns, and its second
    // only on the default "c", which is not among "a" and "b".
    const Case cases[] = {
        {"no name", Blank("")},
        {"no builder", noBuilder},
        {"a name taken", Blank("texts")},
        {"an option of another page", WithOption("sheet", "--popup")},
        {"a default it does not take", WithOption("sheet", "--sheet", "c")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new registry for each case, so a page accepted by mistake cannot change the result of
        // the next one.
        GalleryPageRegistry pages;
        pages.Register(Blank("texts"));
        pages.Register(WithOption("events-popups", "--popup"));
        EXPECT_THROW(pages.Register(c.page), Base::ArgumentException);
        // Still the two pages from above: a refused registration must leave nothing behind, so the
        // checks have to come before the page is stored.
        EXPECT_EQ(pages.Names().size(), 2u);
    }
}

// Every page the gallery had before its pages registered themselves, in the
// table's order.
const std::vector<std::string> GalleryPageNames{
    "texts",          "windows",       "themes",   "sounds",   "controls",     "popups",
    "widgets",        "gradients",     "emoji",    "me",       "wallet",       "action_sheet",
    "layout",         "bonus",         "banners",  "rewarded", "awards-lists", "events-alerts",
    "events-widgets", "events-popups", "coin_bet", "debug"};

TEST(GalleryProgram, TheHelpAndTheUnknownPageMessageListEveryPage) {
    // Joined as "texts|windows|..." and searched for as one piece, so a missing page, an extra one
    // in between or a changed order fails the test. A new page has to be added to GalleryPageNames
    // at its place in the order.
    std::string list;
    for (const std::string& name : GalleryPageNames) {
        list += (list.empty() ? "" : "|") + name;
    }
    const auto help = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--help"});
    ASSERT_EQ(help.ExitCode, 0) << help.Err;
    EXPECT_NE(help.Out.find(list), std::string::npos) << help.Out;
    EXPECT_NE(help.Out.find("--popup"), std::string::npos) << "a page's own option";
    EXPECT_NE(
        help.Out.find("tallyrun-uigallery --page bonus --headless --script tests/data/bonus_cards.script"),
        std::string::npos)
        << "a page's example";

    const auto unknown =
        Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "nosuch", "--headless", "--frames", "1"});
    EXPECT_EQ(unknown.ExitCode, 2);
    EXPECT_NE(unknown.Err.find("must be one of " + list), std::string::npos) << unknown.Err;
    // The page name is valid here, so exit code 2 can come only from the value of the page's own
    // option.
    const auto badPopup =
        Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "events-popups", "--popup", "nosuch"});
    EXPECT_EQ(badPopup.ExitCode, 2);
}

} // namespace
} // namespace Corvane::Gallery
