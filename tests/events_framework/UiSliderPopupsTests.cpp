// The tutorial popup over its real template: paging by the button, the
// dots, drags and the back key, its start page, its layout and its
// analytics; the page row and the body's height rule with measured pages.
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/framework/ui/widgets/CommonPaginator.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingAnalytics.h"
#include "ui/windows/UiSceneSettings.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// A page as tall as it is told, whatever its text.
class SizedPage final : public CommonTutorialSliderPage {
public:
    // Height has to be listed here because the popup shows copies of its page templates. Left out,
    // a copy would start again at the default 100, and three pages made for 100, 240 and 180 would
    // all measure 100.
    static void DescribeCopy(Engine::CopyDescription<SizedPage>& d) {
        d.Base<CommonTutorialSliderPage>().Field(&SizedPage::Height);
    }
    float Height = 100;
    using CommonTutorialSliderPage::ShowAndGetHeight;
    // Returns the told height instead of measuring text, so layout results depend only on the
    // numbers a test passes to MakePage.
    float ShowAndGetHeight() override { return Height; }
};

// Builds a template to be copied, not a page to be looked at, which is why it is left inactive.
// _rt is set by hand because the page is put together here without the kit's own page template.
SizedPage* MakePage(float height) {
    auto* page = GameObject::Create("PageTemplate")->AddComponent<SizedPage>();
    page->_rt = page->rectTransform();
    page->Height = height;
    page->gameObject()->SetActive(false);
    return page;
}

// The tutorial's template under a 400-wide canvas (page width 327).
class TutorialPopupTest : public ::testing::Test {
protected:
    // The host is declared before the other members, so it is running when these objects are
    // created. The templates must be added to the registry before Get asks for the tutorial, and
    // Init must give the popup its manager before a test opens it.
    TutorialPopupTest() {
        manager = GameObject::Create("Windows")->AddComponent<Fakes::FakeWindowsManager>();
        VaneUI::UiSceneSettings settings;
        CommonSliderPopupTemplates::AddTo(settings, nullptr);
        auto* canvas = GameObject::Create("Canvas");
        canvas->rectTransform()->SetSizeDelta({400, 700});
        GameObject* root = Engine::TemplateRegistry::Get(CommonSliderPopupTemplates::Tutorial)
                               ->VariantFor({})
                               .Build(canvas->transform());
        popup = root->GetComponent<CommonTutorialPopupVc>();
        popup->Init(manager, nullptr, nullptr);
    }

    // Pages are 100, 120, 140 and so on high, so the last is the tallest. The three callbacks
    // write to one log, which lets a test check the order between a click, a page change and the
    // closing, not just that each happened.
    CommonTutorialPopupSettings Settings(int pages, int start = 0) {
        CommonTutorialPopupSettings s;
        s.AnalyticsEventMeta = meta;
        s.LocalizedTitle = "How to play";
        s.LocalizedButtonNext = "Next";
        s.LocalizedButtonDone = "Done";
        for (int i = 0; i < pages; ++i)
            s.PagesTemplates.push_back(MakePage(100 + 20.0f * static_cast<float>(i)));
        s.StartIndex = start;
        s.OnPageChanged = [this](int index) { log.push_back("page " + std::to_string(index)); };
        s.SoundClick = [this] { log.push_back("click"); };
        s.OnClosed = [this] { log.push_back("closed"); };
        return s;
    }
    // Open, Show and Subscribe run in this order. A test that opens the popup again first undoes
    // them with Unsubscribe and then Hide.
    void OpenAndShow(const CommonTutorialPopupSettings& s) {
        popup->Open(s);
        popup->Show(false);
        popup->Subscribe();
    }
    // Steps at 60 frames a second, so Frames(30) is half a second, longer than the third of a
    // second a page move takes.
    void Frames(int n) { host.StepFrames(n, 1.0f / 60); }
    // The row moves left as the page index grows: at rest on page n it is at -327 * n, so page 2
    // is at -654.
    float RowX() const { return popup->_contentRt->anchoredPosition().x; }
    std::string Label() const { return popup->_button->_text->text(); }
    // An event without an action parameter is kept as "?", so it shows up as a mismatch instead of
    // dropping out of the list.
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const auto& e : analytics->EventsNamed("lo_screen_action"))
            actions.push_back(e.Param("action").value_or("?"));
        return actions;
    }

    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
    Fakes::FakeWindowsManager* manager;
    Fakes::ScopedRecordingAnalytics analytics;
    Analytics::AnalyticsEventMeta meta{"ev_42", 42, "sample", "1.0.0"};
    CommonTutorialPopupVc* popup;
    std::vector<std::string> log;
};

