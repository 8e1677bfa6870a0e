// The book's popups at the start screen and on request: which one comes
// next, the rewards popup's pages and amounts, the finish popup's texts
// and its end of the event, the avatar reward's claim, the gradient
// promo's colours, and closing a stack of event popups.
#include "BookScreensFixture.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "events/book_story/packages/EventsBookStoryData.h"
#include "events/book_story/ui/BookPopupContents.h"
#include "events/book_story/ui/BookStoryTemplates.h"

#include <any>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Adds what the popups need to the screens fixture: page templates, texts, and helpers that bring
// a book to the state a popup waits for. Windows are fakes: opening one records its settings, and
// a test closes it by clearing the open list and, where that matters, calling OnClosed itself.
class BookPopupsTest : public BookScreensTest {
protected:
    BookPopupsTest() {
        // Page templates by name, each a bare page on an object of its name.
        for (const char* name : {"solo", "additional", "coins", "hints"}) {
            // Registered under the component's type, so a lookup by name gives a page and not just
            // an object. The lambda copies the pointer to a string literal, which stays valid
            // however long the registry keeps it.
            Engine::TemplateRegistry::Register<Core::CommonRewardSliderPage>(
                name, [name](Engine::Transform* parent) {
                    auto* object = Engine::GameObject::Create(name, parent);
                    object->AddComponent<Core::CommonRewardSliderPage>();
                    return object;
                });
        }
        // Reward type 2 maps to the coins page and type 1 to the hints page. Type 3 is left out on
        // purpose, so that a reward of that type has no page to show.
        SetPages(R"({"AwardPageSolo": "solo", "AwardPageAdditional": "additional",
                     "CommonRewardPages": [{"RewardType": 2, "RewardPage": "coins"},
                                           {"RewardType": 1, "RewardPage": "hints"}]})");
        SetStoryTexts({{"um_book_title", "The lighthouse"},
                       {"um_book_story_text_1", "A light came on."},
                       {"um_book_finish_win_title", "The end"},
                       {"um_book_completed_text", "Told"},
                       {"um_book_finish_lose_text", "Closed"},
                       {"um_book_finish_lose_timer", "Ended"},
                       {"um_book_counter_mask", "{0}{1}{2}"},
                       {"um_book_counter_k", "K"},
                       {"um_book_counter_m", "M"}});
    }
    void SetPages(const std::string& pages) { assets.Files["path_RewardsPagesPath"] = pages; }
    // "page object" of the last rewards popup: its template's name and the
    // award id or amount text it shows.
    std::vector<std::string> Pages() const {
        // Templates and page objects are parallel lists: entry i of one belongs to entry i of the
        // other. At least one rewards popup must have been opened, or there is no last one to
        // read.
        std::vector<std::string> pages;
        const Core::CommonRewardPopupSettings& s = windows->Rewards.back();
        for (std::size_t i = 0; i < s.PagesTemplates.size(); ++i) {
            const std::any& object = s.SpecificPagesObjects[i];
            // The pointer form of any_cast gives null on another type instead of throwing, so both
            // kinds can be tried in turn. An award page holds its id as a number, a counted page
            // its amount as text, and anything else prints as "?".
            const auto* id = std::any_cast<std::uint32_t>(&object);
            const auto* text = std::any_cast<std::string>(&object);
            pages.push_back(s.PagesTemplates[i]->gameObject()->name() + " " +
                            (id     ? std::to_string(*id)
                             : text ? *text
                                    : "?"));
        }
        return pages;
    }
    // A book ended by time whose banner the player saw.
    void EndByTime(std::uint32_t id) {
        Event(id).OnShowBanner();
        // Two days carry the clock past the end of a book made with Entry(id, Day), which is how
        // the callers make theirs.
        Advance(2 * Day);
        BookStoryEvent* event = controller->Processor().GetEvent(id);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_NE(event, nullptr);
        ASSERT_EQ(event->Progress().State(), State::Finished);
    }
    // Special avatars on, and a Resources package that can show them.
    void WithAvatars() {
        // Two conditions have to hold before an avatar popup can come: the avatars feature has a
        // controller, and the book's Resources data says it supports them. The callers do this
        // before Start, so the module finds both from the beginning.
        avatars.Initialize(&avatarsController, nullptr);
        nlohmann::json data = nlohmann::json::parse(assets.Files["EventsBookStoryData"]);
        data["HasAvatarSupport"] = true;
        assets.Files["EventsBookStoryData"] = data.dump();
    }
    Config WithAvatar(Config entry, std::uint32_t avatarId) {
        entry.Avatars = {{avatarId, 1}};
        return entry;
    }
};

