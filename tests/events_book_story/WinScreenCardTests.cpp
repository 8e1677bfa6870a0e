// The books' cards on the win screen: which setups give a card, its button,
// and its body over a chapter of seven levels whose pieces open at levels
// 1, 2, 4, 5 and 7.
#include "BookScreensFixture.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextComponent.h"
#include "events/book_story/ui/BookWinScreenCard.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetButton.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using VaneUI::Widgets::VaneBaseWidgetData;
using VaneUI::Widgets::VaneWidgetSetup;

constexpr const char* TestCard = "Test/BookCard";
constexpr std::int32_t BookGame = 103;

// Builds a setup that allows a progress card after a book level and no promo card at all, since
// the promo list is set but empty. Tests vary the mode to check which setup is picked, and the
// promo test fills in the promo list itself.
VaneWidgetSetup CardRules(std::int32_t mode) {
    VaneWidgetSetup setup;
    setup.SetupMode = mode;
    setup.GameModeForProgressWidget = std::vector<std::int32_t>{BookGame};
    setup.GameModeForPromoWidget = std::vector<std::int32_t>{};
    setup.ProviderMode = VaneUI::Widgets::WidgetProviderMode::CheckEventProgress;
    return setup;
}

// Gives each test a started controller with one seven-level book and the templates its card is
// made from. A test then usually sets the progress with WonLevels, asks for the card's data with
// OnlyCard, and makes a view of it with Body or ShownCard. The progress has to come first, because
// without it these rules offer no card.
class BookWinScreenCardTest : public BookScreensTest {
protected:
    BookWinScreenCardTest() {
        Engine::TemplateRegistry::Register<VaneUI::Widgets::VaneBaseWidgetController>(
            TestCard, [](Engine::Transform* parent) {
                return VaneUI::Widgets::WidgetTemplates::StandardCard(parent)->gameObject();
            });
        // The card and its content are found in two steps: the asset file at each path holds a
        // template name, and that name is looked up in the registry.
        assets.Files["path_WinScreenWidgetBasePath"] = nlohmann::json{{"name", TestCard}}.dump();
        assets.Files["path_WinScreenWidgetContentPath"] =
            nlohmann::json{{"name", BookWinScreenCard::TemplateName}}.dump();
        SetStoryTexts({{"um_book_title", "The lighthouse"},
                       {"um_book_story_text_1", "A light came on."},
                       {"um_book_progress_mask", "{0}/{1}"},
                       {"um_book_to_event", "Read on"},
                       {"um_book_completed_text", "The end"}});
        SegmentBalance chapter;
        // One character stands for one level. The pieces open at the letters, 1, 2, 4, 5 and 7,
        // and a dot is a level that opens none; "c" is the level that ends the chapter.
        chapter.Levels = Levels("pp.pp.c");
        chapter.Rewards = {Reward(2, 100)};
        Install(Entry(9101), chapter);
        StartInstalled({Entry(9101)});
    }
    // The view is destroyed here, in the derived destructor, while the controller, the event and
    // the engine held by the base fixture are still alive.
    ~BookWinScreenCardTest() override {
        if (_parent) {
            Engine::Object::DestroyImmediate(_parent);
        }
    }

