// The pieces of the water sort screen's header that stand on their own: the
// flight of rewarded move tokens and the moves counter's pulse, on a headless
// host whose frames the test steps.
#include "core/runtime/CTime.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/water_sort/ui/IWaterSortScreenTimerEvent.h"
#include "events/water_sort/ui/WaterSortEventScreenCurrencyConfigurator.h"
#include "events/water_sort/ui/WaterSortEventScreenTimer.h"
#include "events/water_sort/ui/WaterSortMovesIncomeAnimation.h"
#include "ui/helpers/TemplateParts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::Tests {
namespace {

constexpr float Frame = 0.01f;

class MovesIncome : public ::testing::Test {
protected:
    MovesIncome() {
        Engine::GameObject* root = Engine::GameObject::Create("Root");
        root->rectTransform()->SetSizeDelta({375, 667});
        start = UI::TemplateParts::Node("Stack", root->transform(), {0.5f, 0}, {0.5f, 0}, {60, 60}, {0, 100})
                    ->rectTransform();
        end =
            UI::TemplateParts::Node("Counter", root->transform(), {0.5f, 1}, {0.5f, 1}, {30, 30}, {100, -40})
                ->rectTransform();
        Engine::GameObject* counter =
            UI::TemplateParts::Node("StackCounter", start->transform(), {0, 0}, {1, 1});
        flight.Counter = counter->AddComponent<Engine::CanvasGroup>();
        Engine::GameObject* token =
            UI::TemplateParts::Node("Token", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
        flight.FlyTemplate = token->AddComponent<Engine::CanvasGroup>();
        UI::TemplateParts::Fill(UI::TemplateParts::Node("Image", token->transform(), {0, 0}, {1, 1}),
                                Engine::Color::white());
        token->SetActive(false);
        flight.Start = start;
        flight.End = end;
        flight.Parent = root->transform();
    }

    struct Moment {
        std::string What;
        float At; // seconds from the call
    };
    // Steps frames until the flight completes: what happened, in order, and
    // when.
    std::vector<Moment> Fly(const std::vector<std::uint32_t>& fragments) {
        std::vector<Moment> log;
        float now = 0;
        bool done = false;
        WaterSortMovesIncomeAnimation::ShowFlies(
            flight, fragments,
            [&](std::uint32_t amount, std::size_t i) {
                log.push_back({"leave " + std::to_string(i) + " " + std::to_string(amount), now});
            },
            [&](std::uint32_t amount, std::size_t i) {
                log.push_back({"land " + std::to_string(i) + " " + std::to_string(amount), now});
            },
            [&] {
                log.push_back({"complete", now});
                done = true;
            });
        for (int frame = 0; !done && frame < 500; ++frame) {
            harness.Step(1, Frame);
            now += Frame;
        }
        return log;
    }
    static void ExpectMoments(const std::vector<Moment>& got, const std::vector<Moment>& wanted) {
        ASSERT_EQ(got.size(), wanted.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].What, wanted[i].What);
            // Within the frame that reaches it, the first frame starting the sequence.
            EXPECT_NEAR(got[i].At, wanted[i].At, 2 * Frame) << got[i].What;
        }
    }

    Engine::HeadlessHarness harness;
    Engine::RectTransform* start = nullptr;
    Engine::RectTransform* end = nullptr;
    WaterSortMovesIncomeAnimation::Flight flight;
};

TEST_F(MovesIncome, TokensLeaveOneByOneLandAfterTheirFlightAndTheSequenceEndsWithTheLast) {
    ExpectMoments(Fly({5, 3, 2}), {{"leave 0 5", 0.6f},
                                   {"leave 1 3", 0.8f},
                                   {"land 0 5", 0.9f},
                                   {"leave 2 2", 1.0f},
                                   {"land 1 3", 1.1f},
                                   {"land 2 2", 1.3f},
                                   {"complete", 1.3f}});
    EXPECT_FLOAT_EQ(flight.Counter->alpha(), 0) << "the stack's counter faded";
}

TEST_F(MovesIncome, WithoutTokensTheSequenceEndsWhenTheCounterHasFaded) {
    ExpectMoments(Fly({}), {{"complete", 0.6f}});
}

TEST(MovesIncomePath, TheCurveBendsByHalfTheHorizontalDistance) {
    const auto points = WaterSortMovesIncomeAnimation::CreatePoints({0, 0, 0}, {100, 300, 0});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], (Engine::Vector3{100, 300, 0}));
    EXPECT_EQ(points[1], (Engine::Vector3{50, 0, 0}));
    EXPECT_EQ(points[2], (Engine::Vector3{100, 250, 0}));
}

class MovesCounter : public ::testing::Test {
protected:
    MovesCounter() {
        using namespace UI::TemplateParts;
        Engine::GameObject* root =
            Node("Counter", Engine::GameObject::Create("Header")->transform(), {0, 0}, {0, 1}, {100, 0});
        counter = root->AddComponent<WaterSortEventScreenCurrencyConfigurator>();
        counter->_root = root->rectTransform();
        counter->_icon =
            Fill(Node("Icon", root->transform(), {0, 0.5f}, {0, 0.5f}, {40, 40}), Engine::Color::white());
        counter->_text = Label(Node("Text", root->transform(), {0, 0}, {0, 1}, {30, 0}), 20,
                               Engine::Color::white(), Engine::TextAlignmentOptions::Left);
        counter->Configure("12");
    }
    Engine::TextComponent& Text() const { return *counter->_text.Get(); }
    float FrameWidth() const { return counter->_root.Get()->rect().width; }

