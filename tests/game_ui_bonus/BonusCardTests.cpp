/*
 * Drives one bonus card through its states on a stepped clock and checks timings, final looks,
 * texts and icons. The Card fixture owns a CardScene; a test shows an offer with Show, then either
 * jumps to a look with SetVisuals or starts a timeline and lets the scene run past its end.
 * Expected counters, digits and icons come from the fixture's catalogue and visuals, so a change
 * there moves the numbers here. The last two tests leave the card aside and cover reading the
 * visuals from JSON.
 */
#include "BonusFixture.h"
#include "base/Utf8.h"
#include "core/log/Logging.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/text/TextInfo.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "l10n/ArabicSupport.h"
#include "support/TempFiles.h"
#include "ui/gallery/TextsPage.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing {
namespace {

using State = BonusModificatorViewState;

// Offers are enhanceable and not permanent unless a test says otherwise, because the rewarded look
// differs between enhanceable offers and the rest.
BonusModificatorData Offer(BonusModificatorType type, std::int32_t subType, bool enhance = true,
                           bool permanent = false) {
    return MakeBonus(type, subType, permanent, true, enhance);
}

// Google Test makes a new fixture for each test, so changes a test makes to the scene's visuals,
// texts or language end with it.
class Card : public ::testing::Test {
protected:
    void SetUp() override {
        // Just the score and number-removal keys get a text. Other bonus types have none, which
        // the test of descriptions uses for its empty case.
        scene.l10n->SetText("DoubleScoreStage", "Double score for this stage");
        scene.l10n->SetText("TripleScoreStage", "Triple score for this stage");
        scene.l10n->SetText("RemoveNumbers2XStage", "Clears every {0} and {1}");
        scene.l10n->SetText("RemoveNumberStage", "Clears every {0}");
    }
    BonusModificatorView& card() const { return *scene.view; }
    void Show(const BonusModificatorData& offer, State state = State::None, float wheelDelay = 0) {
        card().Setup(state, offer, scene.catalog, true, wheelDelay);
    }
    // Plays `state` to its end on the driven clock.
    void Play(State state, bool hideAll = false) {
        // A failed ASSERT here leaves Play alone, not the calling test. The extra 0.05 s is five
        // frames of 10 ms, enough to carry the clock past the end despite rounding.
        auto tween = card().SetStateTween(state, false, hideAll);
        ASSERT_TRUE(tween.has_value());
        scene.Run(tween->Duration() + 0.05f);
    }
    // Reads the object's own flag, so the answer does not depend on whether a parent is switched
    // off.
    static bool Active(const Engine::Component* c) { return c->gameObject()->activeSelf(); }
    CardScene scene;
};

TEST_F(Card, StateTimelinesLastAsDesigned) {
    // The start state of the three cards: 0.5 s then the wheel after its delay.
    for (const float delay : {0.0f, 0.15f, 0.3f}) {
        // The delay is added whole to the 2.27 s, so 0.15 gives 2.42. Each round is shown anew
        // from None so that it does not start from the last one's end.
        Show(Offer(BonusModificatorType::Score, 0), State::None, delay);
        auto start = card().SetStateTween(State::Start, false, false);
        EXPECT_NEAR(start->Duration(), 2.27f + delay, 1e-4f) << delay;
        scene.Run(start->Duration() + 0.05f);
    }
    auto ready = card().SetStateTween(State::ReadyChoose, false, false);
    EXPECT_NEAR(ready->Duration(), 0.3f, 1e-4f);
    // The button must stay dead for the whole 0.3 s: it is still off at 0.25 s and on at 0.35 s. A
    // tap during the animation would otherwise choose a card that is not ready.
    EXPECT_FALSE(card()._bodyButton->interactable());
    scene.Run(0.25f);
    EXPECT_FALSE(card()._bodyButton->interactable());
    scene.Run(0.1f);
    EXPECT_TRUE(card()._bodyButton->interactable());
    // These lengths are read from the timelines as built; the clock does not move between them.
    EXPECT_NEAR(card().SetStateTween(State::Chosen, false, false)->Duration(), 0.3f, 1e-4f);
    EXPECT_NEAR(card().SetStateTween(State::NoRewarded, false, false)->Duration(), 0.3f, 1e-4f);
    EXPECT_NEAR(card().SetStateTween(State::Hide, false, true)->Duration(), 0.0f, 1e-4f);
}

TEST_F(Card, RewardedOnAnEnhanceableOfferShinesAndSwapsTheIconAtTwoTenths) {
    const BonusModificatorData offer = Offer(BonusModificatorType::Score, 0);
    Show(offer, State::ReadyChoose);
    // The returned tween lasts 0.45 s, the ray's length. The icon's longer timeline runs beside
    // it, so waiting for this one does not mean that the icon has finished.
    auto ray = card().SetStateTween(State::Rewarded, false, false);
    EXPECT_NEAR(ray->Duration(), 0.45f, 1e-4f);
    EXPECT_EQ(card()._rayRoot->anchoredPosition(), card().RayStartPosition);
    // The icon's 0.6 s timeline is eased as a whole, so its swap at 0.2 s of
    // that timeline comes where the ease reaches a third.
    const Engine::EaseCurve ease = Engine::EaseCurve::CreateCurve(0.25f, 0.1f, 0.25f, 1);
    // Bisection for the time at which the ease reaches a third; it relies on the curve rising
    // throughout. Forty halvings are more than a float can tell apart.
    float low = 0, high = 1;
    for (int i = 0; i < 40; ++i) {
        const float mid = (low + high) / 2;
        (ease.Evaluate(mid) < 1.0f / 3 ? low : high) = mid;
    }
    const float swapAt = low * 0.6f;
    // Run rounds to frames of 10 ms, so the sprite is checked 0.02 s on each side of the swap
    // rather than at the exact moment.
    scene.Run(swapAt - 0.02f);
    EXPECT_EQ(card()._icon->sprite(), scene.visuals.IconsScore[0].get());
    scene.Run(0.04f);
    EXPECT_EQ(card()._icon->sprite(), scene.visuals.IconsScore[1].get());
    // The clock stood at swapAt + 0.02, so this brings it to about 0.27 s, when the counter has
    // changed. The next 0.3 s pass the ray's end at 0.45 s.
    scene.Run(0.25f - swapAt);
    EXPECT_EQ(card()._counterText->text(), "\u00D73");
    scene.Run(0.3f);
    EXPECT_NEAR(card()._rayRoot->anchoredPosition().x, card().RayEndPosition.x, 1e-3f);
}

TEST_F(Card, CounterTexts) {
    struct Case {
        BonusModificatorType type;
        std::int32_t subType;
        const char* normal;
        const char* rewarded;
        bool counterShown;
    };
    // The rewarded text is the value of the next catalogue entry: Coins with subtype 1 reads 60
    // from {30, 60, 90, 180} and 90 once rewarded. Types without a counter give an empty text and
    // hide its root.
    const Case cases[] = {
        {BonusModificatorType::Score, 0, "\u00D72", "\u00D73", true},
        {BonusModificatorType::Coins, 1, "+60", "+90", true},
        {BonusModificatorType::ExtraHint, 0, "+1", "+2", true},
        {BonusModificatorType::ExtraPlus, 1, "+2", "+3", true},
        {BonusModificatorType::RemoveNumbers, 3, "", "", false},
        {BonusModificatorType::Field, 0, "", "", false},
    };
    for (const Case& c : cases) {
        Show(Offer(c.type, c.subType));
        EXPECT_EQ(card().GetCounterString(false), c.normal) << static_cast<int>(c.type);
        EXPECT_EQ(card().GetCounterString(true), c.rewarded) << static_cast<int>(c.type);
        EXPECT_EQ(Active(card()._counterRoot), c.counterShown) << static_cast<int>(c.type);
    }
}

TEST_F(Card, DescriptionsFormatTheCatalogDigitsAndShapeArabic) {
    const auto& v = scene.visuals;
    // The digits come from the catalogue pair {4, 6} in its stored order; {6, 4} is an entry of
    // its own.
    const auto remove46 = static_cast<std::int32_t>(RemoveNumbers::Remove46);
    EXPECT_EQ(v.GetDescription(BonusModificatorType::RemoveNumbers, remove46, scene.catalog, true,
                               *scene.l10n.operator->()),
              "Clears every 4 and 6");
    scene.l10n->SetLanguage("ar");
    scene.l10n->SetText("RemoveNumbers2XStage", "يزيل كل {0} و{1}");
    // The expected text is shaped with its digits already in place, so the placeholders must be
    // filled before the shaping, which reorders the characters.
    EXPECT_EQ(v.GetDescription(BonusModificatorType::RemoveNumbers, remove46, scene.catalog, true,
                               *scene.l10n.operator->()),
              Localization::ArabicSupport::Fix("يزيل كل 4 و6", false, true));
    // A key nobody has gives the empty text; so does a variant past the list.
    EXPECT_EQ(v.GetDescription(BonusModificatorType::Field, 0, scene.catalog, true, *scene.l10n.operator->()),
              "");
    // The catalogue has 16 removal entries, 0 to 15, so 16 is the first index past the end.
    EXPECT_EQ(v.GetDescription(BonusModificatorType::RemoveNumbers, 16, scene.catalog, true,
                               *scene.l10n.operator->()),
              "");
}

// The cards' window is not mirrored in Arabic, so no text of a card may be:
// every label reads forward, the keyed "Get" and "Permanent" among them.
TEST_F(Card, InArabicNoTextIsDrawnMirrored) {
    // The shipped texts as the live localisation, which the keyed labels
    // read when they start.
    const auto previous = Localization::ILocalizationController::Instance();
    // `arabic` has to stay in scope while the card is shown. The scene's fake is switched to
    // Arabic as well, because the offer's own texts come from it.
    const Gallery::GalleryLocalization arabic = Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "ar");
    scene.l10n->SetLanguage("ar");
    Show(Offer(BonusModificatorType::Score, 0, true, true), State::Rewarded);
    scene.Run(0.1f);
    int shown = 0;
    // Passing true takes in inactive labels too, so a mirrored text is found even if this state
    // hides it. The scale includes that of the parents, so a flipped parent also shows up.
    for (const Engine::TextComponent* text :
         scene.root->GetComponentsInChildren<Engine::TextComponent>(true)) {
        ++shown;
        EXPECT_GT(text->transform()->lossyScale().x, 0) << text->gameObject()->name() << " is drawn mirrored";
    }
    // Guards against an empty search, with which the loop would pass without checking a label.
    EXPECT_GT(shown, 2);
    // The checks above are EXPECTs, so a failing one still reaches this line. An ASSERT there
    // could return early and leave the Arabic controller installed for later tests.
    Localization::ILocalizationController::SetInstance(previous);
}

