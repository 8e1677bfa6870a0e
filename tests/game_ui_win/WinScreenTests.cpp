/*
 * Drives the result window through its whole life: what it shows, how its cards appear and
 * animate, when event popups come, and where its buttons and the back key lead. A test sets the
 * fakes, opens the window through WinScreenScene, steps simulated time and then reads the view or
 * the shared log of calls. Cards come from TestCard templates or from the newer widget kit, and a
 * TestCard's animation ends only when the test calls its stored callback, which lets a test stop
 * the flow between two steps. The fakes and the services must be set before Open wherever the
 * window reads them while opening.
 */
#include "WinScreenFixture.h"
#include "engine/LayoutElement.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/core/IDeviceTypeDetector.h"
#include "game_ui/window/win/AbstractWidgetControllerAdapter.h"
#include "game_ui/window/win/WidgetsPriority.h"
#include "game_ui/window/win/WinScreenLayoutElements.h"
#include "session/api/events/EventsCoreGameData.h"
#include "ui/windows/wallet/VaneWalletsCollectScreenController.h"
#include "ui/windows/wallet/VaneWalletsWidgetController.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/wallet/WalletTemplates.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi::Testing {
namespace {

using Gameplay::GameType;

// A card of the older kit that logs and, when asked, plays an animation the
// test completes.
class TestCard final : public UiElements::AbstractWidgetController {
public:
    // These are the fields a copied card takes from its template. PendingAnimation is not among
    // them, so tests reach it through the shown card's WidgetInstance() and not through the
    // pointer that Template returned.
    static void DescribeCopy(Engine::CopyDescription<TestCard>& d) {
        d.Base<Engine::Behaviour>()
            .Field(&TestCard::Name)
            .Field(&TestCard::Animated)
            .Field(&TestCard::TheLog)
            .Field(&TestCard::Focus);
    }

    std::string Name;
    bool Animated = false;
    bool Focus = false;
    // Not owned: it points at the log of the fixture's scene. With null the card animates without
    // logging.
    Log* TheLog = nullptr;
    // The completion callback of the running animation. Tests take it out with std::exchange
    // before they call it, because the call may start the card's next animation and store a new
    // callback here, which clearing the field afterwards would lose.
    std::function<void()> PendingAnimation;

    bool IsNeedFocusForAnimation() const override { return Focus; }
    Engine::CanvasGroup* Group() override { return GetComponent<Engine::CanvasGroup>(); }
    Engine::RectTransform* ContentParent() override { return rectTransform(); }
    bool HasAnimation() const override { return Animated; }
    Base::Event<>& OnShow() override { return _onShow; }
    Base::Event<>& OnHide() override { return _onHide; }
    // The object is active before the event fires, so listeners find the card already shown; Hide
    // likewise switches it off first.
    void Show() override {
        gameObject()->SetActive(true);
        _onShow.Invoke();
    }
    void Hide() override {
        gameObject()->SetActive(false);
        _onHide.Invoke();
    }
    // The callback is kept and not called, so the card flow stands still until the test completes
    // the animation.
    void LaunchAnimation(std::function<void()> onComplete) override {
        if (TheLog)
            TheLog->push_back("animate " + Name);
        PendingAnimation = std::move(onComplete);
    }

private:
    Base::Event<> _onShow;
    Base::Event<> _onHide;
};

class WinScreen : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the templates go while the scene and its
    // runtime still exist.
    ~WinScreen() override {
        for (Engine::GameObject* card : _templates)
            Engine::Object::DestroyImmediate(card);
    }

    // Makes a card 300 × 120 units outside the window's canvas. The fixture destroys it at the
    // end; the window shows copies of it. Changes to the returned card, such as setting Focus,
    // must come before Open to reach the copy.
    TestCard* Template(const std::string& name, bool animated = false) {
        Engine::GameObject* object = Engine::GameObject::Create("Card " + name);
        object->rectTransform()->SetSizeDelta({300, 120});
        object->AddComponent<Engine::CanvasGroup>();
        object->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(120);
        auto* card = object->AddComponent<TestCard>();
        card->Name = name;
        card->Animated = animated;
        card->TheLog = &scene.log;
        _templates.push_back(object);
        return card;
    }