    Core::IEventTypeFeatureWinScreenWidgets& Cards() {
        return *controller->GetFeature<Core::IEventTypeFeatureWinScreenWidgets>();
    }
    // Expects exactly one card and returns its data. A wrong count is recorded with ADD_FAILURE,
    // which does not leave the test, so null is returned as well and callers can stop on it.
    std::shared_ptr<VaneBaseWidgetData> OnlyCard() {
        Cards().SetupWidgetLogic({CardRules(0)});
        const auto list = Cards().GetWidgetsList(BookGame);
        if (!list || list->size() != 1) {
            ADD_FAILURE() << "one card expected";
            return nullptr;
        }
        return std::dynamic_pointer_cast<VaneBaseWidgetData>(list->front()->Data);
    }
    // The card's body, made from its template and given the card's data.
    BookWinScreenCard* Body(const std::shared_ptr<VaneBaseWidgetData>& card) {
        // The body is made alone, without the card or its button around it. That is enough for the
        // texts, the bar and the gifts; tests that need the button use ShownCard.
        _parent = Engine::GameObject::Create("WinScreen");
        Engine::GameObject* made =
            Engine::Instantiate(BookWinScreenCard::TemplateName, _parent->transform(), {});
        auto* body = made ? made->GetComponent<BookWinScreenCard>() : nullptr;
        if (body) {
            EXPECT_TRUE(body->OnInit(card->ContentData.Data));
        }
        return body;
    }
    // The standard card holding the body, in a canvas 360 wide, shown.
    VaneUI::Widgets::VaneBaseWidgetController* ShownCard(const std::shared_ptr<VaneBaseWidgetData>& data) {
        _parent = Engine::GameObject::Create("WinScreen");
        _parent->AddComponent<Engine::Canvas>();
        // The sizes are fixed before the card is initialised, so the positions and distances that
        // tests measure do not depend on a real screen.
        _parent->rectTransform()->SetSizeDelta({360, 640});
        Engine::GameObject* made = Engine::Instantiate(TestCard, _parent->transform(), {});
        auto* card = made ? made->GetComponent<VaneUI::Widgets::VaneBaseWidgetController>() : nullptr;
        if (card) {
            card->rectTransform()->SetSizeDelta({340, 140});
            card->Initialize(data);
            card->Show();
        }
        return card;
    }
    // Sets the number of levels won and whether the last win still has to be animated. With 4 and
    // true the body first shows 3/7 and moves to 4/7 when its animation is launched; with false it
    // shows 4/7 at once.
    void WonLevels(std::int32_t won, bool pending) {
        Event(9101).Progress().SetCurrentLevel(won, "l" + std::to_string(won), 0);
        Event(9101).Progress().SetNeedWidgetAnimation(pending);
    }
    // Reads the "won/total" label out of the view's tree. A missing node gives an empty string, so
    // a changed tree fails the comparison and does not crash the test.
    std::string ProgressText(BookWinScreenCard& body) {
        const auto* part = body.gameObject()->transform()->Find("InProgress");
        const auto* text = part ? part->Find("Progress") : nullptr;
        const auto* label = text ? text->gameObject()->GetComponent<Engine::TextComponent>() : nullptr;
        return label ? label->text() : "";
    }

    // Moves the engine on in steps of 0.05 s. The last step may pass the asked time by up to one
    // step, so checks made in the middle of an animation need at least that much room on both
    // sides.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            engine.Step(0.05f);
        }
    }

    // The root of the view made last. Body and ShownCard overwrite it without destroying the old
    // one, so a test that makes several views has to destroy each and set this to null before the
    // next.
    Engine::GameObject* _parent = nullptr;
};

TEST_F(BookWinScreenCardTest, ACardNeedsASetupForTheBooksModeAndProgressInANamedGame) {
    // Two kinds of "no card" are kept apart in this test: no value means that no setup fits the
    // book's levels, and an empty list means that a setup fits but there is nothing to offer now.
    EXPECT_FALSE(Cards().GetWidgetsList(BookGame).has_value()) << "no setups";
    Cards().SetupWidgetLogic({CardRules(1)});
    EXPECT_FALSE(Cards().GetWidgetsList(BookGame).has_value()) << "no setup for the book's own levels";
    // The setup that fits is second in the list, so it has to be found by its mode and not by its
    // place.
    Cards().SetupWidgetLogic({CardRules(1), CardRules(0)});
    ASSERT_TRUE(Cards().GetWidgetsList(BookGame).has_value());
    EXPECT_THAT(*Cards().GetWidgetsList(BookGame), testing::IsEmpty()) << "no progress yet, and no promo";
    WonLevels(2, false);
    const auto cards = Cards().GetWidgetsList(BookGame);
    ASSERT_TRUE(cards.has_value());
    ASSERT_EQ(cards->size(), 1u);
    EXPECT_NE(cards->front()->WidgetTemplate, nullptr);
    const auto data = std::dynamic_pointer_cast<VaneBaseWidgetData>(cards->front()->Data);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Id->ItemId(), 9101u);
    EXPECT_EQ(data->ButtonData->GetButtonText(), "Read on");
    // Game 0 is not in the setup's progress list. The setup itself still applies, so the answer is
    // an empty list and not a missing value.
    EXPECT_THAT(*Cards().GetWidgetsList(0), testing::IsEmpty()) << "an ordinary game is not named";
    EXPECT_FALSE(Cards().GetWidgets(BookGame).has_value());
}