// A description that wraps in Arabic reads top to bottom: its first words
// (drawn at the right end of a line) are on the top line, not the last.
TEST_F(Card, AWrappedArabicDescriptionStartsOnItsTopLine) {
    scene.l10n->SetLanguage("ar");
    for (const State state : {State::ReadyChoose, State::Chosen, State::Rewarded}) {
        for (const char* text : {"نقاط مضاعفة في هذه المرحلة", "نقاط ثلاثية طوال اللعبة كلها من البداية"}) {
            // The rewarded face shows the next score's text.
            scene.l10n->SetText("DoubleScoreStage", text);
            scene.l10n->SetText("TripleScoreStage", text);
            Show(Offer(BonusModificatorType::Score, 0, false), State::None);
            card().SetVisuals(state, false);
            scene.Run(0.05f);
            Engine::TextComponent& field = *card()._description;
            const std::u32string shown = Base::Utf8::ToCodePoints(field.text());
            const Engine::TextInfo info = field.GetTextInfo(field.text());
            // A text that fits on one line would prove nothing about line order, so the case stops
            // here unless the text wraps.
            ASSERT_GE(info.lineCount, 2) << text << " should wrap in the card";
            const Engine::TextLineInfo& top = info.lineInfo.front();
            std::u32string line = shown.substr(static_cast<std::size_t>(top.firstCharacterIndex),
                                               static_cast<std::size_t>(top.characterCount));
            // Trailing blanks belong to the line's characters and would shift the comparison at
            // its right end.
            while (!line.empty() && (line.back() == U' ' || line.back() == U'\n')) {
                line.pop_back();
            }
            // The whole text shaped as one line ends, at its right, with the first word.
            const std::u32string whole = Base::Utf8::ToCodePoints(Localization::ArabicSupport::Fix(text));
            // Shaped text is stored in drawing order, so the first word read stands after the last
            // space. For a single word rfind gives npos, and npos + 1 is 0, which takes the whole
            // text.
            const std::u32string first = whole.substr(whole.rfind(U' ') + 1);
            // The sizes are unsigned, so the subtraction below would wrap round if the line were
            // shorter than the word.
            ASSERT_GE(line.size(), first.size()) << text;
            EXPECT_EQ(Base::Utf8::FromCodePoints(line.substr(line.size() - first.size())),
                      Base::Utf8::FromCodePoints(first))
                << text << " in state " << static_cast<int>(state) << ": top line "
                << Base::Utf8::FromCodePoints(line);
        }
    }
}

