#include "HolidayEventFake.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "events/holiday/EventDataController.h"
#include "events/holiday/HolidayBalance.h"
#include "events/holiday/ui/gamescreen/EventPreparationGameScreenWidgetController.h"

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
        Engine::GameObject* root = Engine::GameObject::Create("Canvas");
        root->AddComponent<Engine::Canvas>();
        container = Engine::GameObject::Create("WidgetContainer", root->transform())->rectTransform();
        container->SetSizeDelta({375, 667});
        Widget::Services services;
        services.Events = [this] { return std::vector<IHolidayEventParts*>{&event}; };
        services.PrepareSettings = [this](IHolidayEventParts&) { return settingsFound; };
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
        widget = std::make_unique<Widget>(services, *container);
        widget->Initialize(*container, {0, 0, 0});
    }
    ~HolidayGameScreenWidget() override { widget.reset(); }

    Engine::GameObject* Find(const char* name) const {
        for (int i = 0; i < container->childCount(); ++i) {
            Engine::GameObject* child = container->GetChild(i)->gameObject();
            if (child->name() == name) {
                return child;
            }
        }
        return nullptr;
    }
    std::string TitleOf(const char* view) const {
        Engine::GameObject* made = Find(view);
        Engine::Transform* title = made ? made->transform()->Find("Title") : nullptr;
        auto* text = title ? title->gameObject()->GetComponent<Engine::TextComponent>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Frames until `done` or `limit` seconds.
    float Until(const std::function<bool()>& done, float limit = 20) {
        float t = 0;
        while (!done() && t < limit) {
            h.Step(1, 1.0f / 60);
            t += 1.0f / 60;
        }
        return t;
    }

    Engine::HeadlessHarness h;
    SegmentBalance segment;
    Engine::RectTransform* container = nullptr;
    bool settingsFound = true;
    bool arabic = false;
    bool hindu = false;
    bool missingTexts = false;
    int shows = 0;
    std::unique_ptr<Widget> widget;
};

TEST_F(HolidayGameScreenWidget, OneStartPlaysBothStagesInTurnAndCallsBackOnceAfterTheSecond) {
    int completes = 0;
    ASSERT_TRUE(widget->TryStartAnimation([&] { ++completes; }));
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
    Until([&] { return event.Data().LastAwardedOnWidgetEventProgress() == 6; });
    EXPECT_EQ(completes, 0) << "the second stage plays before the call back";
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(event.Data().IsWidgetCompleted());
    Until([&] { return completes > 0; });
    EXPECT_EQ(completes, 1);
    h.Step(30);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Find("HolidayGameScreenMessage"), nullptr);
    EXPECT_EQ(Find("HolidayGameScreenCard"), nullptr);
    EXPECT_FALSE(widget->TryStartAnimation([&] { ++completes; })) << "nothing left to show";
}

TEST_F(HolidayGameScreenWidget, NothingStartsWithoutAStageTheSettingsOrWhileInactiveAndNothingCallsBack) {
    struct Case {
        const char* Name;
        LevelsMode Mode;
        bool Settings;
        bool Active;
    };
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
        h.Step(10);
        EXPECT_FALSE(called);
        EXPECT_EQ(Find("HolidayGameScreenMessage"), nullptr);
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
    h.Step(600);
    EXPECT_FALSE(called);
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
        EXPECT_NE(message.rfind(Widget::MessageTextTag, 0), 0U) << "no dimming tag in front: " << message;
        EXPECT_EQ(message.find('*'), std::string::npos) << message;
        EXPECT_NE(message.find("\xEF\xBB"), std::string::npos) << "the word shaped: " << message;
        EXPECT_EQ(widget->GetContentProgressText(event, 3, 3), c.CardText);
    }
    missingTexts = true;
    EXPECT_EQ(widget->GetMessageProgressText(event, 3), "") << "a missing text stays empty, tags and all";
    EXPECT_EQ(widget->GetContentItemsText(event, 0, 2), "");
}

TEST(HolidayGameScreenWidgetWidth, TheBubbleIsAtLeastItsMinimumAndAtMostItsParentLessPadding) {
    struct Case {
        float Preferred, Max, Width;
    };
    for (const Case& c : {Case{40, 327, 110}, Case{200, 327, 200}, Case{500, 327, 327}}) {
        EXPECT_EQ(Widget::MessageWidth(c.Preferred, c.Max), c.Width) << c.Preferred;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