TEST_F(TutorialPopupTest, TheStartPageIsBroughtIntoThePagesAndReportedOnce) {
    struct Case {
        int start, page;
        const char* label;
    };
    // With three pages the valid indexes are 0 to 2, so 7 becomes 2 and -1 becomes 0. INT_MAX
    // would expose a sum such as start + 1 that overflows before the limit is applied.
    for (const Case& c :
         {Case{7, 2, "Done"}, Case{-1, 0, "Next"}, Case{INT_MAX, 2, "Done"}, Case{1, 1, "Next"}}) {
        SCOPED_TRACE(c.start);
        log.clear();
        OpenAndShow(Settings(3, c.start));
        EXPECT_EQ(popup->CurrentPage(), c.page);
        // One entry only, and with the corrected index: neither the raw start value nor a passing
        // page 0 may be reported.
        EXPECT_EQ(log, std::vector<std::string>{"page " + std::to_string(c.page)});
        EXPECT_EQ(Label(), c.label);
        // No frame has been stepped, so the row must be placed at its start page directly and not
        // slide there.
        EXPECT_FLOAT_EQ(RowX(), -327.0f * static_cast<float>(c.page));
        popup->Unsubscribe();
        popup->Hide(false, false);
    }
}

TEST_F(TutorialPopupTest, NextSendsContinueAndMovesWithTheClickTheBackKeyOnlyPagesBack) {
    OpenAndShow(Settings(3));
    ASSERT_TRUE(manager->OnEscape());
    // OnEscape() returns the handler the popup has registered, and the second pair of brackets
    // calls it as a press of the back key would.
    manager->OnEscape()();
    EXPECT_EQ(popup->CurrentPage(), 0) << "the back key on the first page does nothing";
    EXPECT_EQ(log, std::vector<std::string>{"page 0"});
    // One press sends the analytics action, plays the click and then reports the new page. The
    // page changes at once; only the row needs the frames stepped below.
    popup->_button->Button()->onClick().Invoke();
    EXPECT_EQ(Actions(), std::vector<std::string>{"continue"});
    EXPECT_EQ(log, (std::vector<std::string>{"page 0", "click", "page 1"}));
    Frames(30);
    EXPECT_FLOAT_EQ(RowX(), -327);
    popup->_button->Button()->onClick().Invoke();
    Frames(30);
    EXPECT_EQ(Label(), "Done");
    log.clear();
    // Going back also clicks and reports, in the same order as going forward, and must leave the
    // manager without a call.
    manager->OnEscape()();
    EXPECT_EQ(popup->CurrentPage(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "page 1"}));
    EXPECT_TRUE(manager->Calls.empty()) << "the back key never closes the tutorial";
    Frames(30);
    EXPECT_FLOAT_EQ(RowX(), -327);
}

TEST_F(TutorialPopupTest, TheMoveTakesAThirdOfASecondOnRealTime) {
    OpenAndShow(Settings(3));
    // Stops scaled game time, so a move driven by it would never leave 0. The row must still
    // travel when the game is paused.
    host.SetTimeScale(0);
    popup->MoveToNextSlide();
    // Ten frames are 1/6 s, half of the move, so the row has to be strictly between the two pages.
    Frames(10);
    EXPECT_LT(RowX(), 0);
    EXPECT_GT(RowX(), -327) << "under way after 1/6 s";
    // Makes 21 frames in all, or 0.35 s, just past the 1/3 s the move lasts.
    Frames(11);
    EXPECT_FLOAT_EQ(RowX(), -327);
    EXPECT_FALSE(popup->IsMoving());
}