TEST_F(Card, RewardedIconsWrapAroundTheirList) {
    const auto& v = scene.visuals;
    // Score and coin icons move one place and wrap: with three score icons, 1 goes to 2 and 2 goes
    // to 0. Number removal moves eight places instead, from 11 to 3.
    EXPECT_EQ(v.GetRewardedSpriteIcon(Offer(BonusModificatorType::Score, 1)), v.IconsScore[2]);
    EXPECT_EQ(v.GetRewardedSpriteIcon(Offer(BonusModificatorType::Score, 2)), v.IconsScore[0]);
    EXPECT_EQ(v.GetRewardedSpriteIcon(Offer(BonusModificatorType::RemoveNumbers, 11)),
              v.IconsRemoveNumbers[3]);
    EXPECT_EQ(v.GetRewardedShadowSpriteIcon(Offer(BonusModificatorType::Coins, 3)), v.IconsCoinsShadow[0]);
    // Entry 9 removes two digits, {2, 8}, so it takes the shadow for double removal.
    EXPECT_EQ(v.GetSpriteIconShadow(BonusModificatorType::RemoveNumbers, 9), v.IconRemoveDoubleNumbersShadow);
}

TEST_F(Card, FinalLooks) {
    const BonusModificatorData score = Offer(BonusModificatorType::Score, 0, true, true);
    Show(score, State::ReadyChoose);
    // SetVisuals jumps to a look without the clock, so each block checks its values straight away.
    // None hides the permanent label even though this offer is permanent.
    card().SetVisuals(State::None, false);
    EXPECT_EQ(card()._backGlow->alpha(), 0);
    EXPECT_EQ(card()._bodyBorder->color().a, 0);
    EXPECT_FALSE(Active(card()._bodyBorder));
    EXPECT_EQ(card()._bodyShadow->color().a, 1);
    EXPECT_EQ(card()._iconCanvasGroup->alpha(), 1);
    EXPECT_FALSE(Active(card()._descriptionRoot));
    EXPECT_FALSE(Active(card()._permanentLabel));

    card().SetVisuals(State::Chosen, false);
    // The glow takes the place of the shadows: as it goes to 1, the body's and the counter's
    // shadows go to 0.
    EXPECT_TRUE(card()._checkMark->activeSelf());
    EXPECT_EQ(card()._backGlow->alpha(), 1);
    EXPECT_EQ(card()._bodyShadow->color().a, 0);
    EXPECT_EQ(card()._counterShadow->color().a, 0);
    EXPECT_TRUE(Active(card()._permanentLabel));
    EXPECT_EQ(card()._bodyRoot->anchoredPosition(), card().ChosenPosition);

    Show(score, State::ReadyChoose);
    card().SetVisuals(State::Rewarded, false);
    EXPECT_EQ(card()._bodyBackRewarded->alpha(), 1);
    EXPECT_EQ(card()._icon->sprite(), scene.visuals.IconsScore[1].get());
    EXPECT_EQ(card()._bodyBorder->color().r, scene.visuals.BorderColorRewarded.r);
    EXPECT_TRUE(Active(card()._chooseButton));

    // An offer that cannot be enhanced keeps its normal back and its own icon when rewarded, but
    // still gets the button.
    Show(Offer(BonusModificatorType::Score, 0, false), State::ReadyChoose);
    card().SetVisuals(State::Rewarded, false);
    EXPECT_EQ(card()._bodyBackRewarded->alpha(), 0);
    EXPECT_EQ(card()._icon->sprite(), scene.visuals.IconsScore[0].get());
    EXPECT_TRUE(Active(card()._chooseButton));

    // Both kinds fade to a quarter; the offer decides which of the two disabled backs is shown,
    // and the other stays at 0.
    for (const bool enhance : {true, false}) {
        Show(Offer(BonusModificatorType::Score, 0, enhance), State::Rewarded);
        card().SetVisuals(State::NoRewarded, false);
        EXPECT_FLOAT_EQ(card()._description->color().a, 0.25f);
        EXPECT_FLOAT_EQ(card()._iconCanvasGroup->alpha(), 0.25f);
        EXPECT_FALSE(Active(card()._chooseButton));
        EXPECT_EQ(card()._bodyRewardedDisabled->alpha(), enhance ? 1 : 0);
        EXPECT_EQ(card()._bodyDisabled->alpha(), enhance ? 0 : 1);
    }

    // hideAll decides about the check mark and the choose area. The button goes in both cases.
    for (const bool hideAll : {true, false}) {
        Show(score, State::Chosen);
        card().SetVisuals(State::Hide, hideAll);
        EXPECT_EQ(card()._checkMark->activeSelf(), !hideAll);
        EXPECT_EQ(Active(card()._chooseAreaRoot), !hideAll);
        EXPECT_FALSE(Active(card()._chooseButton));
    }
    // Instant: the final look with hideAll false.
    Show(score, State::Chosen);
    // With instant set there is no timeline to wait for, so the result is empty and the look is
    // already in place.
    EXPECT_FALSE(card().SetStateTween(State::Hide, true, true).has_value());
    EXPECT_TRUE(card()._checkMark->activeSelf());
}