    // Compares whole lines, so "SetMainWindowArgs 0" does not match "SetMainWindowArgs 0 back". It
    // says nothing about order or how often a line occurs.
    static bool Has(const Log& log, const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    // A missing part counts as inactive. Only the part's own switch is read, so a part under an
    // inactive parent may still count as active.
    static bool Active(const Engine::Component* part) { return part && part->gameObject()->activeSelf(); }

    WinScreenScene scene;

private:
    std::vector<Engine::GameObject*> _templates;
};

TEST_F(WinScreen, TheScreenIdFollowsTheTutorial) {
    EXPECT_EQ(scene.Open(MakeSettings(true, GameType::Default))->ScreenId(), "win_screen");
    WinScreenScene tutorial;
    // The game type is given twice, here to the game service and below in the settings; tests of
    // other types than Default set both to the same value.
    tutorial.game->Type = GameType::Tutorial;
    EXPECT_EQ(tutorial.Open(MakeSettings(true, GameType::Tutorial))->ScreenId(), "tutorial_completed");
    WinScreenScene again;
    EXPECT_EQ(again.Open(MakeSettings(false, GameType::Default))->ScreenId(), "win_screen");
}

// What each result shows and where its two buttons lead.
struct ButtonCase {
    const char* Name;
    GameType Type;
    bool IsWin;
    const char* TitleKey;
    const char* OpaqueKey;
    const char* TransparentKey; // empty: hidden
    // A complete log line that the click must produce, compared through Has.
    const char* OpaqueLeadsTo;
    // Empty when the button is hidden; the loop then skips the click on it.
    const char* TransparentLeadsTo;
};

TEST_F(WinScreen, PresentationAndButtonsByCase) {
    // FakeShell logs the start placement as its integer, so the number tells a restart from the
    // tutorial's start, which logs 6.
    const char* restart = "LoadGameScene 1";
    const char* menu = "LoadMenuScene";
    const ButtonCase cases[] = {
        {"tutorial", GameType::Tutorial, true, "win_screen_title", "tutorial_complete_button_text",
         "tutorial_complete_restart", "LoadGameScene 6", "PrepareTutorial"},
        {"won event", GameType::Postcard, true, "win_screen_title_event_level_completed",
         "win_screen_button_event", "", menu, ""},
        {"lost event", GameType::Postcard, false, "win_screen_title_try_again", "tutorial_complete_restart",
         "win_screen_button_event", restart, menu},
        {"lost croco quest", GameType::CrocoQuest, false, "win_screen_title_try_again",
         "tutorial_complete_restart", "win_screen_button_event", menu, menu},
        {"won default game", GameType::Default, true, "win_screen_title", "win_newgame", "win_home", restart,
         menu},
        {"lost default game", GameType::Default, false, "win_screen_title", "win_newgame", "win_home",
         restart, menu},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A click leaves the result, so each button gets a scene of its own. Five cases with two
        // buttons and one with a single button make 11 scenes.
        for (const bool opaque : {true, false}) {
            if (!opaque && c.TransparentLeadsTo[0] == '\0')
                continue;
            WinScreenScene s;
            s.game->Type = c.Type;
            s.Open(MakeSettings(c.IsWin, c.Type));
            s.Frames(2);
            WinScreenView* view = s.View();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->_winTitleLocalized->KeyProperty(), c.TitleKey);
            EXPECT_EQ(view->_opaqueButtonTextField->KeyProperty(), c.OpaqueKey);
            const bool transparentShown = c.TransparentKey[0] != '\0';
            EXPECT_EQ(view->_transparentButton->gameObject()->activeSelf(), transparentShown);
            if (transparentShown) {
                EXPECT_EQ(view->_transparentButtonTextField->KeyProperty(), c.TransparentKey);
            }
            // The title's key is set for the tutorial as well and is checked above, but the
            // tutorial's own text is shown in its place.
            if (c.Type == GameType::Tutorial) {
                EXPECT_TRUE(Active(view->_tutorialText.Get()));
                EXPECT_FALSE(Active(view->_winTitleText.Get()));
            }
            ASSERT_TRUE(view->ButtonsInteractable());
            // Drops the lines logged while opening, so that a match below can only come from the
            // click.
            s.Take();
            (opaque ? view->_opaqueButton : view->_transparentButton)->Click().Invoke();
            EXPECT_TRUE(Has(s.log, opaque ? c.OpaqueLeadsTo : c.TransparentLeadsTo))
                << (opaque ? "opaque" : "transparent");
        }
    }
}

TEST_F(WinScreen, ABeatenBestShowsItsTitleAndTheScoreInTheBestLine) {
    scene.game->BeatenKey = "win_screen_title_best_score_all_time";
    scene.Open(MakeSettings(true, GameType::Default));
    scene.Frames(1);
    WinScreenView* view = scene.View();
    EXPECT_TRUE(Active(view->_highScoreTitleText.Get()));
    EXPECT_FALSE(Active(view->_winTitleText.Get()));
    // The score 1234 from MakeSettings goes to the best-score line here; without a beaten best, as
    // in the second scene, it goes to the ordinary score line.
    EXPECT_EQ(view->_highscoreText->text(), "1,234");
    EXPECT_TRUE(view->ParticlesShown());

    WinScreenScene plain;
    plain.Open(MakeSettings(true, GameType::Default));
    plain.Frames(1);
    EXPECT_TRUE(Active(plain.View()->_winTitleText.Get()));
    EXPECT_EQ(plain.View()->_userScoreText->text(), "1,234");
    EXPECT_FALSE(plain.View()->ParticlesShown());
}

TEST_F(WinScreen, WithoutCardsTheFlowEndsAtOnceAndNoRateUsIsAsked) {
    scene.Open(MakeSettings(true, GameType::Default));
    // No frame is stepped between opening and these two checks: with an empty list there is no
    // card flow to wait for.
    EXPECT_TRUE(scene.controller->WidgetsAnimationFinished());
    EXPECT_TRUE(scene.View()->ButtonsInteractable());
    scene.Frames(3);
    EXPECT_FALSE(Has(scene.log, "ShowRateDialog core"));
    // The event modules are asked even when there are no cards; FakeEvents has no popup waiting
    // and answers false, so nothing holds the window up.
    EXPECT_TRUE(Has(scene.log, "TryShowPopupOnWinScreen"));
    EXPECT_TRUE(Has(scene.log, "UnlockOrientation"));
}

