/*
 * Plays the game screen widget in a headless engine and checks its two views, a message bubble and
 * a progress card, frame by frame. The fixture builds a canvas with a container, hands the widget
 * callbacks that read the fixture's own fields, and gives the event two finished stages. Tests
 * start the widget, advance simulated time with At or Until, and look up the objects made below
 * the container by name and path. Starting a stage also moves the event's saved cursor, so a test
 * that wants the first stage again has to go through Restart. Further tests compare the widget's
 * look with stored images and check its texts and the bubble's width without playing anything.
 */
#include "HolidayEventFake.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextComponent.h"
#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/HolidayBalance.h"
#include "events/holiday/ui/gamescreen/EventPreparationGameScreenWidgetController.h"
#include "events/holiday/ui/steps/EventPreparationRadialProgressBar.h"
#include "support/GoldenImage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using Widget = EventPreparationGameScreenWidgetController;

// Steps of 3 and 4 points (stages 0..2 and 3..6), 7 points not yet shown.
class HolidayGameScreenWidget : public HolidayEventTest {
protected:
    HolidayGameScreenWidget() {
        segment.steps = {Step(3, {}, {1}), Step(4, {}, {2})};
        HolidayBalance::Prepare(segment, LevelsMode::ScorePoints);
        event.Balance = &segment;
        event.Data().SetLevelsMode(LevelsMode::ScorePoints);
        event.Data().SetEventProgress(7, "", 0);
        event.Data().SetLastAwardedOnWidgetEventProgress(-1);
        // The container needs a canvas above it, so the objects are made from the root down before
        // the widget receives the container.
        Engine::GameObject* root = Engine::GameObject::Create("Canvas");
        root->AddComponent<Engine::Canvas>();
        container = Engine::GameObject::Create("WidgetContainer", root->transform())->rectTransform();
        container->SetSizeDelta({375, 667});
        Widget::Services services;
        // The callbacks capture the fixture and read its fields when called, so a test can switch
        // language, digits, settings or texts after the widget has been built.
        services.Events = [this] { return std::vector<IHolidayEventParts*>{&event}; };
        services.PrepareSettings = [this](IHolidayEventParts&) { return settingsFound; };
        // Returns templates with numbered places: "+{0} points" for the bubble, "{0}/{1}" for the
        // card's score and "{0} of {1}" for other keys. With missingTexts set it returns an empty
        // string for every key.
        services.Text = [this](IHolidayEventParts&, const std::string& key) {
            if (missingTexts)
                return std::string();
            if (key == "um_holiday_widget_message_text")
                return std::string(arabic ? "+{0} \u0646\u0642\u0627\u0637" : "+{0} points");
            if (key == "um_holiday_widget_subtitle_score_points")
                return std::string("{0}/{1}");
            return std::string("{0} of {1}");
        };
        services.IsArabic = [this] { return arabic; };
        services.UseHindu = [this] { return hindu; };
        services.ReportShow = [this](IHolidayEventParts&) { ++shows; };
        services.Icon = [this](IHolidayEventParts&) { return icon; };
        widget = std::make_unique<Widget>(services, *container);
        widget->Initialize(*container, {0, 0, 0});
    }
    // Drops the widget while the harness, the container and the fields its callbacks read still
    // exist.
    ~HolidayGameScreenWidget() override { widget.reset(); }