TEST_F(TutorialPopupTest, DragsPageByTheirDirectionAndAnInterruptedMoveFinishesWhereItWas) {
    OpenAndShow(Settings(3));
    // To the left: forward.
    popup->OnDragStarted();
    // Stands in for the finger: the row is put 40 to the left of where the drag began. The
    // direction of that shift picks the next page.
    popup->_contentRt->SetAnchoredPosition({-40, 0});
    popup->OnDragEnded();
    EXPECT_EQ(popup->CurrentPage(), 1);
    // Caught mid-move and let go where it was caught: back to page 1.
    Frames(5);
    // Five frames are 1/12 s, so the move to page 1 is still under way. Starting a drag has to
    // stop it, or the animation and the finger would both set the row's position.
    popup->OnDragStarted();
    EXPECT_FALSE(popup->IsMoving());
    const float caught = RowX();
    EXPECT_GT(caught, -327);
    // The row has not shifted since it was caught, so no direction is given. The current page has
    // been 1 since the move began, and the interrupted move must be taken up again or the row
    // would stay between two pages.
    popup->OnDragEnded();
    EXPECT_EQ(popup->CurrentPage(), 1);
    Frames(30);
    EXPECT_FLOAT_EQ(RowX(), -327);
    // To the right: back.
    popup->OnDragStarted();
    // At rest on page 1 the row is at -327, so -300 is a drag of 27 to the right. The position is
    // still negative: what counts is the shift from the drag's start, not the sign.
    popup->_contentRt->SetAnchoredPosition({-300, 0});
    popup->OnDragEnded();
    EXPECT_EQ(popup->CurrentPage(), 0);
    Frames(30);
    EXPECT_FLOAT_EQ(RowX(), 0);
}

TEST_F(TutorialPopupTest, ALeftDragOnTheLastPageAfterAFinishedMoveLeavesTheRowToTheFinger) {
    OpenAndShow(Settings(3, 2));
    log.clear();
    popup->OnDragStarted();
    // The last page rests at -654, so this is 46 further to the left, with no page to go to. No
    // earlier move was cut short either, so the drag's end starts no move and sends neither a
    // click nor a page report.
    popup->_contentRt->SetAnchoredPosition({-700, 0});
    popup->OnDragEnded();
    EXPECT_EQ(popup->CurrentPage(), 2);
    EXPECT_FALSE(popup->IsMoving());
    EXPECT_TRUE(log.empty());
}

TEST_F(TutorialPopupTest, TheDotsPageForwardThenBack) {
    OpenAndShow(Settings(3));
    Frames(1);
    auto* dots = popup->_paginator.Get();
    // The same button is pressed each time: it goes forward until the last page, then turns round
    // and goes back to the first.
    for (int expected : {1, 2, 1, 0}) {
        dots->_paginatorButton->onClick().Invoke();
        EXPECT_EQ(popup->CurrentPage(), expected);
        // Lets each move finish before the next press, so the test covers presses on a resting row
        // only.
        Frames(30);
    }
}

TEST_F(TutorialPopupTest, OnePageOrNoneShowsTheDoneButtonWhosePressSendsOkAndCloses) {
    // A single page is also the last one, and no pages at all must behave the same way, so the
    // player can still close the popup.
    for (int pages : {1, 0}) {
        SCOPED_TRACE(pages);
        // The fixture is shared by both rounds, so the events, the log and the manager's calls of
        // the first are cleared before the second.
        analytics->Clear();
        log.clear();
        manager->Calls.clear();
        OpenAndShow(Settings(pages));
        EXPECT_EQ(Label(), "Done");
        EXPECT_FALSE(popup->_paginator->_activeDot->transform()->parent()->gameObject()->activeSelf())
            << "no dots";
        // Without pages there is no current page to report, so OnPageChanged must not be called
        // with an index of 0.
        EXPECT_EQ(log, pages ? std::vector<std::string>{"page 0"} : std::vector<std::string>{});
        popup->_button->Button()->onClick().Invoke();
        // On the last page the press sends "ok" where earlier pages send "continue".
        EXPECT_EQ(Actions(), std::vector<std::string>{"ok"});
        EXPECT_EQ(analytics->EventsNamed("lo_screen_action")[0].Param("type"), "events_tutorial_common");
        // The press only asks the manager to go back. The fake does no closing itself, so OnClosed
        // follows from the Hide call below.
        EXPECT_EQ(manager->Calls, std::vector<std::string>{"Back"});
        popup->Unsubscribe();
        popup->Hide(false, false);
        EXPECT_EQ(log.back(), "closed");
    }
}