TEST_F(WinScreen, CardsComeInOrderAndTheirFlowAsksRateUsBeforeTheAnimations) {
    TestCard* scores = Template("scores", true);
    TestCard* coins = Template("coins");
    TestCard* wallet = Template("wallet", true);
    // The entries are given in the order scores, coins, wallet and must come out as wallet, coins,
    // scores: the priority decides, not the place in the list.
    scene.Open(MakeSettings(true, GameType::Default,
                            {{scores, {}, WidgetsPriority::ScoreTable},
                             {coins, {}, WidgetsPriority::CoinsWidget},
                             {wallet, {}, WidgetsPriority::EventsWallet}}));
    WinScreenWidgets* widgets = scene.View()->Widgets();
    ASSERT_EQ(widgets->Widgets().size(), 3u);
    std::vector<std::string> order;
    for (const auto& card : widgets->Widgets())
        order.push_back(dynamic_cast<TestCard*>(card->WidgetInstance())->Name);
    EXPECT_EQ(order, (std::vector<std::string>{"wallet", "coins", "scores"}));
    // A spacer belongs to the card above it, so the first card has one and the last has none.
    EXPECT_NE(widgets->SpacerOf(widgets->Widgets()[0].get()), nullptr);
    EXPECT_EQ(widgets->SpacerOf(widgets->Widgets()[2].get()), nullptr);
    EXPECT_FALSE(scene.View()->ButtonsInteractable());

    // The cards show at once; their own flow waits at least 0.6 s.
    scene.Seconds(0.5f);
    EXPECT_FALSE(Has(scene.log, "ShowRateDialog core"));
    // 0.5 s is 30 frames and 0.2 s another 12, so the flow is looked at just before and just after
    // its 0.6 s wait, at 0.5 s and 0.7 s.
    scene.Seconds(0.2f);
    EXPECT_TRUE(Has(scene.log, "ShowRateDialog core"));
    scene.Frames(2);
    EXPECT_TRUE(Has(scene.log, "animate wallet"));
    // The animations run one at a time: the scores card must wait until the wallet's callback is
    // called.
    EXPECT_FALSE(Has(scene.log, "animate scores"));
    auto* first = dynamic_cast<TestCard*>(widgets->Widgets()[0]->WidgetInstance());
    // Completing the wallet's animation starts the scores' within the same call, with no frame
    // between. The coins card has no animation and is passed over.
    std::exchange(first->PendingAnimation, nullptr)();
    EXPECT_TRUE(Has(scene.log, "animate scores"));
    EXPECT_FALSE(scene.controller->WidgetsAnimationFinished());
    auto* last = dynamic_cast<TestCard*>(widgets->Widgets()[2]->WidgetInstance());
    std::exchange(last->PendingAnimation, nullptr)();
    // The flow notes its end on a later frame than the last callback, so one frame is stepped
    // before the check.
    scene.Frames(1);
    EXPECT_TRUE(scene.controller->WidgetsAnimationFinished());
    EXPECT_TRUE(scene.View()->ButtonsInteractable());
}

TEST_F(WinScreen, ACardThatAsksForFocusIsScrolledIntoViewBeforeItsAnimation) {
    std::vector<WidgetsForWinScreenLegacyDto> entries;
    // Six cards of 120 units take 720 without their spacers, more than the 667 units of the
    // screen, so the focused card below them starts out of view.
    for (int i = 0; i < 6; ++i)
        entries.push_back(
            {Template("filler " + std::to_string(i)), {}, WidgetsPriority::EventsWallet + 1 + i});
    TestCard* focused = Template("focused", true);
    // Focus is set on the template before Open, because the shown card is a copy.
    focused->Focus = true;
    entries.push_back({focused, {}, WidgetsPriority::ScoreTable});
    scene.Open(MakeSettings(true, GameType::Default, entries));
    Engine::ScrollRect* scroll = scene.View()->Widgets()->_scrollRect.Get();
    ASSERT_NE(scroll, nullptr);
    // A normalized position of 1 is the top of the list and 0 its end, so scrolling down makes the
    // value smaller.
    const float start = scroll->verticalNormalizedPosition();
    scene.Seconds(0.7f);
    scene.Frames(2);
    // By now 44 frames, about 0.73 s, have passed: the flow has begun and is still scrolling. The
    // next 21 frames let the scroll end and the animation start.
    EXPECT_FALSE(Has(scene.log, "animate focused")) << "not before the scroll";
    scene.Seconds(0.35f);
    EXPECT_TRUE(Has(scene.log, "animate focused"));
    EXPECT_LT(scroll->verticalNormalizedPosition(), start - 0.5f) << "the last card is brought into view";
}

class TabletDetector final : public Corvane::Utils::IDeviceTypeDetector {
public:
    // The argument is ignored, so the answer is a tablet whatever the size of the test's screen.
    Corvane::Utils::TypeOfMobileDevice GetDeviceType(float) override {
        return Corvane::Utils::TypeOfMobileDevice::Tablet;
    }
};

TEST_F(WinScreen, OnATabletEveryCardIsTheTabletWidthLessTheListsMargins) {
    // Only the detector behind ScreenUtils changes; the windows manager still has the fixture's
    // Phone provider. It is set before Open so that the cards are laid out with it.
    Corvane::Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<TabletDetector>());
    ASSERT_TRUE(Corvane::Utils::ScreenUtils::IsTablet());
    scene.Open(MakeSettings(true, GameType::Default,
                            {{Template("a"), {}, WidgetsPriority::Default},
                             {Template("b"), {}, WidgetsPriority::Default},
                             {Template("c"), {}, WidgetsPriority::ScoreTable}}));
    WinScreenWidgets* widgets = scene.View()->Widgets();
    ASSERT_EQ(widgets->Widgets().size(), 3u);
    const auto* column = widgets->_widgetsParent.Get()->GetComponent<Engine::VerticalLayoutGroup>();
    ASSERT_NE(column, nullptr);
    // The margins are read from the list's own padding, so the expected widths follow the template
    // if its padding changes.
    const float margins = static_cast<float>(column->padding().left + column->padding().right);
    for (const auto& card : widgets->Widgets()) {
        const auto* element = card->Transform()->GetComponent<Engine::LayoutElement>();
        ASSERT_NE(element, nullptr);
        EXPECT_FLOAT_EQ(element->preferredWidth(), WinScreenWidgets::TabletWidgetWidth - margins);
        EXPECT_FLOAT_EQ(element->flexibleWidth(), -1);
        // The screen itself is still 375 units wide, so the laid-out width is measured against
        // that, while the preferred width above is measured against the tablet constant.
        EXPECT_FLOAT_EQ(card->Transform()->rect().width, 375 - margins);
    }
}