TEST_F(BookPopupsTest, TheStartScreenShowsOnePopupAtATimeInOrderPromoRewardsAvatarFinish) {
    WithAvatars();
    // Each book is there for its own popup: 9101 is running and gives the promo, 9102 is completed
    // and gives first its rewards and then its avatar, and 9103 lasts a day and gives the finish
    // popup.
    Start({Entry(9101), WithAvatar(Entry(9102), 77), Entry(9103, Day)});
    Event(9102).SetState(State::Completed, false);
    EndByTime(9103);
    std::vector<std::string> shown;
    // Four popups are expected, so the fifth round has to open nothing and end the loop; a popup
    // that came twice would show as an extra entry.
    for (int i = 0; i < 5; ++i) {
        windows->Opened.clear();
        const bool opened = controller->ProviderUi().TryShowPopup({});
        ASSERT_EQ(opened, !windows->Opened.empty());
        if (!opened) {
            break;
        }
        shown.push_back(windows->Opened[0] + " " + std::to_string(screens.Ui().OpenedEventId().value_or(0)));
        EXPECT_FALSE(controller->ProviderUi().TryShowPopup({})) << "never over an event popup";
        // The popup is closed by hand and its OnClosed never runs. The next round still moves on,
        // so whatever marks a popup as shown has to be saved as it opens, not as it closes.
        windows->_open.clear();
        screens.Ui().SetOpenedEventId(std::nullopt);
    }
    // The promo is listed with 0 because it leaves the opened event id unset; the other three set
    // it to their book.
    EXPECT_THAT(shown, ElementsAre("CommonPromoPopupVc 0", "CommonRewardPopupVc 9102",
                                   "CommonAvatarRewardPopupVc 9102", "CommonFinishPopupVc 9103"));
}

TEST_F(BookPopupsTest, TheRewardsPopupShowsTheAwardPageThenOnePagePerRewardTheGameCanShow) {
    struct Case {
        const char* Name;
        std::vector<std::pair<std::uint8_t, std::uint32_t>> Rewards;
        std::vector<Core::Records::MasterConfigEventAward> Awards;
        std::vector<std::string> Pages;
    };
    // Each case its own book: the saved flags outlive a run of the module.
    std::uint32_t id = 9100;
    // The award page is "additional" when reward pages follow it and "solo" when it stands alone.
    // A reward of type 3 has no page and so counts as none. Only the first config award is shown:
    // 601 appears, 602 doesn't. Without awards the counted pages stand alone. Amounts are
    // shortened from thousands up: 1250 becomes +1.2K, 40 stays +40.
    for (const Case& c : std::vector<Case>{
             {"coins and hints",
              {{2, 1250}, {1, 3}},
              {{601, 1}},
              {"additional 601", "coins +1.2K", "hints +3"}},
             {"a custom reward only", {{3, 5}}, {{601, 1}}, {"solo 601"}},
             {"no rewards", {}, {{601, 1}, {602, 2}}, {"solo 601"}},
             {"no config awards", {{2, 40}}, {}, {"coins +40"}},
         }) {
        SCOPED_TRACE(c.Name);
        Config entry = Entry(++id);
        entry.Awards = {c.Awards.begin(), c.Awards.end()};
        SegmentBalance book = OneChapter();
        // OneChapter brings rewards of its own, which would add pages that the case doesn't
        // expect.
        book.Rewards.clear();
        for (const auto& [type, amount] : c.Rewards) {
            book.Rewards.push_back(Reward(type, amount));
        }
        // The changed book is installed by the test itself, so the module is then started with
        // StartInstalled on what is already there.
        Install(entry, book);
        StartInstalled({entry});
        Event(id).SetState(State::Completed, false);
        windows->Rewards.clear();
        windows->_open.clear();
        ASSERT_TRUE(controller->ProviderUi().TryShowPopup({}));
        ASSERT_EQ(windows->Rewards.size(), 1U);
        EXPECT_EQ(Pages(), c.Pages);
        // Ends this run of the module before the next case starts another. The fake windows
        // outlive it, which is why each case clears them and why the last settings can still be
        // read after the loop.
        controller.reset();
    }
    // These are the settings of the last case, and id still holds that case's book, 9104.
    const Core::CommonRewardPopupSettings& s = windows->Rewards.back();
    EXPECT_EQ(s.LocalizedTitle, "The end");
    EXPECT_EQ(s.AnalyticsEventMeta.EventId, id);
}