TEST_F(TutorialPopupTest, TheOpeningReportsTheWindowIdAndThePlacement) {
    struct Case {
        std::optional<std::string> screenId, placement;
        const char *type, *sentPlacement;
    };
    // Without values in the settings the popup falls back to its own window id and to "ge_screen";
    // given values are sent unchanged.
    for (const Case& c : {Case{std::nullopt, std::nullopt, "events_tutorial_common", "ge_screen"},
                          Case{"my_tutorial", "menu", "my_tutorial", "menu"}}) {
        analytics->Clear();
        auto s = Settings(2);
        s.ScreenId = c.screenId;
        s.OpenPlacement = c.placement;
        OpenAndShow(s);
        const auto sent = analytics->EventsNamed("lo_screen");
        // One opening sends one event. The check must stop the test on failure, since the lines
        // below read the first element.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Param("type"), c.type);
        EXPECT_EQ(sent[0].Param("placement"), c.sentPlacement);
        popup->Unsubscribe();
        popup->Hide(false, false);
    }
}

TEST_F(TutorialPopupTest, TheTallestPageSetsTheViewerAndTheClosedPopupDestroysItsPages) {
    OpenAndShow(Settings(3));
    auto* scaler = popup->_scaler.Get();
    const float title = scaler->_titleRt->rect().height;
    EXPECT_GE(title, 28);
    // The three pages are 100, 120 and 140 high, and the viewer takes the largest even though the
    // first page is on show.
    EXPECT_FLOAT_EQ(scaler->_viewerRt->rect().height, 140);
    // With a title of 28 this is 28 + 198 + 140 = 366, where 198 is the fixed part with dots.
    EXPECT_FLOAT_EQ(scaler->_popupRt->rect().height, title + 198 + 140);
    // A copy of the list, taken before closing, so the page handles can still be asked once the
    // popup has let go of its own.
    const auto pages = popup->_slider->Pages;
    ASSERT_EQ(pages.size(), 3u);
    popup->Unsubscribe();
    popup->Hide(false, false);
    // Gives the destruction a frame to take effect; after it the handles must give null.
    Frames(1);
    for (const auto& page : pages)
        EXPECT_FALSE(page.Get());
}

class SliderLayoutTest : public ::testing::Test {
protected:
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
};

TEST_F(SliderLayoutTest, PagesSitSideBySideInARowAsWideAsAllOfThem) {
    auto* row = GameObject::Create("Row");
    auto* slider = row->AddComponent<CommonTutorialSlider>();
    slider->_slidesParent = row->rectTransform();
    // Each page gets the width 295, so the row is 3 * 295 = 885 wide and the third page starts at
    // 2 * 295 = 590. The returned height is the largest of the three, 240, and the 42 is passed on
    // to the pages as their event id.
    const float height = slider->ShowPages({MakePage(100), MakePage(240), MakePage(180)}, {}, 42, 295, {});
    EXPECT_FLOAT_EQ(height, 240);
    EXPECT_FLOAT_EQ(row->rectTransform()->sizeDelta().x, 885);
    ASSERT_EQ(slider->Pages.size(), 3u);
    EXPECT_FLOAT_EQ(slider->Pages[2]->rectTransform()->anchoredPosition().x, 590);
    EXPECT_FLOAT_EQ(slider->Pages[2]->rectTransform()->sizeDelta().x, 295);
    EXPECT_EQ(slider->Pages[1]->EventId, 42u);
}

// A module's text page holds its description in a box two short lines
// high: a longer text grows the box with the page, a short one keeps it.
TEST_F(SliderLayoutTest, ATextPagesDescriptionBoxGrowsToItsTextAsThePageDoes) {
    const char* texts[] = {"Roll.", "Roll the dice to move along the board: a ladder takes you up, a snake "
                                    "takes you down, and the first to the last cell wins the race."};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto* page = CommonSliderPageTemplates::TextPage<CommonTutorialSliderPage>(
            "Page", nullptr, "key", 150, Engine::Color::white());
        // The width has to be set before the text is measured, because it decides where the lines
        // wrap and so how high the text is. The height of 400 does not enter the result.
        page->rectTransform()->SetSizeDelta({295, 400});
        page->SetText(text, false);
        const float height = page->ShowAndGetHeight();
        Engine::TextComponent* description = page->_description.Text.Get();
        const float lines = description->preferredHeight();
        // The page counts the text itself, not its box. A text 20 high would give a page of 20 +
        // 150 + 16 = 186, while its box stays at 40.
        EXPECT_FLOAT_EQ(height, lines + 150 + 16);
        EXPECT_FLOAT_EQ(description->rectTransform()->rect().height, std::max(40.0f, lines));
    }
}