TEST_F(Card, AnimatedStatesEndInTheirFinalLook) {
    Show(Offer(BonusModificatorType::Score, 0), State::None);
    // The states are played in the order a round takes them, each starting from what the last one
    // left, with no Show between.
    Play(State::Start);
    EXPECT_FLOAT_EQ(card()._iconRoot->anchoredPosition().y, 2);
    Play(State::ReadyChoose);
    EXPECT_EQ(card()._description->text(), "Double score for this stage");
    EXPECT_FLOAT_EQ(card()._counter->alpha(), 1);
    Play(State::Chosen);
    EXPECT_FLOAT_EQ(card()._chooseArea->alpha(), 1);
    EXPECT_EQ(card()._bodyRoot->anchoredPosition(), card().ChosenPosition);
    // The glow particle keeps turning after Chosen.
    const float before = card()._glowParticle->transform()->localEulerAngles().z;
    // Play stopped 0.05 s after the Chosen timeline, so any turning from here on comes from a loop
    // outside its duration.
    scene.Run(9);
    EXPECT_NE(card()._glowParticle->transform()->localEulerAngles().z, before);
}

TEST_F(Card, SetStateTaskCompletesWhenTheAnimationEnds) {
    Show(Offer(BonusModificatorType::Score, 0), State::ReadyChoose);
    // The second argument here means animate, the reverse of SetStateTween, where true means
    // instant. Without animation the task is complete on return.
    auto instant = card().SetState(State::Chosen, false, false);
    EXPECT_TRUE(instant.IsCompleted());
    Show(Offer(BonusModificatorType::Score, 0), State::ReadyChoose);
    auto animated = card().SetState(State::Chosen, true, false);
    EXPECT_FALSE(animated.IsCompleted());
    scene.Run(0.35f);
    EXPECT_TRUE(animated.IsCompleted());
}