    // Searches the container's direct children only and returns null when the view has not been
    // made or is already removed, which the tests use to see whether a view exists.
    Engine::GameObject* Find(const char* name) const {
        for (int i = 0; i < container->childCount(); ++i) {
            Engine::GameObject* child = container->GetChild(i)->gameObject();
            if (child->name() == name) {
                return child;
            }
        }
        return nullptr;
    }
    // The object at `path` ("a/b/c") below the view, or null.
    Engine::GameObject* Below(const char* view, const std::string& path) const {
        Engine::GameObject* made = Find(view);
        Engine::Transform* at = made ? made->transform() : nullptr;
        std::size_t from = 0;
        // Takes one name per round. For "Body/Icon" the first slash is at 4, so "Body" is looked
        // up and the search goes on from 5; with no further slash the end is 9, "Icon" is looked
        // up, and from becomes 10, past the size, which ends the loop. A name that is not found
        // makes the pointer null and ends it early.
        while (at && from <= path.size()) {
            const std::size_t slash = std::min(path.find('/', from), path.size());
            at = at->Find(path.substr(from, slash - from));
            from = slash + 1;
        }
        return at ? at->gameObject() : nullptr;
    }
    std::string TextOf(const char* view, const std::string& path) const {
        Engine::GameObject* object = Below(view, path);
        auto* text = object ? object->GetComponent<Engine::TextComponent>() : nullptr;
        // The marker keeps a missing object or component apart from a text that is really empty.
        return text ? text->text() : "<none>";
    }
    // The card keeps its title inside its progress block, the bubble directly below its root.
    std::string TitleOf(const char* view) const {
        return TextOf(view, std::string(view) == "HolidayGameScreenCard" ? "Body/Progress/Title" : "Title");
    }
    // Frames until `seconds` have passed since the last Restart.
    void At(float seconds) {
        // Half a frame of slack keeps rounding in the summed time from adding a frame: for 0.05 s
        // it runs three frames, as 3/60 plus half a frame is already past 0.05. Time only moves
        // forward, so a moment already passed runs no frame.
        while (elapsed + 0.5f / 60 < seconds) {
            h.Step(1, 1.0f / 60);
            elapsed += 1.0f / 60;
        }
    }
    // The first stage not yet shown again, and the clock at its start.
    void Restart() {
        // Stopping comes first so that no earlier run is still playing when the cursor goes back
        // to -1. The new start records its stage again at once, which leaves the cursor at 2.
        widget->StopAnimation();
        event.Data().SetLastAwardedOnWidgetEventProgress(-1);
        ASSERT_TRUE(widget->TryStartAnimation({}));
        elapsed = 0;
    }
    // Gives null for a missing object as well as for a missing component, so callers check it
    // before use where either may be absent.
    template <typename T> T* Part(const char* view, const std::string& path) const {
        Engine::GameObject* object = Below(view, path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The card's progress blocks, and the titles of those shown.
    std::vector<Engine::GameObject*> ProgressBlocks() const {
        Engine::GameObject* body = Below("HolidayGameScreenCard", "Body");
        std::vector<Engine::GameObject*> blocks;
        for (int i = 0; body && i < body->transform()->childCount(); ++i) {
            Engine::GameObject* child = body->transform()->GetChild(i)->gameObject();
            // A match at position 0 means the name starts with "Progress". This takes in the copy
            // of the block that exists during the cross-fade, whatever follows that prefix in its
            // name.
            if (child->name().rfind("Progress", 0) == 0)
                blocks.push_back(child);
        }
        return blocks;
    }
    int Blocks() const { return static_cast<int>(ProgressBlocks().size()); }
    std::vector<std::string> ShownTitles() const {
        std::vector<std::string> titles;
        for (Engine::GameObject* block : ProgressBlocks()) {
            // Inactive blocks are left out, so during the cross-fade the list tells which of the
            // two blocks is on show.
            if (block->activeSelf())
                titles.push_back(block->transform()
                                     ->Find("Title")
                                     ->gameObject()
                                     ->GetComponent<Engine::TextComponent>()
                                     ->text());
        }
        return titles;
    }
    // Frames until `done` or `limit` seconds.
    float Until(const std::function<bool()>& done, float limit = 20) {
        // Returns the simulated seconds that passed. Reaching the limit is not reported as a
        // failure, so the expectations after the call have to notice that the condition never came
        // true.
        float t = 0;
        while (!done() && t < limit) {
            h.Step(1, 1.0f / 60);
            t += 1.0f / 60;
        }
        return t;
    }

    // Declared first among the members, so the engine is there before the constructor makes its
    // objects and outlives the other members.
    Engine::HeadlessHarness h;
    SegmentBalance segment;
    Engine::RectTransform* container = nullptr;
    // Answer of the PrepareSettings callback; false stands for texts or themes that could not be
    // found.
    bool settingsFound = true;
    bool arabic = false;
    bool hindu = false;
    bool missingTexts = false;
    int shows = 0;
    // Simulated seconds since the last Restart, advanced by At and not by Until or direct steps of
    // the harness.
    float elapsed = 0;
    std::shared_ptr<Engine::Sprite> icon = Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile(TALLYRUN_TEST_DATA
                                           "/events/holiday/scorepoints/resources/widget_icon.png"),
        "widget_icon");
    std::unique_ptr<Widget> widget;
};

TEST_F(HolidayGameScreenWidget, OneStartPlaysBothStagesInTurnAndCallsBackOnceAfterTheSecond) {
    int completes = 0;
    ASSERT_TRUE(widget->TryStartAnimation([&] { ++completes; }));
    // Checked before any frame has run: the cursor is already at 2, the end of stage 0..2.
    EXPECT_EQ(event.Data().LastAwardedOnWidgetEventProgress(), 2)
        << "the first stage is saved before it plays";
    EXPECT_TRUE(event.Data().IsWidgetShown());
    EXPECT_EQ(shows, 1);
    ASSERT_NE(Find("HolidayGameScreenMessage"), nullptr);
    EXPECT_FALSE(Find("HolidayGameScreenMessage")->activeSelf()) << "shown only when its sequence starts";
    EXPECT_EQ(TitleOf("HolidayGameScreenMessage"), "<alpha=#CC>+<alpha=#FF>3<alpha=#CC> points")
        << "the text dimmed, its number not";
    EXPECT_EQ(TitleOf("HolidayGameScreenCard"), "3/3");
    h.Step(2);
    EXPECT_TRUE(Find("HolidayGameScreenMessage")->activeSelf());
    // The cursor reaching 6 marks the start of the second stage, as a stage is recorded when it
    // starts and not when it ends.
    Until([&] { return event.Data().LastAwardedOnWidgetEventProgress() == 6; });
    EXPECT_EQ(completes, 0) << "the second stage plays before the call back";
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(event.Data().IsWidgetCompleted());
    Until([&] { return completes > 0; });
    EXPECT_EQ(completes, 1);
    // Further frames would bring out a second call back or a view that is removed late.
    h.Step(30);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Find("HolidayGameScreenMessage"), nullptr);
    EXPECT_EQ(Find("HolidayGameScreenCard"), nullptr);
    // The cursor now stands at the end of the last stage, so the start is refused.
    EXPECT_FALSE(widget->TryStartAnimation([&] { ++completes; })) << "nothing left to show";
}