// The avatars module as a test drives it: `Due` reward screens open one
// after the other, each closed by the test.
class FakeAvatars final : public IWinScreenAvatars {
public:
    explicit FakeAvatars(Log& log) : TheLog(log) {}
    // The avatars card is known by its TestCard name. A card whose instance is not a TestCard, or
    // is null, gives false.
    bool IsAvatarsWidget(const IAbstractWidgetController& card) const override {
        const auto* test = dynamic_cast<const TestCard*>(card.WidgetInstance());
        return test && test->Name == "avatars";
    }
    Engine::Color DefaultTopColor() const override { return {1, 0, 0, 1}; }
    Engine::Color DefaultMiddleColor() const override { return {0, 1, 0, 1}; }
    bool TryOpenRewardScreen(std::string_view placement, const Colors&,
                             std::function<void()> onClosed) override {
        // With nothing due the callback is neither kept nor called; the false answer alone tells
        // the caller to go on.
        if (Due == 0)
            return false;
        --Due;
        TheLog.push_back("reward screen " + std::string(placement));
        Close = std::move(onClosed);
        return true;
    }
    Log& TheLog;
    int Due = 0;
    // Held while a reward screen is open; the test calls it to close the screen.
    std::function<void()> Close;
};

TEST_F(WinScreen, EachRewardScreenOfTheAvatarsCardIsFollowedByItsAnimationAgain) {
    auto avatars = std::make_shared<FakeAvatars>(scene.log);
    avatars->Due = 2;
    // The module must be in the services before Open, since the window takes them from there.
    Core::DI::ProjectContext::GetInstance<WinScreenServices>()->Avatars = avatars;
    TestCard* card = Template("avatars", true);
    scene.Open(MakeSettings(true, GameType::Default, {{card, {}, WidgetsPriority::Default}}));
    scene.Seconds(0.7f);
    scene.Frames(2);
    auto* shown = dynamic_cast<TestCard*>(scene.View()->Widgets()->Widgets()[0]->WidgetInstance());
    const auto animations = [this] {
        return std::count(scene.log.begin(), scene.log.end(), "animate avatars");
    };
    ASSERT_EQ(animations(), 1);
    // Each pass ends an animation, which opens a reward screen, then closes that screen and waits
    // for the card to animate again. With two screens due this gives three animations: the one
    // counted above and one after each screen.
    for (int screen = 1; screen <= 2; ++screen) {
        std::exchange(shown->PendingAnimation, nullptr)();
        EXPECT_EQ(std::count(scene.log.begin(), scene.log.end(), "reward screen win_screen"), screen);
        EXPECT_FALSE(scene.controller->WidgetsAnimationFinished()) << "waits for the reward screen";
        std::exchange(avatars->Close, nullptr)();
        // 15 frames are 0.25 s, still inside the card's 0.3 s wait; the 6 frames after them bring
        // it to 0.35 s and past the wait.
        scene.Seconds(0.25f);
        EXPECT_EQ(animations(), screen) << "the card waits 0.3 s";
        scene.Seconds(0.1f);
        EXPECT_EQ(animations(), screen + 1);
    }
    // The third animation ends with Due at 0, so no screen opens and the flow can finish.
    std::exchange(shown->PendingAnimation, nullptr)();
    scene.Frames(1);
    EXPECT_EQ(std::count(scene.log.begin(), scene.log.end(), "reward screen win_screen"), 2) << "none is due";
    EXPECT_TRUE(scene.controller->WidgetsAnimationFinished());
}

// Analytics numbers cards from 1 in list order; the tournaments card is
// never told a number, and takes one only while a tournament shows.
TEST_F(WinScreen, TheTournamentsCardTakesANumberOnlyWhileATournamentShows) {
    namespace Widgets = VaneUI::Widgets;
    for (const bool tournament : {false, true}) {
        SCOPED_TRACE(tournament ? "a visible tournament" : "no tournament");
        WidgetEntries entries;
        std::vector<std::shared_ptr<Widgets::VaneWidgetAnalyticsData>> analytics;
        for (int i = 0; i < 4; ++i) {
            analytics.push_back(std::make_shared<Widgets::VaneWidgetAnalyticsData>());
            // The adapters have no card controller: numbering needs only their data, whose
            // analytics object the test keeps to read the position from.
            entries.push_back(std::make_shared<AbstractWidgetControllerAdapter>(
                nullptr, std::make_shared<Widgets::VaneAbstractWidgetControllerData>(
                             std::make_shared<const Widgets::VaneWidgetId>(0, 0, i), analytics.back())));
        }
        Engine::GameObject* object = Engine::GameObject::Create("Cards");
        auto* widgets = object->AddComponent<WinScreenWidgets>();
        // The second of the four cards plays the tournaments card. It is recognised by its
        // address, so the entries must be the very objects handed to SetWidgetsToShow.
        const IAbstractWidgetController* tournaments = entries[1].get();
        widgets->IsTournamentsWidget = [tournaments](const IAbstractWidgetController& card) {
            return &card == tournaments;
        };
        widgets->HasActiveAndVisibleTournament = [tournament] { return tournament; };
        widgets->SetWidgetsToShow(entries);
        std::vector<std::int32_t> positions;
        for (const auto& data : analytics)
            positions.push_back(data->WidgetPosition);
        // With a tournament the second card uses up the number 2 without being told, so the cards
        // below it get 3 and 4. Without one the count passes over it and they get 2 and 3. Its own
        // position stays at 0 both times.
        EXPECT_EQ(positions, (tournament ? std::vector<std::int32_t>{1, 0, 3, 4}
                                         : std::vector<std::int32_t>{1, 0, 2, 3}));
        Engine::Object::DestroyImmediate(object);
    }
}