TEST_F(BookWinScreenCardTest, TheCardsButtonOpensTheBookFromTheWidget) {
    WonLevels(2, false);
    const auto card = OnlyCard();
    ASSERT_NE(card, nullptr);
    analytics->Clear();
    // The click gets the card's own data. The book must open marked as coming from the widget and
    // not from a banner, and the action must be reported once.
    card->ButtonData->Click(*card);
    ASSERT_EQ(windows->Screens.size(), 1u);
    EXPECT_EQ(windows->Screens.front().EventId, 9101u);
    EXPECT_TRUE(windows->Screens.front().IsOpenedFromWidget) << "back returns to the win screen";
    EXPECT_FALSE(windows->Screens.front().IsOpenedFromBanner);
    const auto actions = analytics->EventsNamed("lo_widget_action");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions.front().Param("action"), "open");
    const auto steps = analytics->EventsNamed("lo_onboarding");
    ASSERT_FALSE(steps.empty());
    // Only the first onboarding step is fixed here; later ones may follow it.
    EXPECT_EQ(steps.front().Param("step"), "1.2");
}

// A setup that offers the promo card before any progress: the framework's
// standard card around the kit's promo body, in the book's texts and the
// look its Resources data names, shown as the result screen shows it; its
// button opens the book over the result screen.
TEST_F(BookWinScreenCardTest, APromoCardWearsTheBooksLookAndItsButtonOpensTheBook) {
    Engine::TemplateRegistry::Register<VaneUI::Widgets::VanePromoWidgetContent>(
        "Test/BookPromo", [](Engine::Transform* parent) {
            return VaneUI::Widgets::WidgetTemplates::PromoContent(parent)->gameObject();
        });
    // The interface is initialised a second time with settings that name the test's card and promo
    // body, because the promo card takes its templates from there and not from the two asset files
    // used for the progress card.
    auto settingsUi = std::make_shared<Core::Settings::EventCoreSettingsUiScriptable>();
    settingsUi->BaseWidgetTemplate = TestCard;
    settingsUi->PromoWidgetContentTemplate = "Test/BookPromo";
    events.Ui().Initialize(nullptr, settingsUi, startScreens, desk, &uiWindows);
    SetStoryTexts({{"um_book_title", "The lighthouse"},
                   {"um_book_story_text_1", "A light came on."},
                   {"um_book_progress_mask", "{0}/{1}"},
                   {"um_book_completed_text", "The end"},
                   {"um_book_promo_widget_text", "Light the lighthouse, one piece at a time!"},
                   {"um_book_to_event", "Read on"}});
    VaneWidgetSetup setup = CardRules(0);
    // Game 0 is now named for the promo while the progress list still holds the book's game. No
    // level has been won, so the card offered after game 0 has to be the promo.
    setup.GameModeForPromoWidget = std::vector<std::int32_t>{0};
    Cards().SetupWidgetLogic({setup});
    assets.Files["path_WinScreenPromoWidgetScriptablePath"] =
        R"({"Sprite": "promo_picture", "TitleColor": "#FFD54DFF", "TextColor": "#FFFFFFCC"})";
    EXPECT_THAT(*Cards().GetWidgetsList(4), testing::IsEmpty()) << "a game the setup does not name";
    const auto list = Cards().GetWidgetsList(0);
    ASSERT_TRUE(list && list->size() == 1u);
    const auto data = std::dynamic_pointer_cast<VaneBaseWidgetData>(list->front()->Data);
    ASSERT_NE(data, nullptr);
    // Clearing before the card is shown leaves the single lo_widget event as the one sent by
    // showing it.
    analytics->Clear();
    auto* card = ShownCard(data);
    ASSERT_NE(card, nullptr);
    auto* body = dynamic_cast<VaneUI::Widgets::VanePromoWidgetContent*>(card->Content());
    ASSERT_NE(body, nullptr) << "the kit's promo body";
    EXPECT_EQ(body->Title->text(), "The lighthouse");
    EXPECT_EQ(body->Text->text(), "Light the lighthouse, one piece at a time!");
    // The colour comes from the look's "#FFD54DFF": D5 is 213 and 4D is 77, each divided by 255.
    EXPECT_EQ(body->Title->color(), Engine::Color(1, 213 / 255.0f, 77 / 255.0f, 1)) << "the look's colour";
    EXPECT_EQ(card->Button->Text->text(), "Read on");
    const auto shown = analytics->EventsNamed("lo_widget");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().Param("type"), "promo");

    // The showing has been counted, so the record is emptied again and the next check sees the
    // button's action alone.
    analytics->Clear();
    data->ButtonData->Click(*data);
    ASSERT_EQ(windows->Screens.size(), 1u) << "the button opened the book";
    EXPECT_TRUE(windows->Screens.front().IsOpenedFromWidget);
    const auto actions = analytics->EventsNamed("lo_widget_action");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions.front().Param("type"), "promo");
}