// The reward template a module builds of the kit's coins and hints pages
// is read back by the same names: a reward list picks its pages from it.
TEST_F(SliderLayoutTest, CoinsAndHintsPagesAreFoundAgainInTheTemplateTheyWereBuiltIn) {
    AwardLookSprites looks;
    // Only the spinner is given; the other looks stay empty, so the pages must also be built
    // without prize icons.
    looks.Spinner = Engine::Sprite::Create(
        Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false), {0, 0, 4, 4});
    auto* root = GameObject::Create("RewardPages");
    // Returns the two award pages in a fixed order: the one shown alone at index 0 and the one
    // shown with other rewards at index 1.
    const auto awards = CommonSliderPageTemplates::AddCoinsAndHintsPages(
        root->transform(), 120, {"award", "coins", "hints", Engine::Color::white(), Engine::Color::white()},
        looks);
    EXPECT_EQ(awards[0]->_spinnerSprite, looks.Spinner);
    EXPECT_EQ(awards[1]->_spinnerSprite, looks.Spinner);

    // Works from the root object alone. The pointers compared below show that it finds the pages
    // built above and does not make new ones.
    const auto pages = CommonSliderPageTemplates::CoinsAndHintsPagesOf(root);
    EXPECT_EQ(pages.AwardPageSolo, awards[0]);
    EXPECT_EQ(pages.AwardPageAdditional, awards[1]);
    const CommonRewardSliderPage* coins = pages.GetRewardPage(EventsRewardType::Coins);
    const CommonRewardSliderPage* hints = pages.GetRewardPage(EventsRewardType::Hints);
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(hints, nullptr);
    EXPECT_NE(coins, hints);
    // The award comes first, then the rewards in the order given, here hints before coins. As the
    // award with id 9 is not the only reward, its page is the additional one, not the solo one.
    const auto built =
        pages.Build({{EventsRewardType::Hints, 3, {}}, {EventsRewardType::Coins, 50, {}}}, 9u, {});
    EXPECT_EQ(built.Pages, (std::vector<const CommonRewardSliderPage*>{awards[1], hints, coins}));

    const GameObject* others[] = {nullptr, GameObject::Create("Other")};
    // A null root and an object without these pages both give an empty set whose lookups return
    // null, so a caller has to check the page it gets.
    for (const GameObject* other : others) {
        const auto none = CommonSliderPageTemplates::CoinsAndHintsPagesOf(other);
        EXPECT_EQ(none.AwardPageSolo, nullptr);
        EXPECT_EQ(none.GetRewardPage(EventsRewardType::Coins), nullptr);
    }
}

TEST_F(SliderLayoutTest, TheTutorialBodyIsTitleFixedPartAndTallestPage) {
    auto* body = GameObject::Create("Body");
    body->rectTransform()->SetSizeDelta({327, 500});
    auto* title = GameObject::Create("Title", body->transform())->rectTransform();
    title->SetAnchorMin({0, 1});
    title->SetAnchorMax({1, 1});
    auto* viewer = GameObject::Create("Viewer", body->transform())->rectTransform();
    viewer->SetAnchorMin({0, 0});
    viewer->SetAnchorMax({1, 1});
    // The viewer is stretched over the body, so its height is the body's minus the offsets. The
    // scaler moves the top edge; the bottom of 166 is set here.
    viewer->SetOffsetMin({0, 166});
    auto* scaler = body->AddComponent<CommonTutorialPopupScaler>();
    scaler->_popupRt = body->rectTransform();
    scaler->_titleRt = title;
    scaler->_viewerRt = viewer;
    // The title height of 20 is raised to the least of 28. The body becomes 28 + 198 + 240 = 466
    // in place of its starting 500, and the viewer's top lies 32 + 28 = 60 below the body's. That
    // leaves 466 - 166 - 60 = 240, exactly the tallest page.
    scaler->ConfigureHeight(20, 240);
    EXPECT_FLOAT_EQ(title->rect().height, 28);
    EXPECT_FLOAT_EQ(body->rectTransform()->rect().height, 466);
    EXPECT_FLOAT_EQ(-viewer->offsetMax().y, 60);
    EXPECT_FLOAT_EQ(viewer->rect().height, 240);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