TEST_F(Card, DestroyingTheCardMidAnimationEndsEveryTweenOfIt) {
    // Each state's timeline (the start one with its wheel, the enhanced
    // rewarded one with its side animations) holds callbacks on the card;
    // none may outlive it.
    struct Case {
        const char* name;
        State from;
        State to;
        float after;
    };
    const Case cases[] = {
        {"start, in the wheel", State::None, State::Start, 1.0f},
        {"ready", State::Start, State::ReadyChoose, 0.1f},
        {"chosen", State::ReadyChoose, State::Chosen, 0.1f},
        {"rewarded", State::ReadyChoose, State::Rewarded, 0.1f},
        {"no rewarded", State::ReadyChoose, State::NoRewarded, 0.1f},
    };
    for (const Case& c : cases) {
        // The last round destroyed its card, so a new one is built and scene.view is pointed at it
        // before card() is used again.
        scene.view =
            BuildBonusModificatorView(scene.root->transform(), scene.visuals, *scene.l10n.operator->());
        Show(Offer(BonusModificatorType::Score, 0), c.from);
        auto task = card().SetState(c.to, true, false);
        scene.Run(c.after);
        // Makes sure that the card is destroyed in mid-animation; a finished task would make the
        // checks below empty.
        ASSERT_FALSE(task.IsCompleted()) << c.name;
        // From here until the next round scene.view points to a destroyed card, so just the runner
        // and the task may be looked at.
        Engine::Object::DestroyImmediate(card().gameObject());
        EXPECT_EQ(Engine::Tweens::Runner().ActiveCount(), 0) << c.name;
        // Three seconds outlast the longest timeline, 2.27 s, so a callback left behind would have
        // run by now. The task must still complete, or code waiting on it would hang.
        scene.Run(3);
        EXPECT_TRUE(task.IsCompleted()) << c.name;
    }
}