TEST_F(BookWinScreenCardTest, TheBodyShowsTheStateBeforeTheWinThenMovesOn) {
    WonLevels(2, false);
    auto* body = Body(OnlyCard());
    ASSERT_NE(body, nullptr);
    body->ShowLogic();
    EXPECT_EQ(ProgressText(*body), "2/7");
    // The bar has one segment for each opening level, so seven levels make five segments. After
    // two wins the gifts at levels 1 and 2 are gone and those at 4, 5 and 7 remain.
    EXPECT_EQ(body->Segments(), 5u);
    EXPECT_THAT(body->GiftsShown(), testing::ElementsAre(false, false, true, true, true));
    EXPECT_FALSE(body->HasAnimation()) << "nothing pending shows the state at once";
    EXPECT_TRUE(Event(9101).Progress().Data().IsWidgetShown());

    // The same body is shown again with level 4 as a pending win. It has to step back to 3/7,
    // where the third gift, the one at level 4, is still on the bar.
    WonLevels(4, true);
    body->ShowLogic();
    EXPECT_TRUE(body->HasAnimation());
    EXPECT_EQ(ProgressText(*body), "3/7") << "the state before the win";
    bool done = false;
    body->LaunchAnimation([&done] { done = true; });
    // Shortly after the launch neither the text nor the gifts may have changed, since both follow
    // the bar's fill.
    Run(0.15f);
    EXPECT_FALSE(done) << "the bar fills first";
    EXPECT_EQ(ProgressText(*body), "3/7");
    EXPECT_THAT(body->GiftsShown(), testing::ElementsAre(false, false, true, true, true))
        << "the gift not yet passed";
    Run(2.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(ProgressText(*body), "4/7");
    EXPECT_THAT(body->GiftsShown(), testing::ElementsAre(false, false, false, true, true));
    // The pending mark has to be down once the animation is over, otherwise the next showing would
    // play the same win again.
    EXPECT_FALSE(Event(9101).Progress().NeedWidgetAnimation());

    // Once the event has disappeared the body counts as terminated, and ShowLogic must leave the
    // old text in place without reading progress that no longer applies.
    Event(9101).SetState(State::Disappeared, false);
    EXPECT_TRUE(body->IsTerminated());
    body->ShowLogic();
    EXPECT_EQ(ProgressText(*body), "4/7") << "a card whose book left stays as it was";
}

TEST_F(BookWinScreenCardTest, TheBooksLastWinEndsOnTheCompletedView) {
    // The index counts from zero and a completed book stays at its last level, so 6 is the seventh
    // level. Being completed, the book counts that level as won, and the pending win takes the
    // text back to 6/7.
    WonLevels(6, true);
    Event(9101).SetState(State::Completed, false);
    auto* body = Body(OnlyCard());
    ASSERT_NE(body, nullptr);
    body->ShowLogic();
    const auto* completed = body->gameObject()->transform()->Find("Completed");
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(ProgressText(*body), "6/7") << "the last level still to be animated";
    EXPECT_FALSE(completed->gameObject()->activeSelf());
    // An empty callback is passed on purpose: the animation has to reach its end without anyone
    // waiting for it.
    body->LaunchAnimation({});
    EXPECT_FALSE(completed->gameObject()->activeSelf()) << "the bar fills to the end first";
    Run(2.5f);
    EXPECT_TRUE(completed->gameObject()->activeSelf());
    EXPECT_EQ(completed->gameObject()->GetComponent<Engine::TextComponent>()->text(), "The end");
}

// A won level that closes a chapter fades the full bar out while the next
// chapter fades in at 0; the book's last level fades in the completed view.
TEST_F(BookWinScreenCardTest, AChaptersEndCrossFadesToTheNextChapterAndTheBooksEndToTheCompletedView) {
    SegmentBalance book;
    // Two chapters of seven levels, ending at levels 7 and 14. The first ends with another to
    // follow and the second ends the book, which gives the two cases below.
    book.Levels = Levels("pp.pp.cpp.pp.c");
    book.Rewards = {Reward(2, 100)};
    Install(Entry(9102), book);
    // The controller is started again with 9102 alone, so the list holds one card, as OnlyCard
    // requires.
    StartInstalled({Entry(9102)});
    struct Case {
        const char* Name;
        std::int32_t Won; // a completed book stays at its last level
        bool Completed;
        const char* Incoming;     // the view fading in
        const char* IncomingText; // its text at the end
    };
    // Seven wins close the first chapter, so the next one comes in at 0/7. For the completed book,
    // 13 is the zero-based index of its fourteenth level.
    for (const Case& c : {Case{"a chapter's end", 7, false, "InProgress", "0/7"},
                          Case{"the book's end", 13, true, "Completed", "The end"}}) {
        SCOPED_TRACE(c.Name);
        Event(9102).Progress().SetCurrentLevel(c.Won, "l" + std::to_string(c.Won), 0);
        Event(9102).Progress().SetNeedWidgetAnimation(true);
        if (c.Completed) {
            Event(9102).SetState(State::Completed, false);
        }
        auto* body = Body(OnlyCard());
        ASSERT_NE(body, nullptr);
        body->ShowLogic();
        bool done = false;
        body->LaunchAnimation([&done] { done = true; });
        // The fill and the last gift's flight take 1.85 s; the fade 0.5 s more.
        Run(2.0f);
        // At 2.0 s the fade that began at 1.85 s is about 0.15 s into its 0.5 s, so both views are
        // partly visible. "Outgoing" exists for the length of the fade and has to be gone at the
        // end.
        const auto* outgoing = body->transform()->Find("Outgoing");
        ASSERT_NE(outgoing, nullptr) << "the full bar, fading out";
        const float out = outgoing->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha();
        const auto* incoming = body->transform()->Find(c.Incoming);
        const float in = incoming->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha();
        EXPECT_GT(out, 0);
        EXPECT_LT(out, 1);
        EXPECT_LT(in, 1);
        EXPECT_TRUE(incoming->gameObject()->activeSelf());
        EXPECT_FALSE(done);
        Run(0.6f);
        EXPECT_TRUE(done);
        EXPECT_EQ(body->transform()->Find("Outgoing"), nullptr);
        EXPECT_EQ(incoming->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1);
        // The completed view carries its text on its own object, while the view in progress keeps
        // it in a child.
        const auto* text = c.Completed ? incoming : incoming->Find("Progress");
        EXPECT_EQ(text->gameObject()->GetComponent<Engine::TextComponent>()->text(), c.IncomingText);
        // Destroyed at once and set to null, so the next case starts without the old view and the
        // destructor does not destroy it a second time.
        Engine::Object::DestroyImmediate(_parent);
        _parent = nullptr;
    }
}

// In a right-to-left language the bar runs from the right: its first
// segment, its fill and its gifts mirror those of a left-to-right card.
TEST_F(BookWinScreenCardTest, ARightToLeftCardFillsItsBarFromTheRight) {
    WonLevels(3, false);
    struct Case {
        bool RightToLeft;
        Engine::Vector2 SegmentMin, SegmentMax, FillMin, FillMax;
        float GiftX;
    };
    // Segments of 1, 1, 2, 1, 2 levels of 7; 3 won fill half the third.
    const float a = 2.0f / 7, b = 4.0f / 7;
    // The third segment covers levels 3 and 4, from 2/7 to 4/7, with its gift at the far end.
    // Mirrored, x becomes 1 - x: the segment runs from 3/7 to 5/7, the filled half is its right
    // one, and the gift sits at 3/7.
    for (const Case& c : {Case{false, {a, 0}, {b, 1}, {0, 0}, {0.5f, 1}, b},
                          Case{true, {1 - b, 0}, {1 - a, 1}, {0.5f, 0}, {1, 1}, 1 - b}}) {
        SCOPED_TRACE(c.RightToLeft);
        const auto card = OnlyCard();
        ASSERT_NE(card, nullptr);
        // The direction is set in the card's data before the body is initialised with it, so the
        // test does not have to change the game's language.
        std::dynamic_pointer_cast<BookWinScreenCardData>(card->ContentData.Data)->RightToLeft = c.RightToLeft;
        auto* body = Body(card);
        ASSERT_NE(body, nullptr);
        body->ShowLogic();
        const auto* bar = body->transform()->Find("InProgress")->Find("Bar");
        const auto* segment = dynamic_cast<const Engine::RectTransform*>(bar->Find("Segment2"));
        const auto* fill = dynamic_cast<const Engine::RectTransform*>(bar->Find("Segment2")->Find("Fill"));
        const auto* gift = dynamic_cast<const Engine::RectTransform*>(bar->Find("Gift2"));
        ASSERT_TRUE(segment && fill && gift);
        EXPECT_NEAR(segment->anchorMin().x, c.SegmentMin.x, 1e-5f);
        EXPECT_NEAR(segment->anchorMax().x, c.SegmentMax.x, 1e-5f);
        EXPECT_NEAR(fill->anchorMin().x, c.FillMin.x, 1e-5f);
        EXPECT_NEAR(fill->anchorMax().x, c.FillMax.x, 1e-5f);
        EXPECT_NEAR(gift->anchorMin().x, c.GiftX, 1e-5f);
        Engine::Object::DestroyImmediate(_parent);
        _parent = nullptr;
    }
}

// In its card the passed gift flies off the bar along its curve, grows,
// bursts in the card's middle, lands on the card's button and the button
// pulses; the card ends as it was, the won level shown.
TEST_F(BookWinScreenCardTest, APassedGiftFliesBurstsAndLandsOnTheCardsButtonWhichPulses) {
    WonLevels(4, true);
    auto* card = ShownCard(OnlyCard());
    ASSERT_NE(card, nullptr);
    auto* body = dynamic_cast<BookWinScreenCard*>(card->Content());
    ASSERT_NE(body, nullptr);
    // A few frames pass before any position is read, so that the card has settled and the values
    // kept below are those of its resting state.
    Run(0.1f);
    Engine::RectTransform* button = card->Button->ButtonRect.Get();
    ASSERT_NE(button, nullptr);
    // The button's rectangle in the world, whatever its pivot.
    const auto centre = [button] {
        const Engine::Vector2 c = button->rect().center();
        return button->TransformPoint({c.x, c.y, 0});
    };
    // The button's centre and pivot are kept for the end of the test. The pulse moves the pivot to
    // the middle, so comparing the transform's position would show a move that the player does not
    // see; the centre does not have that problem.
    const Engine::Vector3 buttonAt = centre();
    const Engine::Vector2 buttonPivot = button->pivot();
    const auto* gift = body->transform()->Find("InProgress")->Find("Bar")->Find("Gift2");
    ASSERT_NE(gift, nullptr);
    const Engine::Vector3 giftAt = gift->position();
    const Engine::Vector3 middle = body->_giftBoxAnimationTarget->position();
    bool done = false;
    body->LaunchAnimation([&done] { done = true; });
    // The runs add up from the launch: 0.35 s, 0.65 s, 1.15 s, 1.9 s and 2.4 s. Changing one of
    // them moves all the later checks into another part of the animation.
    Run(0.35f);
    EXPECT_EQ(body->FlyingGift(), nullptr) << "the bar fills and pauses first";
    Run(0.3f);
    Engine::RectTransform* flying = body->FlyingGift();
    ASSERT_NE(flying, nullptr) << "0.65 s: in flight";
    EXPECT_FALSE(gift->gameObject()->activeSelf()) << "the resting gift left the bar";
    EXPECT_GT(flying->localScale().x, 1.5f);
    EXPECT_LT(flying->localScale().x, 6);
    const Engine::Vector3 at = flying->position();
    // The flying gift must be clear of both its start and its target, which proves that it is
    // under way and was not simply put at one end.
    EXPECT_GT(Engine::Vector3::Distance(at, giftAt), 1);
    EXPECT_GT(Engine::Vector3::Distance(at, middle), 1);
    ASSERT_NE(flying->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_TRUE(flying->GetComponent<Engine::Canvas>()->overrideSorting())
        << "drawn over the cards around it";
    Run(0.5f);
    // The same object is expected as in flight, so the burst happens to the gift that left the bar
    // and not to a second one.
    ASSERT_EQ(body->FlyingGift(), flying) << "1.15 s: bursting in the middle";
    EXPECT_NEAR(Engine::Vector3::Distance(flying->position(), middle), 0, 0.5f);
    EXPECT_GT(body->_giftBoxAnimationParticleSystem->particleCount(), 0);
    EXPECT_EQ(button->localScale().x, 1) << "the button waits for the gift";
    Run(0.75f);
    EXPECT_NEAR(button->localScale().x, 1.15f, 0.03f) << "1.9 s: the pulse at its height";
    EXPECT_NEAR(button->pivot().x, 0.5f, 1e-4f) << "about its middle";
    EXPECT_NEAR(Engine::Vector3::Distance(centre(), buttonAt), 0, 0.5f) << "without moving";
    Run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(body->FlyingGift(), nullptr);
    EXPECT_NEAR(button->localScale().x, 1, 1e-4f);
    // The pivot has to be put back along with the scale, or the button would keep a changed layout
    // after the pulse.
    EXPECT_EQ(button->pivot(), buttonPivot);
    EXPECT_NEAR(Engine::Vector3::Distance(centre(), buttonAt), 0, 0.01f);
    EXPECT_EQ(ProgressText(*body), "4/7");
}

// The game's own rules for the book's cards: the card follows a book level
// and the other counted games, never a game the rules leave out.
TEST_F(BookWinScreenCardTest, TheGamesRulesOfferTheBooksCardAfterABookLevelAndAnOrdinaryGame) {
    // The rules come from GameSetups here and not from CardRules, so this checks what the game
    // itself would pass for its counted games.
    Cards().SetupWidgetLogic(BookWinScreenWidgets::GameSetups({0, 101, BookGame, 1, 107}));
    EXPECT_THAT(*Cards().GetWidgetsList(BookGame), testing::IsEmpty()) << "no progress yet";
    WonLevels(2, false);
    for (const std::int32_t game : {BookGame, 0}) {
        SCOPED_TRACE(game);
        const auto cards = Cards().GetWidgetsList(game);
        ASSERT_TRUE(cards.has_value());
        EXPECT_EQ(cards->size(), 1u);
    }
    // Game 4 is not among the numbers handed to GameSetups. The rules do exist, so the answer is
    // an empty list, even though the book now has progress to show.
    const auto tutorial = Cards().GetWidgetsList(4);
    ASSERT_TRUE(tutorial.has_value());
    EXPECT_THAT(*tutorial, testing::IsEmpty()) << "a tutorial game is not named";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