// The bubble's 1.4 s show (confetti at 0.1 s, the ring filling from 0.4 s
// to 1.4 s), the card's drop, then the icon's flight with the check mark, the
// bubble's shrinking hide and the card's cross-fade to the next stage.
TEST_F(HolidayGameScreenWidget, TheBubbleFillsItsRingBurstsConfettiAndHandsItsIconToTheCard) {
    ASSERT_NE(icon, nullptr);
    Restart();
    const char* bubble = "HolidayGameScreenMessage";
    const char* card = "HolidayGameScreenCard";
    EXPECT_EQ(Part<Engine::Image>(bubble, "Icon")->sprite(), icon.get()) << "the event's icon in the bubble";
    EXPECT_EQ(Part<Engine::Image>(card, "Body/Icon")->sprite(), icon.get()) << "and in the card";
    auto* ring = Part<EventPreparationRadialProgressBar>(bubble, "Ring");
    auto* confetti = Part<Engine::ParticleSystem>(bubble, "Confetti");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(confetti, nullptr);
    At(0.05f);
    EXPECT_EQ(confetti->particleCount(), 0);
    EXPECT_LT(Find(bubble)->transform()->localScale().x, 1.0f) << "the bubble grows from half its size";
    At(0.2f);
    EXPECT_EQ(confetti->particleCount(), Widget::ConfettiCount);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0) << "the ring waits for the bubble";
    At(0.9f);
    // The fill runs from 0.4 s to 1.4 s, so 0.9 s is halfway: (0.9 - 0.4) / 1 = 0.5. The tolerance
    // of 0.05 equals three frames.
    EXPECT_NEAR(ring->FillAmount(), 0.5f, 0.05f) << "a linear fill over one second";
    At(1.5f);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 1) << "full, with no gap";
    EXPECT_FALSE(Find(card)->activeSelf()) << "the card drops after a pause";
    // It drops from 130 above its place, overshoots and settles.
    float highest = -1000, lowest = 1000;
    while (elapsed < 2.2f) {
        // Asking for one frame more than the elapsed time steps exactly one frame, so each
        // position of the drop is sampled and the short overshoot below 0 is not missed.
        At(elapsed + 1.0f / 60);
        if (Find(card)->activeSelf()) {
            highest = std::max(highest, Find(card)->rectTransform()->anchoredPosition().y);
            lowest = std::min(lowest, Find(card)->rectTransform()->anchoredPosition().y);
        }
    }
    EXPECT_GT(highest, 60.0f);
    EXPECT_LT(lowest, -1.0f);
    EXPECT_NEAR(Find(card)->rectTransform()->anchoredPosition().y, 0, 0.5f) << "at its place";
    EXPECT_TRUE(Below(bubble, "Icon")->activeSelf());
    At(2.75f);
    EXPECT_FALSE(Below(bubble, "Icon")->activeSelf()) << "the icon landed in the card";
    // Both strokes of the mark must be drawn to their full length by now, 10 for the first and 20
    // for the second.
    for (const auto& [stroke, height] :
         {std::pair{"Checkmark/Part1", 10.0f}, std::pair{"Checkmark/Part2", 20.0f}}) {
        ASSERT_NE(Below(bubble, stroke), nullptr);
        EXPECT_TRUE(Below(bubble, stroke)->activeSelf()) << stroke;
        EXPECT_FLOAT_EQ(Below(bubble, stroke)->rectTransform()->sizeDelta().y, height) << stroke;
    }
    EXPECT_FLOAT_EQ(Part<Engine::CanvasGroup>(bubble, "Ring")->alpha(), 0) << "the ring faded for the mark";
    At(3.5f);
    EXPECT_FLOAT_EQ(Find(bubble)->GetComponent<Engine::CanvasGroup>()->alpha(), 0);
    EXPECT_FLOAT_EQ(Find(bubble)->transform()->localScale().x, 0.5f)
        << "the bubble shrinks to half as it hides";
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"3/3"}));
    At(3.85f);
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"3/3"}))
        << "the completed stage's copy fades out while the block waits";
    // By now the active block has changed from the copy with "3/3" to the real one with "0/4". The
    // copy may still exist inactive, which is why its removal is checked later by counting blocks.
    At(4.3f);
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"0/4"})) << "the block fades in with the next stage";
    // No point of the next stage is shown yet, so the bar's fill has no width.
    EXPECT_FLOAT_EQ(Below(card, "Body/Progress/Bar/Fill")->rectTransform()->sizeDelta().x, 0);
    At(4.7f);
    EXPECT_EQ(Blocks(), 1) << "the copy is gone";
    EXPECT_NEAR(Part<Engine::TextComponent>(card, "Body/Progress/Title")->color().a, 1, 0.01f);
    At(5.7f);
    EXPECT_GT(Find(card)->rectTransform()->anchoredPosition().y, 100.0f) << "the card leaves upwards";
}