// The wallet card, last below six others, is brought into view before it
// opens its collect screen.
TEST_F(WinScreen, TheWalletCardIsScrolledIntoViewBeforeItsCollectScreen) {
    namespace Wallet = VaneUI::Wallet;
    // As in the focus test, six cards of 120 units push the wallet card below the visible part of
    // the list.
    std::vector<WidgetsForWinScreenLegacyDto> fillers;
    for (int i = 0; i < 6; ++i)
        fillers.push_back({Template("filler " + std::to_string(i)), {}, WidgetsPriority::Default});
    Engine::GameObject* kit = Engine::GameObject::Create("WalletKit");
    Wallet::VaneWalletsWidgetController* card = Wallet::WalletTemplates::Card(kit->transform());
    Wallet::VaneWalletDataPair pair{
        Wallet::WalletTemplates::Chip(kit->transform()), Wallet::WalletTemplates::Badge(kit->transform()),
        std::make_shared<Wallet::VaneWalletData>(
            std::make_shared<const VaneUI::Widgets::VaneWidgetId>(1, 1, 1), nullptr, 10, 5, nullptr)};
    // The kit holds the pieces that the card entry and its data point to. It is switched off so
    // that it does not act in the scene itself, and destroyed only at the end, when the test no
    // longer needs those pieces.
    kit->SetActive(false);
    auto data = std::make_shared<Wallet::VaneWalletsWidgetData>(
        std::make_shared<const VaneUI::Widgets::VaneWidgetId>(0, 0, 0), 667.0f,
        std::vector<Wallet::VaneWalletDataPair>{pair}, Wallet::VaneWalletWidgetRewardedData{}, [] {}, nullptr,
        [this]() -> VaneUI::IWindowsManager* { return scene.manager; }, nullptr, true, 100);
    // The settings are built in full because MakeSettings leaves the second card source empty. The
    // first source gives the older kit's cards and the second the newer kit's; the window merges
    // both into one list by priority.
    WinScreenSettings settings(
        true, GameType::Default, {}, [fillers] { return fillers; },
        [card, data] {
            return std::vector<WidgetsForWinScreenDto>{
                {std::make_shared<AbstractWidgetControllerAdapter>(card, data), WidgetsPriority::ScoreTable}};
        },
        nullptr, 1234, nullptr, Engine::Color{0, 0, 0, 1});
    scene.Open(settings);
    Engine::ScrollRect* scroll = scene.View()->Widgets()->_scrollRect.Get();
    ASSERT_NE(scroll, nullptr);
    const float start = scroll->verticalNormalizedPosition();
    const auto collectOpen = [this] {
        return scene.manager->IsOpened(Core::TypeKey::Of<Wallet::VaneWalletsCollectScreenController>());
    };
    // The same times as in the focus test: after about 0.73 s the list is still scrolling, and 21
    // frames later the scroll is over and the collect screen open.
    scene.Seconds(0.7f);
    scene.Frames(2);
    EXPECT_FALSE(collectOpen()) << "not before the scroll";
    scene.Seconds(0.35f);
    EXPECT_LT(scroll->verticalNormalizedPosition(), start - 0.5f) << "the wallet card is brought into view";
    EXPECT_TRUE(collectOpen());
    Engine::Object::DestroyImmediate(kit);
}

// An event that ends takes its card off the shown result: the card of
// exactly that id goes with its spacer, the others stay, an unknown id
// changes nothing, and the flow goes on without the gone card.
TEST_F(WinScreen, AnEventsRemovalRequestTakesItsCardOffTheShownResult) {
    namespace Widgets = VaneUI::Widgets;
    Engine::GameObject* kit = Engine::GameObject::Create("Kit");
    Widgets::VaneBaseWidgetController* card = Widgets::WidgetTemplates::StandardCard(kit->transform());
    kit->SetActive(false);
    // Both event cards are made from one kit card and differ in the last part of their id and in
    // their order, so a removal that went by the card's template could not tell them apart.
    const auto entry = [card](std::uint32_t eventId, std::int32_t order) {
        return WidgetsForWinScreenDto{
            std::make_shared<AbstractWidgetControllerAdapter>(
                card, std::make_shared<Widgets::VaneAbstractWidgetControllerData>(
                          std::make_shared<const Widgets::VaneWidgetId>(1, 106, eventId), nullptr)),
            order};
    };
    TestCard* scores = Template("scores", true);
    WinScreenSettings settings(
        true, GameType::Default, {},
        [scores] {
            return std::vector<WidgetsForWinScreenLegacyDto>{{scores, {}, WidgetsPriority::ScoreTable}};
        },
        [entry] {
            return std::vector<WidgetsForWinScreenDto>{entry(7001, 1), entry(7002, 2)};
        },
        nullptr, 1234, nullptr, Engine::Color{0, 0, 0, 1});
    scene.Open(settings);
    WinScreenWidgets* widgets = scene.View()->Widgets();
    ASSERT_EQ(widgets->Widgets().size(), 3u);
    const auto ids = [widgets] {
        std::vector<std::uint32_t> shown;
        for (const auto& shownCard : widgets->Widgets())
            shown.push_back(shownCard->WidgetId() ? shownCard->WidgetId()->ItemId() : 0);
        return shown;
    };
    ASSERT_EQ(ids(), (std::vector<std::uint32_t>{7001, 7002, 0}));
    Engine::GameObject* gone = widgets->Widgets()[0]->Transform()->gameObject();
    // A handle and not a pointer, because the spacer is destroyed below: the handle then reads
    // null, where a plain pointer would dangle.
    const Engine::Handle<Engine::GameObject> spacer(widgets->SpacerOf(widgets->Widgets()[0].get()));
    ASSERT_NE(spacer.Get(), nullptr);

    // The first request differs from the first card only in the last part of the id, the second
    // only in the first part. Neither may remove anything, so a match on the item id alone is not
    // enough.
    scene.events->Terminate.Invoke(Widgets::VaneWidgetId(1, 106, 7003));
    scene.events->Terminate.Invoke(Widgets::VaneWidgetId(2, 106, 7001));
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{7001, 7002, 0})) << "no card of those ids";
    scene.events->Terminate.Invoke(Widgets::VaneWidgetId(1, 106, 7001));
    // One frame lets the removal finish before the list and the spacer are read.
    scene.Frames(1);
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{7002, 0}));
    // The card's object is switched off and can still be read here, unlike its spacer, which is
    // gone.
    EXPECT_FALSE(gone->activeSelf());
    EXPECT_EQ(spacer.Get(), nullptr) << "its spacer went with it";

    scene.Seconds(0.7f);
    // After the removal the list is {7002, scores}, so index 1 is the scores card, which stood at
    // index 2 before.
    auto* last = dynamic_cast<TestCard*>(widgets->Widgets()[1]->WidgetInstance());
    scene.Frames(2);
    // The flow has reached the scores card with no callback completed by the test, so neither the
    // removed card nor the one left above it holds the flow up.
    ASSERT_TRUE(last->PendingAnimation);
    std::exchange(last->PendingAnimation, nullptr)();
    scene.Frames(1);
    EXPECT_TRUE(scene.controller->WidgetsAnimationFinished());
    Engine::Object::DestroyImmediate(kit);
}