TEST_F(BookPopupsTest, TheRewardsPopupMarksItsBookAndNamesItWhileOpen) {
    Start({Entry(9101)});
    Event(9101).SetState(State::Completed, false);
    int closed = 0;
    ASSERT_TRUE(controller->ProviderUi().TryShowPopup([&] { ++closed; }));
    EXPECT_TRUE(Event(9101).Progress().Data().IsWinPopupShown()) << "set as it opens";
    EXPECT_EQ(screens.Ui().OpenedEventId(), 9101U);
    windows->_open.clear();
    // Removing the window and calling OnClosed together stand for the player closing it. The
    // callback has to release the opened event id and pass the closing on to the caller exactly
    // once.
    windows->Rewards.back().OnClosed();
    EXPECT_EQ(screens.Ui().OpenedEventId(), std::nullopt);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(controller->ProviderUi().TryShowPopup({})) << "shown once; no avatars";
}

TEST_F(BookPopupsTest, TheAvatarRewardIsClaimedAsItOpensAndComesOnce) {
    WithAvatars();
    Start({WithAvatar(Entry(9101), 77)});
    Event(9101).SetState(State::Completed, false);
    // Marks the rewards popup as already shown; it comes before the avatar and would otherwise
    // open in its place.
    Event(9101).Progress().Data().SetIsWinPopupShown(true);
    ASSERT_TRUE(controller->ProviderUi().TryShowPopup({}));
    ASSERT_EQ(windows->AvatarRewards.size(), 1U);
    EXPECT_EQ(windows->AvatarRewards[0].AvatarId, 77U);
    EXPECT_EQ(windows->AvatarRewards[0].OpenPlacement, "g_startscreen");
    // OnClosed hasn't run yet, so the claim was made at opening. A player who leaves with the
    // popup still open keeps the avatar.
    EXPECT_THAT(avatarsController.Claims, ElementsAre("77 book"));
    EXPECT_EQ(screens.Ui().OpenedEventId(), 9101U);
    windows->_open.clear();
    windows->AvatarRewards[0].OnClosed();
    EXPECT_EQ(screens.Ui().OpenedEventId(), std::nullopt);
    // With the claim made, neither the rewards nor the avatar popup is due for this book any more.
    EXPECT_FALSE(controller->ProviderUi().TryShowPopup({}));
}

TEST_F(BookPopupsTest, TheFinishPopupSaysWhetherTheBookWasToldAndFinishesItsBookWhenClosed) {
    for (const auto& [id, told] : std::vector<std::pair<std::uint32_t, bool>>{{9101, true}, {9102, false}}) {
        SCOPED_TRACE(told);
        Start({Entry(id, Day)});
        // This flag alone decides the text: a book whose rewards popup was shown counts as told,
        // "Told", and one that merely ran out reads "Closed". It is set while the book still runs,
        // before its time ends.
        Event(id).Progress().Data().SetIsWinPopupShown(told);
        EndByTime(id);
        windows->Finishes.clear();
        windows->_open.clear();
        ASSERT_TRUE(controller->ProviderUi().TryShowPopup({}));
        ASSERT_EQ(windows->Finishes.size(), 1U);
        // A copy, so the callback stays usable whatever closing does to the recorded list.
        const Core::CommonFinishPopupSettings s = windows->Finishes[0];
        EXPECT_EQ(s.LocalizedText, told ? "Told" : "Closed");
        EXPECT_TRUE(s.AddTimerElapsed);
        EXPECT_EQ(s.LocalizedTimer, "Ended");
        // Saved at opening, while the book still exists; it is the closing below that finishes the
        // event and removes it.
        EXPECT_TRUE(Event(id).Progress().Data().IsFinishPopupShown());
        EXPECT_EQ(screens.Ui().OpenedEventId(), id);
        windows->_open.clear();
        s.OnClosed();
        EXPECT_EQ(screens.Ui().OpenedEventId(), std::nullopt);
        EXPECT_EQ(controller->Processor().GetEvent(id), nullptr) << "finished and gone";
        controller.reset();
    }
}