// The bubble filling its ring amid confetti, the bubble with its check mark
// over the card at rest, and the card's cross-fade to the next stage, over a
// game-like backdrop on a phone, on a tablet each way and in Arabic.
TEST_F(HolidayGameScreenWidget, ItsLookAtEachMomentOnPhonesTabletsAndInArabic) {
    struct Variant {
        const char* Suffix;
        int Width, Height;
        bool Arabic;
    };
    const Variant variants[] = {{"phone", 375, 667, false},
                                {"tablet_portrait", 768, 1024, false},
                                {"tablet_landscape", 1024, 768, false},
                                {"phone_ar", 375, 667, true}};
    // The moments are in rising order because At cannot go back; Restart sets the clock to zero
    // for the next variant.
    const std::pair<const char*, float> moments[] = {{"filling", 0.9f}, {"rest", 2.9f}, {"swap", 3.85f}};
    auto* backdrop = Engine::GameObject::Create("Backdrop", container)->AddComponent<Engine::Image>();
    backdrop->rectTransform()->Stretch();
    backdrop->SetColor(Engine::Color::FromBytes(0xE8, 0xEC, 0xF4));
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.Suffix);
        // Profile, container size and language are set before Restart, because the views and their
        // texts are made when the animation starts.
        h.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(v.Width, v.Height, 160));
        container->SetSizeDelta({static_cast<float>(v.Width), static_cast<float>(v.Height)});
        arabic = hindu = v.Arabic;
        Restart();
        for (const auto& [moment, seconds] : moments) {
            At(seconds);
            Corvane::Testing::ExpectMatchesGolden(
                h.target(), std::string("holiday_game_screen_widget_") + moment + "_" + v.Suffix + ".png", 8,
                150);
        }
    }
}

TEST_F(HolidayGameScreenWidget, NothingStartsWithoutAStageTheSettingsOrWhileInactiveAndNothingCallsBack) {
    struct Case {
        const char* Name;
        LevelsMode Mode;
        bool Settings;
        bool Active;
    };
    // The fixture's event has two stages ready, so each case holds the start back by one condition
    // alone. All three conditions are set on every round, so nothing carries over from the case
    // before.
    for (const Case& c : {Case{"event levels", LevelsMode::Default, true, true},
                          Case{"any level", LevelsMode::AnyLevel, true, true},
                          Case{"texts or themes missing", LevelsMode::ScorePoints, false, true},
                          Case{"inactive", LevelsMode::ScorePoints, true, false}}) {
        SCOPED_TRACE(c.Name);
        event.Data().SetLevelsMode(c.Mode);
        settingsFound = c.Settings;
        widget->SetActive(c.Active);
        bool called = false;
        EXPECT_FALSE(widget->TryStartAnimation([&] { called = true; }));
        // Gives a late call back frames in which to show itself.
        h.Step(10);
        EXPECT_FALSE(called);
        EXPECT_EQ(Find("HolidayGameScreenMessage"), nullptr);
        // A refused start must not use up a stage: the cursor stays at -1 and the stage can still
        // be shown later.
        EXPECT_EQ(event.Data().LastAwardedOnWidgetEventProgress(), -1);
    }
}

TEST_F(HolidayGameScreenWidget, StopRemovesBothViewsAndNeverCallsBackButTheStageStaysShown) {
    bool called = false;
    ASSERT_TRUE(widget->TryStartAnimation([&] { called = true; }));
    h.Step(30);
    widget->StopAnimation();
    EXPECT_EQ(Find("HolidayGameScreenMessage"), nullptr);
    EXPECT_EQ(Find("HolidayGameScreenCard"), nullptr);
    // Runs long after the stop, so that anything left of the stopped sequence would have called
    // back by now.
    h.Step(600);
    EXPECT_FALSE(called);
    // The stage was recorded when it started and stopping does not take that back, so it will not
    // play again.
    EXPECT_EQ(event.Data().LastAwardedOnWidgetEventProgress(), 2);
}

TEST_F(HolidayGameScreenWidget, InArabicTheBubblesNumberStaysWesternWhileTheCardsFollowTheDigitSetting) {
    struct Case {
        const char* Name;
        bool Hindu;
        const char* CardText;
    };
    const Case cases[] = {{"Hindu digits", true, "\u0663/\u0663"}, {"Western digits", false, "3/3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        arabic = true;
        hindu = c.Hindu;
        const std::string message = widget->GetMessageProgressText(event, 3);
        EXPECT_NE(message.find("<alpha=#FF>3<alpha=#CC>"), std::string::npos) << message;
        // Searching backwards from position 0 finds the tag only at the very start, so a result of
        // 0 would mean that the message opens with it.
        EXPECT_NE(message.rfind(Widget::MessageTextTag, 0), 0U) << "no dimming tag in front: " << message;
        EXPECT_EQ(message.find('*'), std::string::npos) << message;
        // These are the first two UTF-8 bytes of characters U+FEC0 to U+FEFF, joined forms of
        // Arabic letters. The template holds plain letters such as U+0646, so finding them proves
        // that the word was shaped.
        EXPECT_NE(message.find("\xEF\xBB"), std::string::npos) << "the word shaped: " << message;
        EXPECT_EQ(widget->GetContentProgressText(event, 3, 3), c.CardText);
    }
    // The tags must not be wrapped around an empty text, or the result would no longer be empty.
    missingTexts = true;
    EXPECT_EQ(widget->GetMessageProgressText(event, 3), "") << "a missing text stays empty, tags and all";
    EXPECT_EQ(widget->GetContentItemsText(event, 0, 2), "");
}

TEST(HolidayGameScreenWidgetWidth, TheBubbleIsAtLeastItsMinimumAndAtMostItsParentLessPadding) {
    struct Case {
        float Preferred, Max, Width;
    };
    // The preferred width is held between 110 and the given maximum: 40 is raised to 110, 200
    // passes unchanged and 500 is cut to 327.
    for (const Case& c : {Case{40, 327, 110}, Case{200, 327, 200}, Case{500, 327, 327}}) {
        EXPECT_EQ(Widget::MessageWidth(c.Preferred, c.Max), c.Width) << c.Preferred;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