TEST_F(WinScreen, EventPopupsShowOneAfterAnotherBeforeTheButtonsWake) {
    // With two popups waiting the window asks three times: two requests show a popup, and the
    // third gets false, which ends the round and wakes the buttons.
    scene.events->PopupsWaiting = 2;
    scene.Open(MakeSettings(true, GameType::Default));
    scene.Frames(3);
    EXPECT_FALSE(scene.View()->ButtonsInteractable());
    // Closing the first popup makes the window ask again, so the second one opens and the buttons
    // stay asleep.
    scene.events->ClosePopup();
    scene.Frames(3);
    EXPECT_FALSE(scene.View()->ButtonsInteractable());
    scene.events->ClosePopup();
    scene.Frames(3);
    EXPECT_TRUE(scene.View()->ButtonsInteractable());
    EXPECT_EQ(std::count(scene.log.begin(), scene.log.end(), "TryShowPopupOnWinScreen"), 3);
    // From now on a module's request is served at once.
    scene.Take();
    // No frame is stepped after the request, so the question to the modules must come within the
    // call. Taking the log first keeps the three earlier questions from matching.
    scene.events->Request.Invoke();
    EXPECT_TRUE(Has(scene.log, "TryShowPopupOnWinScreen"));
}

TEST_F(WinScreen, TheBackKeyGoesHomeOnlyOnTopWithoutRateUsAndWithActiveButtons) {
    // The waiting popup keeps the buttons inactive, which gives the back key something to be
    // refused for.
    scene.events->PopupsWaiting = 1;
    scene.Open(MakeSettings(false, GameType::Default));
    scene.Frames(2);
    scene.BackKey();
    EXPECT_FALSE(Has(scene.log, "LoadMenuScene")) << "buttons still inactive";
    scene.events->ClosePopup();
    scene.Frames(3);
    ASSERT_TRUE(scene.View()->ButtonsInteractable());

    scene.manager->Open<RateUsController>(true);
    // RateUsController's screen id equals FakeShell's RateUsScreenId, and that is how the window
    // above is recognised as the rate-us dialog.
    EXPECT_TRUE(scene.controller->IsRateDialogShowing());
    // The controller is called directly, so that its own check has to refuse, whatever handler the
    // manager holds while another window is on top.
    scene.controller->OnEscape();
    EXPECT_FALSE(Has(scene.log, "LoadMenuScene")) << "rate-us open";
    scene.manager->Back();
    EXPECT_FALSE(scene.controller->IsRateDialogShowing());

    // OtherController uses the same view but another screen id, so this refusal comes from the
    // window not being on top and not from the rate-us check.
    scene.manager->Open<OtherController>(true);
    scene.controller->OnEscape();
    EXPECT_FALSE(Has(scene.log, "LoadMenuScene")) << "another window on top";
    scene.manager->Back();
    scene.Frames(1);

    scene.BackKey();
    // The line has no " back" after the number, so the back flag was false.
    EXPECT_TRUE(Has(scene.log, "SetMainWindowArgs 0"));
    EXPECT_TRUE(Has(scene.log, "LoadMenuScene"));
    // The back key goes home without the screen action that is sent for a button.
    EXPECT_FALSE(Has(scene.log, "SendScreenAction winsreen mainscreen"));
}

TEST_F(WinScreen, ANewGameWaitsForTheInterstitialUnderTheLoader) {
    // The target is 700 while the window opens and is cleared before the click. The 700 written
    // back below must therefore be the value the window had read earlier.
    scene.game->Target = 700;
    // Makes ShowInterstitialAd answer true, so the new game has to wait for a state event.
    scene.shell->InterstitialShows = true;
    scene.Open(MakeSettings(true, GameType::Default));
    scene.Frames(2);
    scene.game->Target = 0;
    scene.Take();
    scene.View()->_opaqueButton->Click().Invoke();
    // The whole log is compared, order included: the game is prepared and counted before the
    // advert is asked for, and the loader opens only once the advert has been accepted.
    EXPECT_EQ(scene.log, (Log{"DeleteBonusSaveData", "PrepareGame 0", "CountStartedLevel",
                              "ShowInterstitialAd game_start", "SetLastShowInterNow", "OpenLoaderWindow",
                              "SendScreenAction winsreen restart"}));
    // "showing" is not an end state, so the game scene must not load yet; "closed" below ends the
    // wait.
    scene.shell->Interstitial.Invoke(Platform::AdState::showing);
    EXPECT_FALSE(Has(scene.log, "LoadGameScene 1"));
    scene.shell->Interstitial.Invoke(Platform::AdState::closed);
    EXPECT_TRUE(Has(scene.log, "CloseLoaderWindow"));
    EXPECT_TRUE(Has(scene.log, "SetEventScoreTarget 700"));
    EXPECT_TRUE(Has(scene.log, "LoadGameScene 1"));
}