TEST_F(BookPopupsTest, ABookEndedByTimeWhosePopupCannotOpenIsFinishedAtOnce) {
    // Without this object the finish popup has no content and cannot open.
    assets.Files.erase("path_FinishContentLosePath");
    Start({Entry(9101, Day)});
    EndByTime(9101);
    // The call reports that nothing opened, yet it has an effect: the book is finished here. If it
    // waited for a popup to close, a book in this state would never go away.
    EXPECT_FALSE(controller->ProviderUi().TryShowPopup({}));
    EXPECT_TRUE(windows->Finishes.empty());
    EXPECT_EQ(controller->Processor().GetEvent(9101), nullptr);
}

TEST_F(BookPopupsTest, ClosingTheBooksPopupsStopsAtTheFirstOtherWindow) {
    Start({Entry(9101)});
    // The stack from the bottom is screen, rewards, finish. Closing works from the top and stops
    // at the first window that isn't an event popup, so two are closed and the book's screen
    // stays.
    windows->Put<EventsBookStoryScreenController>();
    windows->Put<Core::CommonRewardPopupVc>();
    windows->Put<Core::CommonFinishPopupVc>();
    screens.ClosePopups();
    EXPECT_THAT(windows->Calls, ElementsAre("CloseTopmost", "CloseTopmost"));
    ASSERT_EQ(windows->_open.size(), 1U);
}

TEST_F(BookPopupsTest, AGradientPromoTakesItsColoursFromTheThemeOrOpensClearAfterOneReport) {
    nlohmann::json data = nlohmann::json::parse(assets.Files["EventsBookStoryData"]);
    // Type 3 is the promo with a gradient, the only form that needs theme colours for the popup
    // itself.
    data["PromoPopupType"] = 3;
    assets.Files["EventsBookStoryData"] = data.dump();
    struct Case {
        const char* Name;
        std::uint32_t Id;
        nlohmann::json Colors;
        float TopRed;
        std::vector<std::string> Reports;
    };
    // In the first case #FF0000FF gives a top red of 1. In the second no colour is found: one
    // report names all three missing keys without their common prefix, and the popup still opens,
    // with colours whose red and alpha are 0.
    for (const Case& c : std::vector<Case>{
             {"all three",
              9101,
              {{"um_event_bookstory_promopopup_gradient_top", "#FF0000FF"},
               {"um_event_bookstory_promopopup_gradient_bottom", "#0000FFFF"},
               {"um_event_bookstory_promopopup_button_shadow", "#000000FF"}},
              1,
              {}},
             {"none",
              9102,
              nlohmann::json::object(),
              0,
              {"package_Resources invalid_value CommonEventThemesProviderSimpleScriptableStrings: "
               "event_id:9102. "
               "error: promo popup. has no values for: gradient_top,gradient_bottom,button_shadow"}},
         }) {
        SCOPED_TRACE(c.Name);
        SetThemes(c.Colors);
        Start({Entry(c.Id)});
        // Cleared after the start and before the popup, so that only what the opening reports is
        // compared.
        analytics->Clear();
        windows->GradientPromos.clear();
        windows->_open.clear();
        ASSERT_TRUE(controller->ProviderUi().TryShowPopup({}));
        ASSERT_EQ(windows->GradientPromos.size(), 1U);
        const Core::CommonPromoPopupWithGradientSettings& s = windows->GradientPromos[0];
        EXPECT_FLOAT_EQ(s.GradientColorTop.r, c.TopRed);
        // Alpha tells a colour from none: #0000FFFF has alpha 1, while the fallback is fully
        // transparent.
        EXPECT_EQ(s.GradientColorBottom.a, c.Reports.empty() ? 1 : 0);
        EXPECT_EQ(ReportTexts(), c.Reports);
        EXPECT_EQ(s.ScreenId, "g_promo_popup");
        EXPECT_EQ(s.LocalizedTitle, "The lighthouse");
        controller.reset();
    }
}

TEST_F(BookPopupsTest, BadRewardsPagesGiveNoPopupAndNoCrash) {
    struct Case {
        const char* Name;
        const char* Pages;
        std::vector<std::string> Reports;
        bool RemovesResources;
    };
    // The two cases fail at different depths. Pages without a solo entry fail the object's own
    // check, so the Resources package is reported and removed. Names that no template answers to
    // pass that check; the popup just has no page to show, and the package stays.
    for (const Case& c : std::vector<Case>{
             {"no solo page",
              R"({"AwardPageAdditional": "additional"})",
              {"package_2_91012 invalid_value path_RewardsPagesPath: event_id:9101. error: "
               "award_page_solo_null"},
              true},
             {"unregistered templates",
              R"({"AwardPageSolo": "nowhere", "AwardPageAdditional": "nowhere"})",
              {},
              false},
         }) {
        SCOPED_TRACE(c.Name);
        SetPages(c.Pages);
        Start({Entry(9101)});
        Event(9101).SetState(State::Completed, false);
        // Both cases use book 9101 and saved flags outlive a run, so the flag is put back to make
        // sure the rewards popup is due again.
        Event(9101).Progress().Data().SetIsWinPopupShown(false);
        analytics->Clear();
        windows->Rewards.clear();
        door.Calls.clear();
        EXPECT_FALSE(controller->ProviderUi().TryShowPopup({}));
        EXPECT_TRUE(windows->Rewards.empty());
        EXPECT_EQ(ReportTexts(), c.Reports);
        // The full key is counted, so removing some other package wouldn't pass, nor would
        // removing this one twice.
        EXPECT_EQ(std::ranges::count(door.Calls, "remove " + Key(Entry(9101).Packages[1])),
                  c.RemovesResources ? 1 : 0);
        controller.reset();
    }
}

// The promo and finish popups carry the content their Resources object
// names, the book's own when the name gives no content of the kind;
// without the object there is no promo (reported, its package removed).
TEST_F(BookPopupsTest, ThePromoAndFinishPopupsCarryTheContentTheirResourcesObjectNames) {
    // A second template of the promo's type, so that a name which is found can be told from the
    // fallback to the book's own content.
    Engine::TemplateRegistry::Register<EventsBookStoryPromoContent>(
        "Test/OtherPromo", [](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create("OtherPromo", parent);
            object->AddComponent<EventsBookStoryPromoContent>();
            return object;
        });
    struct Case {
        const char* Name;
        std::uint32_t Id;
        int PromoType;
        std::optional<std::string> Object; // none: missing
        const char* Content;               // the content prototype's object; empty: no promo
    };
    for (const Case& c : std::vector<Case>{
             {"no name", 9101, 1, "{}", "BookPromoContent"},
             {"a known name", 9102, 2, R"({"name": "Test/OtherPromo"})", "OtherPromo"},
             {"an unknown name", 9103, 1, R"({"name": "book_PromoContentPath"})", "BookPromoContent"},
             {"the gradient form", 9104, 3, "{}", "BookPromoWithGradientContent"},
             {"missing", 9105, 1, std::nullopt, ""},
         }) {
        SCOPED_TRACE(c.Name);
        nlohmann::json data = nlohmann::json::parse(assets.Files["EventsBookStoryData"]);
        data["PromoPopupType"] = c.PromoType;
        assets.Files["EventsBookStoryData"] = data.dump();
        // Both promo paths get the same object, so the case holds whichever of them the promo type
        // reads.
        for (const char* path : {"path_PromoContentPath", "path_PromoWithGradientContentPath"}) {
            if (c.Object) {
                assets.Files[path] = *c.Object;
            } else {
                assets.Files.erase(path);
            }
        }
        Start({Entry(c.Id)});
        windows->Promos.clear();
        windows->GradientPromos.clear();
        windows->_open.clear();
        const bool opened = controller->ProviderUi().TryShowPopup({});
        // The empty content name marks the case where no promo may open.
        ASSERT_EQ(opened, c.Content[0] != '\0');
        if (opened) {
            // The cast to the common base gives both branches of the conditional one type. at(0)
            // throws if the promo opened in the other form, where plain indexing would read past
            // an empty list.
            const Engine::Behaviour* content = c.PromoType == 3
                                                   ? static_cast<const Engine::Behaviour*>(
                                                         windows->GradientPromos.at(0).PopupContentTemplate)
                                                   : windows->Promos.at(0).PopupContentTemplate;
            ASSERT_NE(content, nullptr);
            EXPECT_EQ(content->gameObject()->name(), c.Content);
        } else {
            // A door key begins with the package's type, so the prefix "2:" matches the Resources
            // package whatever its id.
            EXPECT_THAT(door.Calls, testing::Contains(testing::StartsWith("remove 2:")))
                << "the Resources package goes";
        }
        controller.reset();
    }
    // The name is registered, but as a promo content, and the lookup goes by type as well as name.
    // The finish popup therefore falls back to the book's own content.
    assets.Files["path_FinishContentLosePath"] = R"({"name": "Test/OtherPromo"})";
    Start({Entry(9106, Day)});
    EndByTime(9106);
    windows->_open.clear();
    ASSERT_TRUE(controller->ProviderUi().TryShowPopup({}));
    ASSERT_EQ(windows->Finishes.size(), 1U);
    ASSERT_NE(windows->Finishes[0].PopupContentTemplate, nullptr)
        << "a promo's template is no finish content";
    EXPECT_EQ(windows->Finishes[0].PopupContentTemplate->gameObject()->name(), "BookFinishContent");
}

// A content takes the theme's colours only when it has every one it needs;
// each says how tall it is.
TEST_F(BookPopupsTest, TheContentsTakeTheThemesColoursOnlyWhenAllAreThere) {
    // The contents reach the theme through these two functions: one looks a colour up by event and
    // key, the other hands out the themes handle.
    BookPopupContents::Register(
        [this](std::uint32_t id, const std::string& key) { return screens.Ui().ThemeColor(id, key); },
        [this] { return screens.ThemesHandle(); });
    const nlohmann::json all = {{"um_event_bookstory_promo_content_top", "#FF0000FF"},
                                {"um_event_bookstory_promo_content_bottom", "#00FF00FF"},
                                {"um_event_bookstory_promo_content_frame", "#0000FFFF"},
                                {"um_event_bookstory_promopopup_gradient_top", "#112233FF"}};
    // Only the frame colour is taken out, so the gradient content further down still finds its own
    // colour in both cases.
    nlohmann::json noFrame = all;
    noFrame.erase("um_event_bookstory_promo_content_frame");
    struct Case {
        const char* Name;
        nlohmann::json Colors;
        bool Framed;
    };
    for (const Case& c : {Case{"all three", all, true}, Case{"no frame colour", noFrame, false}}) {
        SCOPED_TRACE(c.Name);
        SetThemes(c.Colors);
        Start({Entry(9101)});
        // Start alone isn't relied on for the colours: the theme of the book's Resources package
        // is added here, before any content asks for one.
        ASSERT_TRUE(Event(9101).Packages().TryAddThemesSettings(Core::Records::EventPackageType::Resources));
        Engine::GameObject* made =
            Engine::Instantiate(BookPopupContents::Promo, windowsObject->transform(), {});
        auto* promo = made->GetComponent<EventsBookStoryPromoContent>();
        // The colour the prototype came with, read before anything is applied, so the unframed
        // case can show that it was left untouched.
        const Engine::Color before = promo->_frame->color();
        // The id has to be set before the content is shown, since colours are looked up per event.
        promo->SetEventId(9101);
        EXPECT_EQ(promo->ShowAndGetHeight(), 156);
        EXPECT_EQ(promo->_frame->color() == Engine::Color::FromBytes(0, 0, 0xFF), c.Framed);
        EXPECT_EQ(promo->_frame->color() == before, !c.Framed);
        made = Engine::Instantiate(BookPopupContents::PromoWithGradient, windowsObject->transform(), {});
        auto* gradient = made->GetComponent<EventsBookStoryPromoWithGradientContent>();
        gradient->SetEventId(9101);
        EXPECT_EQ(gradient->ShowAndGetHeight(), 220);
        // #112233FF split into bytes gives 0x11, 0x22 and 0x33. This content needs that one colour
        // only, so it is tinted even when the frame's colour is missing.
        EXPECT_EQ(gradient->_background->color(), Engine::Color::FromBytes(0x11, 0x22, 0x33));
        made = Engine::Instantiate(BookPopupContents::FinishLose, windowsObject->transform(), {});
        EXPECT_EQ(made->GetComponent<EventsBookStoryFinishPopupContent>()->ShowAndGetHeight(), 156);
        controller.reset();
    }
}