TEST_F(Card, ShortIconListsGiveNoIcon) {
    // The lists are cut after the card was built, and the checks count on the card seeing the
    // change through the scene's visuals.
    scene.visuals.IconsScore.resize(1);
    scene.visuals.IconsCoinsShadow.clear();
    Show(Offer(BonusModificatorType::Score, 2), State::ReadyChoose);
    EXPECT_EQ(card()._icon->sprite(), nullptr);
    EXPECT_FALSE(card()._icon->enabled());
    EXPECT_EQ(scene.visuals.GetShadowSpriteIcon(Offer(BonusModificatorType::Coins, 1)), nullptr);
    // The rewarded lookup wraps, so with one icon left (2 + 1) % 1 is 0 and an icon is found where
    // the normal lookup gives none.
    EXPECT_EQ(scene.visuals.GetRewardedSpriteIcon(Offer(BonusModificatorType::Score, 2)),
              scene.visuals.IconsScore[0]);
}

TEST_F(Card, TheTemplateIsRegisteredByName) {
    // Registration has to come before Instantiate, which finds the template by this name.
    RegisterBonusModificatorViewTemplate(scene.visuals, *scene.l10n.operator->());
    Engine::GameObject* made = Engine::Instantiate("BonusModificatorView", scene.root->transform(), {});
    ASSERT_NE(made, nullptr);
    auto* view = made->GetComponent<BonusModificatorView>();
    ASSERT_NE(view, nullptr);
    view->Setup(State::ReadyChoose, Offer(BonusModificatorType::Coins, 0), scene.catalog, true, 0);
    // Shown at once, as a restored offer is: the counter is written too.
    EXPECT_EQ(view->_counterText->text(), "+30");
    EXPECT_TRUE(Active(view->_descriptionRoot));
}

TEST(BonusVisualsFile, ReadsNamedFieldsAndRejectsWhatIsNotAnObject) {
    std::vector<std::string> asked;
    // The loader gives empty icons and just notes the names, so list lengths and load order can be
    // checked without image files.
    const auto load = [&asked](const std::string& name) {
        asked.push_back(name);
        return BonusIcon{};
    };
    auto parsed = ParseBonusModificatorVisuals(
        R"({"Colors": {"BorderColorRewarded": "#FF000080"}, "Icons": {"IconsScore": ["a", "b"], "IconExtraHint": "h"},
            "Keys": {"GetButton": "TakeIt"}})",
        load);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->BorderColorRewarded, Engine::Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(parsed->IconsScore.size(), 2u);
    EXPECT_EQ(parsed->GetButton, "TakeIt");
    // A key that the JSON leaves out keeps its default, here the field's own name.
    EXPECT_EQ(parsed->BonusTitle, "BonusTitle");
    // Single icons are asked for before the lists, whatever their order in the JSON.
    EXPECT_EQ(asked, (std::vector<std::string>{"h", "a", "b"}));
    // In turn: empty input, an array at the top, a cut-off object, a colour that cannot be read,
    // and a string where a list belongs. One bad field rejects the whole file.
    for (const char* bad : {"", "[1]", "{", R"({"Colors": {"TextColorDefault": "teal-ish"}})",
                            R"({"Icons": {"IconsScore": "a"}})"}) {
        EXPECT_FALSE(ParseBonusModificatorVisuals(bad, load)) << bad;
    }
}

TEST(BonusVisualsFile, AFileThatDoesNotParseIsReportedOnceAndGivesDefaults) {
    Tests::TempDirectory assets;
    assets.Write("settings/BonusModificatorVisuals.json", "{\"Colors\": ");
    int errors = 0;
    // The sink holds a reference to `errors`, so the previous one is put back below, before that
    // local goes out of scope. Other log levels do not count.
    const Log::Sink previous = Log::SetSink([&errors](Log::LogType level, const std::string&) {
        errors += level == Log::LogType::Error ? 1 : 0;
    });
    const BonusModificatorVisuals visuals = LoadBonusModificatorVisuals(assets.Path().string());
    Log::SetSink(previous);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(visuals.BorderColorDefault, Engine::Color::white());
    EXPECT_TRUE(visuals.IconsScore.empty());
    // A lookup in the default, empty lists gives null rather than reading past their end.
    EXPECT_EQ(visuals.GetSpriteIcon(BonusModificatorType::Score, 0), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing
