// The event screen's countdown on the shared clock: shown while the event
// runs, gone at its end or on a time-out, left running by a finish on the
// last cell until the screen hides it.
#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/snakes_and_ladders/ui/screen/SnakesAndLaddersScreenTimer.h"
#include "ui/helpers/TemplateParts.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Corvane::Core::DateTime;
using Corvane::Core::DateTimeKind;
namespace CTime = Corvane::Core::CTime;

// Reads the same settable clock that At moves, so an end time computed from it is relative to the
// test's own time.
std::uint32_t NowUnix() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(CTime::Now());
}

// A timer wired by hand to a small chip, with the clock starting at 08:00. An end 3600 seconds
// later therefore falls at 09:00.
class SnlScreenTimer : public ::testing::Test {
protected:
    SnlScreenTimer() {
        CTime::SetUtcNow(DateTime(2024, 3, 1, 8, 0, 0, DateTimeKind::Utc));
        auto* object = Engine::GameObject::Create("Screen");
        Engine::GameObject* chip = UI::TemplateParts::Node("Timer", object->transform(), {0, 0}, {1, 1});
        countdown = chip->AddComponent<Core::CommonUiTimer>();
        countdown->_root = chip->rectTransform();
        Engine::TextComponent* text =
            UI::TemplateParts::Label(UI::TemplateParts::Node("Text", chip->transform(), {0, 0}, {1, 1}), 12,
                                     Engine::Color::white(), Engine::TextAlignmentOptions::Center);
        countdown->_text.Text = text;
        countdown->_textRt = text->rectTransform();
        timer = object->AddComponent<SnakesAndLaddersScreenTimer>();
        timer->_timer = countdown;
    }
    void Show() {
        SnakesAndLaddersScreenTimerSource source;
        source.EventId = 7;
        // The end and the time-out are read through the fixture's fields, so a test can change
        // them after Show and the next read sees the new value.
        source.FinishDate = [this] { return finish; };
        source.IsTimedOut = [this] { return timedOut; };
        source.StateChanged = &stateChanged;
        source.Timers = &Core::EventsTimerBehaviour::Instance();
        // The source has to be in place before OnShow, which needs it to decide whether a
        // countdown is shown at all.
        timer->Initialize(std::move(source));
        timer->OnShow();
    }
    // Both are needed, since a hidden screen can leave the chip active with its countdown stopped.
    bool Shown() const { return countdown->gameObject()->activeSelf() && countdown->IsRunning(); }
    void At(int hour, int minute) {
        CTime::SetUtcNow(DateTime(2024, 3, 1, hour, minute, 0, DateTimeKind::Utc));
        // The check is called by hand after the clock moves, so the tests jump an hour without
        // stepping frames.
        Core::EventsTimerBehaviour::Instance().CheckAll();
    }

    Engine::HeadlessHarness harness;
    Core::CommonUiTimer* countdown = nullptr;
    SnakesAndLaddersScreenTimer* timer = nullptr;
    Base::Event<> stateChanged;
    std::uint32_t finish = 0;
    bool timedOut = false;
};

TEST_F(SnlScreenTimer, ItCountsUntilTheEndAndAnEndedEventShowsNone) {
    finish = NowUnix() + 3600;
    Show();
    EXPECT_TRUE(Shown());
    At(8, 59);
    EXPECT_TRUE(Shown());
    At(9, 1);
    EXPECT_FALSE(Shown()) << "the end came";

    // The finish is unchanged and the clock is now a minute past it, so showing again must not
    // bring the countdown back.
    Show();
    EXPECT_FALSE(Shown()) << "an end already past";
}

TEST_F(SnlScreenTimer, ATimeOutHidesItAFinishOnTheLastCellWaitsForTheScreen) {
    finish = NowUnix() + 3600;
    Show();
    // The state changes while timedOut is false, which stands for a finish on the last cell, and
    // the countdown stays.
    stateChanged.Invoke();
    EXPECT_TRUE(Shown()) << "finished on the last cell";
    timer->ManualHide();
    EXPECT_FALSE(Shown());

    Show();
    timedOut = true;
    // The same event now finds timedOut true. Setting the flag alone is not what is tested; the
    // event makes the timer look at it.
    stateChanged.Invoke();
    EXPECT_FALSE(Shown());
}

TEST_F(SnlScreenTimer, AHiddenScreenStopsListeningAndCounting) {
    finish = NowUnix() + 3600;
    Show();
    timer->OnHide();
    EXPECT_FALSE(countdown->IsRunning());
    timedOut = true;
    stateChanged.Invoke();
    // The check is on the chip alone, because Shown is already false once the count has stopped. A
    // handler still attached would have reacted to the time-out and hidden the chip.
    EXPECT_TRUE(countdown->gameObject()->activeSelf()) << "no longer listening";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