// The tutorial's pages are those its Resources object names, the book's
// own three when it names none; without the object or a page there is no
// popup. It opens with the book's texts and reports its pages.
TEST_F(BookPopupsTest, TheTutorialShowsThePagesItsObjectNamesOrTheBooksOwn) {
    // The templates are given a function that finds no screens; listing the tutorial's pages and
    // opening its popup works without them.
    BookStoryTemplates::Register([] { return std::shared_ptr<BookScreens>(); });
    SetStoryTexts({{"um_book_title", "The lighthouse"},
                   {"um_book_story_text_1", "A light came on."},
                   {"um_book_tutorial_title", "How to read"},
                   {"um_book_continue", "Next"}});
    struct Case {
        const char* Name;
        std::optional<std::string> Object; // none: missing
        std::vector<std::string> Keys;     // the pages' text keys
    };
    // An object that names nothing gets the book's three pages, but one that names only unknown
    // pages gets none: the fallback is for absent names, not for bad ones. Among several names the
    // unknown are dropped and the rest kept, so two names with one known give one page.
    for (const Case& c : std::vector<Case>{
             {"names none",
              "{}",
              {"um_book_tutorial_page_1", "um_book_tutorial_page_2", "um_book_tutorial_page_3"}},
             {"names two, one unknown",
              R"({"Pages": ["EventsBookStory/TutorialPage2", "nope"]})",
              {"um_book_tutorial_page_2"}},
             {"names only unknown ones", R"({"Pages": ["nope"]})", {}},
             {"missing", std::nullopt, {}},
         }) {
        SCOPED_TRACE(c.Name);
        if (c.Object) {
            assets.Files["path_TutorialsPath"] = *c.Object;
        } else {
            assets.Files.erase("path_TutorialsPath");
        }
        Start({Entry(9101)});
        windows->Tutorials.clear();
        windows->_open.clear();
        const auto pages = screens.Ui().Popups().TutorialPages(Event(9101));
        std::vector<std::string> keys;
        for (const auto* page : pages) {
            keys.push_back(page->LocalizationKey());
        }
        EXPECT_EQ(keys, c.Keys);
        // Called even with an empty list, to show that the popup itself refuses to open without
        // pages and doesn't leave that check to its callers.
        const bool opened = screens.Ui().Popups().OpenTutorialPopup(Event(9101), pages, {}, 0);
        EXPECT_EQ(opened, !c.Keys.empty());
        if (opened) {
            ASSERT_EQ(windows->Tutorials.size(), 1U);
            const Core::CommonTutorialPopupSettings& s = windows->Tutorials[0];
            EXPECT_EQ(s.LocalizedTitle, "How to read");
            EXPECT_EQ(s.LocalizedButtonNext, "Next");
            // One template per page that was found, so a dropped name leaves no empty page behind.
            EXPECT_EQ(s.PagesTemplates.size(), c.Keys.size());
            EXPECT_FALSE(s.ScreenId.has_value());
            // The popup translates its pages' keys through this function, whose result is a pair
            // with the text first.
            EXPECT_EQ(s.Translator("um_book_tutorial_title").first, "How to read");
        }
        controller.reset();
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