    Engine::HeadlessHarness harness;
    WaterSortEventScreenCurrencyConfigurator* counter = nullptr;
};

TEST_F(MovesCounter, TheSameNumberStartsNoPulseAndANewOneEndsAtItsOwnWidth) {
    counter->UpdateCurrencyAnimated("12");
    EXPECT_FALSE(counter->IsPulsing());
    counter->UpdateCurrencyAnimated("1.5K");
    EXPECT_TRUE(counter->IsPulsing());
    EXPECT_EQ(Text().text(), "12") << "the new number shows at the pulse's lowest point";
    harness.Step(50, Frame);
    EXPECT_FALSE(counter->IsPulsing());
    EXPECT_EQ(Text().text(), "1.5K");
    EXPECT_FLOAT_EQ(Text().transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(FrameWidth(), WaterSortCounterLayout{}.FrameWidth(Text().preferredWidth(), 40));
}

TEST_F(MovesCounter, ASecondChangeCompletesTheRunningPulseFirst) {
    counter->UpdateCurrencyAnimated("13");
    harness.Step(2, Frame);
    counter->UpdateCurrencyAnimated("14");
    EXPECT_EQ(Text().text(), "13") << "the first pulse ran to its end";
    EXPECT_TRUE(counter->IsPulsing());
    harness.Step(50, Frame);
    EXPECT_EQ(Text().text(), "14");
}

class TimerEvent final : public IWaterSortScreenTimerEvent {
public:
    std::uint32_t EventId() const override { return 7; }
    std::uint32_t FinishDate() const override { return Finish; }
    bool IsFinishedNotCompleted() const override { return TimedOut; }
    Base::Event<>& StateChanged() override { return Changed; }
    Core::EventsTimerBehaviour* Timers() override { return &Core::EventsTimerBehaviour::Instance(); }
    Core::SubControllerLocalization* Texts() override { return nullptr; }

    std::uint32_t Finish = 0;
    bool TimedOut = false;
    Base::Event<> Changed;
};

class ScreenTimer : public ::testing::Test {
protected:
    ScreenTimer() {
        using namespace UI::TemplateParts;
        Corvane::Core::CTime::SetUtcNow(Start);
        Engine::GameObject* root =
            Node("Timer", Engine::GameObject::Create("Header")->transform(), {0, 0}, {1, 1});
        auto* countdown = root->AddComponent<Core::CommonUiTimer>();
        countdown->_root = root->rectTransform();
        Engine::TextComponent* text = Label(Node("Text", root->transform(), {0, 0}, {1, 1}), 20,
                                            Engine::Color::white(), Engine::TextAlignmentOptions::Left);
        countdown->_text.Text = text;
        countdown->_textRt = text->rectTransform();
        timer = root->AddComponent<WaterSortEventScreenTimer>();
        timer->_root = root->rectTransform();
        timer->_timer = countdown;
    }
    void Show(std::int64_t secondsLeft) {
        event->Finish = static_cast<std::uint32_t>(
            Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now()) + secondsLeft);
        timer->Initialize(event);
        timer->OnShow();
        harness.Step();
    }
    bool Shown() const {
        return timer->_root.Get()->gameObject()->activeSelf() && timer->_timer.Get()->IsRunning();
    }
    std::string Text() const { return timer->_timer.Get()->_text.Text.Get()->text(); }

    const Corvane::Core::DateTime Start{2024, 3, 1, 8, 0, 0, Corvane::Core::DateTimeKind::Utc};
    Engine::HeadlessHarness harness;
    std::shared_ptr<TimerEvent> event = std::make_shared<TimerEvent>();
    WaterSortEventScreenTimer* timer = nullptr;
};

TEST_F(ScreenTimer, ItCountsInDaysAndHoursAboveADayAndInMinutesAndSecondsBelowAnHour) {
    struct Case {
        std::int64_t Left;
        const char* Text; // without the event's unit texts
    };
    for (const Case c : {Case{(2 * 24 + 5) * 3600 + 600, "2 05"}, Case{59 * 60 + 30, "59 30"}}) {
        SCOPED_TRACE(c.Text);
        Show(c.Left);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Text(), c.Text);
    }
}

TEST_F(ScreenTimer, ATimeOutHidesItWhileACompletedEventKeepsItUntilTheManualHide) {
    Show(3600);
    event->Changed.Invoke();
    EXPECT_TRUE(Shown()) << "finished by completing the sequence";
    timer->ManualHide();
    EXPECT_FALSE(Shown());
    Show(3600);
    event->TimedOut = true;
    event->Changed.Invoke();
    EXPECT_FALSE(Shown());
}

TEST_F(ScreenTimer, TheFinishTimeStopsAndHidesItAndAPastOneNeverStartsIt) {
    Show(-1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(timer->_root.Get()->gameObject()->activeSelf());
    Show(90);
    ASSERT_TRUE(Shown());
    Corvane::Core::CTime::SetUtcNow(Start.AddSeconds(91));
    Core::EventsTimerBehaviour::Instance().CheckAll();
    EXPECT_FALSE(Shown());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort::Tests