TEST_F(WinScreen, AnInterstitialThatTurnsOutMissingEndsTheLoaderToo) {
    // The advert is accepted at first and then reports that there is none. The window must treat
    // that as an end too, or the loader would stay up and the game would never load.
    scene.shell->InterstitialShows = true;
    scene.Open(MakeSettings(true, GameType::Default));
    scene.Frames(2);
    scene.View()->_opaqueButton->Click().Invoke();
    scene.shell->Interstitial.Invoke(Platform::AdState::noads);
    EXPECT_TRUE(Has(scene.log, "CloseLoaderWindow"));
    EXPECT_TRUE(Has(scene.log, "LoadGameScene 1"));
}

TEST_F(WinScreen, WithoutAnInterstitialTheNewGameStartsAtOnce) {
    scene.Open(MakeSettings(true, GameType::Default));
    scene.Frames(2);
    // FakeShell refuses the advert by default, so the click itself loads the scene and no loader
    // is ever opened.
    scene.View()->_opaqueButton->Click().Invoke();
    EXPECT_FALSE(Has(scene.log, "OpenLoaderWindow"));
    EXPECT_FALSE(Has(scene.log, "CloseLoaderWindow"));
    EXPECT_TRUE(Has(scene.log, "LoadGameScene 1"));
}

// An event's colours reach the background only from an event level's own
// data that is still running.
struct ColourCase {
    const char* Name;
    // False gives the game a data object that is not event data at all.
    bool EventData;
    bool WithColours;
    bool Finished;
    bool ColoursApplied;
};

TEST_F(WinScreen, EventColoursComeOnlyFromARunningEventsData) {
    const ColourCase cases[] = {
        {"event with colours", true, true, false, true},
        {"event without colours", true, false, false, false},
        {"finished event", true, true, true, false},
        {"data of another kind", false, false, false, false},
    };
    // The least that IGameData asks for: a level with an id but of a type other than
    // EventsCoreGameData, so no colours can be found in it.
    class OtherData final : public Gameplay::IGameData {
    public:
        std::optional<std::string> LevelId() const override { return "x"; }
        std::optional<std::string> SaveDataKey() const override { return std::nullopt; }
        float LevelProgress() const override { return 0; }
        void SetLevelProgress(float) override {}
        std::shared_ptr<const Gameplay::IBoardData> BoardData() const override { return nullptr; }
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WinScreenScene s;
        s.game->Type = GameType::Postcard;
        if (c.EventData) {
            // Stays null for the case without colours, so the event data exists but has none to
            // offer.
            std::shared_ptr<Events::EventWinScreenData> colours;
            if (c.WithColours) {
                colours = std::make_shared<Events::EventWinScreenData>();
                colours->GradientCenter = {1, 0, 0, 1};
                colours->GradientBottom = {0, 1, 0, 1};
                colours->Shadow = {0, 0, 1, 1};
            }
            auto data = std::make_shared<Events::EventsCoreGameData>(
                Events::EventPlayRequest{.EventType = static_cast<std::uint32_t>(GameType::Postcard),
                                         .EventId = 42},
                colours, nullptr);
            s.game->Data = data;
        } else {
            s.game->Data = std::make_shared<OtherData>();
        }
        if (c.Finished)
            s.events->Finished = {42};
        s.Open(MakeSettings(true, GameType::Postcard));
        s.Frames(1);
        WinScreenView* view = s.View();
        // GradientCenter is pure red, so a red first colour here can only have come from the event
        // data.
        const Engine::Color full = view->_backgroundGradientFull->m_color1;
        EXPECT_EQ(full == (Engine::Color{1, 0, 0, 1}), c.ColoursApplied);
        // The board animation's overlay takes them too: the top colour at the
        // bottom half's top, the bottom colour at the top half's top.
        const WinScreenBoardAnimation* animation = view->BoardAnimation();
        EXPECT_EQ(animation->_gradientBottom->m_color1 == (Engine::Color{1, 0, 0, 1}), c.ColoursApplied);
        EXPECT_EQ(animation->_gradientTop->m_color1 == (Engine::Color{0, 1, 0, 1}), c.ColoursApplied);
        const Engine::Color shadow = view->_shadowImage->color();
        // The event's shadow is pure blue. Looking at blue and red is enough to tell it from the
        // default, and it must be absent in the three cases without applied colours.
        EXPECT_EQ(shadow.b == 1 && shadow.r == 0, c.ColoursApplied);
        // A finished event shows the two-part background of other games.
        EXPECT_EQ(Active(view->_backgroundGradientTop.Get()), true);
    }
}

TEST_F(WinScreen, ALostEventRestartsTheSameLevel) {
    scene.game->Type = GameType::Postcard;
    scene.Open(MakeSettings(false, GameType::Postcard));
    scene.Frames(2);
    scene.Take();
    scene.View()->_opaqueButton->Click().Invoke();
    // FakeGame logs the game type as an integer. The same number in this line and the next shows
    // that the level is prepared and its id set for one and the same type.
    EXPECT_TRUE(Has(scene.log, "PrepareGame 107"));
    EXPECT_TRUE(Has(scene.log, "SetGameId 107"));
    EXPECT_TRUE(Has(scene.log, "LoadGameScene 1"));
}

TEST_F(WinScreen, AHowToPlayTutorialReturnsToWhereItStarted) {
    scene.game->Type = GameType::Tutorial;
    // False means the tutorial was not the one shown at install, so continuing returns to the
    // caller and starts no counted level. The next test keeps the default, true.
    scene.game->InstallTutorial = false;
    scene.Open(MakeSettings(true, GameType::Tutorial));
    scene.Frames(2);
    scene.View()->_opaqueButton->Click().Invoke();
    EXPECT_TRUE(Has(scene.log, "SendScreenAction tutorial_winsreen continue"));
    EXPECT_TRUE(Has(scene.log, "ReturnFromTutorial"));
    EXPECT_FALSE(Has(scene.log, "CountStartedLevel"));
}

TEST_F(WinScreen, TheFirstTutorialStartsACountedDefaultGame) {
    scene.game->Type = GameType::Tutorial;
    scene.Open(MakeSettings(true, GameType::Tutorial));
    scene.Frames(2);
    scene.Take();
    scene.View()->_opaqueButton->Click().Invoke();
    // The whole log is compared, so it also shows what does not happen: a game that follows the
    // first tutorial asks for no interstitial and opens no loader.
    EXPECT_EQ(scene.log, (Log{"SendScreenAction tutorial_winsreen continue", "PrepareGame 0",
                              "CountStartedLevel", "SetLastShowInterNow", "LoadGameScene 6"}));
}

TEST_F(WinScreen, ContentThatFitsTurnsScrollingOff) {
    scene.Open(MakeSettings(true, GameType::Default));
    // One second leaves time for the appearance to end and the layout to settle before scrolling
    // is looked at.
    scene.Seconds(1);
    EXPECT_FALSE(scene.View()->_scrollRect->vertical());
}

TEST_F(WinScreen, ScrollingFadesInTheTopOverlayAndFadesOutTheHeading) {
    scene.Open(MakeSettings(
        true, GameType::Default,
        {{Template("one"), {}, WidgetsPriority::Default}, {Template("two"), {}, WidgetsPriority::Default}}));
    scene.Seconds(1);
    WinScreenView* view = scene.View();
    Engine::ScrollRect* scroll = view->_scrollRect.Get();
    ASSERT_TRUE(scroll->vertical());
    // How far the content can move: its height less that of the viewport. The test needs more than
    // 50 units, since it scrolls by 25 first and then to the end.
    const float range = scroll->content()->rect().height - view->Viewport()->rect().height;
    ASSERT_GT(range, 50);
    const Engine::Vector2 start = scroll->content()->anchoredPosition();
    // The distance from the view's top edge down to the title, in the view's own units. The first
    // term is the top edge relative to the pivot: for a height of 667 and a pivot of 0.5 it is
    // 333.5, so a title at 200 lies 133.5 below the top.
    const float titleBelowTop =
        view->rectTransform()->rect().height * (1 - view->rectTransform()->pivot().y) -
        view->rectTransform()->InverseTransformPoint(view->_winTitleText->transform()->position()).y;
    auto scrollBy = [&](float units) {
        // Turns units scrolled down into a normalized position: 25 units of a range of 100 give
        // 0.75, the whole range gives 0.
        scroll->SetNormalizedPosition({0, 1 - units / range});
        scene.Frames(1);
    };
    auto titleAlpha = [&] { return view->_winTitleText->color().a; };

    scrollBy(25);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y - start.y, 25, 0.01);
    // The overlay fades in with the distance scrolled: half visible after 25 units, fully visible
    // at the end of the range.
    EXPECT_NEAR(view->_overlayTopImage->color().a, 0.5f, 0.01);
    // The heading fades out between 80 and 40 units below the top edge.
    auto headingAlpha = [&](float scrolled) {
        // Gives the alpha expected after scrolling. A title 80 units or more below the edge gives
        // 1, at 60 it gives 1 - 20 / 40 = 0.5, and at 40 or less it gives 0.
        return 1 - std::clamp((80 - (titleBelowTop - scrolled)) / 40, 0.0f, 1.0f);
    };
    EXPECT_NEAR(titleAlpha(), headingAlpha(25), 0.01);
    scrollBy(range);
    EXPECT_FLOAT_EQ(view->_overlayTopImage->color().a, 1);
    EXPECT_NEAR(titleAlpha(), headingAlpha(range), 0.01);
    // Guards the check above: if the title never came near the edge, the formula would give 1
    // throughout and prove nothing.
    EXPECT_LT(titleAlpha(), 1);
    // Scrolling back to the top must undo both fades, so they depend on the position and not on
    // having scrolled once.
    scrollBy(0);
    EXPECT_FLOAT_EQ(view->_overlayTopImage->color().a, 0);
    EXPECT_FLOAT_EQ(titleAlpha(), 1);
}

TEST(WinScreenLayout, NoBoardSpaceIsSharedByTheMultipliers) {
    Engine::HeadlessHarness harness;
    Engine::GameObject* root = Engine::GameObject::Create("Layout");
    auto* layout = root->AddComponent<WinScreenLayoutElements>();
    for (float multiplier : {1.0f, 3.0f}) {
        Engine::GameObject* space = Engine::GameObject::Create("Space", root->transform());
        auto* element = space->AddComponent<WinScreenLayoutElement>();
        // There is no template here, so the fields that one would fill are set by hand.
        element->_layoutElement = space->AddComponent<Engine::LayoutElement>();
        element->_noBoardHeight = 10;
        element->_noBoardFreeSpaceMultiplier = multiplier;
        layout->_elements.emplace_back(element);
    }
    layout->SetNoBoard(100);
    // The two heights of 10 take 20 of the 100 units, which leaves 80. Multipliers 1 and 3 split
    // that into 20 and 60, so the minimum heights are 30 and 70 and add up to 100 again.
    EXPECT_FLOAT_EQ(layout->_elements[0]->_layoutElement->minHeight(), 10 + 20);
    EXPECT_FLOAT_EQ(layout->_elements[1]->_layoutElement->minHeight(), 10 + 60);
    // A negative space leaves nothing to share out. The share stops at zero, so each element keeps
    // its own height of 10 and does not shrink.
    layout->SetNoBoard(-50);
    EXPECT_FLOAT_EQ(layout->_elements[0]->_layoutElement->minHeight(), 10);
    EXPECT_FLOAT_EQ(layout->_elements[1]->_layoutElement->minHeight(), 10);
    Engine::Object::DestroyImmediate(root);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi::Testing
