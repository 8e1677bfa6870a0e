// 50 event countdowns over a simulated hour, one frame a second: each is in
// its hours period, so its text changes once a minute. Reports the frame
// cost and the text writes (60 per countdown, never one per frame).

#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Core;
namespace CTime = Corvane::Core::CTime;
using Corvane::Core::TimeSpan;

// The events' formatter without texts, counting the texts it hands out.
class CountingFormatter final : public IEventTimerFormatter {
public:
    // The count goes to a variable of the benchmark, so all fifty formatters add to one total, and
    // that variable has to outlive them.
    explicit CountingFormatter(long& writes) : _writes(writes) {}
    void Initialize(std::uint32_t type, std::uint32_t id, std::string d, std::string h, std::string m,
                    std::string s) override {
        _inner.Initialize(type, id, std::move(d), std::move(h), std::move(m), std::move(s));
    }
    void Reset() override { _inner.Reset(); }
    // A call that yields no text is passed on uncounted, so the total is of texts produced, not of
    // calls made each frame.
    std::optional<std::string> Format(TimeSpan span) override {
        auto text = _inner.Format(span);
        if (text)
            ++_writes;
        return text;
    }

private:
    long& _writes;
    TimerFormatter _inner;
};

void BM_FiftyCountdownsOverAnHour(benchmark::State& state) {
    Corvane::Engine::Gamehost host{Corvane::Engine::DeviceProfile::ForWindow(100, 100, 160)};
    long writes = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The loop below moves this clock on by an hour, so it is set back to the same instant for
        // every iteration, before any end time is taken from it.
        CTime::SetUtcNow(Corvane::Core::DateTime::FromTicks(Corvane::Core::DateTime::UnixEpochTicks,
                                                            Corvane::Core::DateTimeKind::Utc) +
                         TimeSpan::FromDays(20000));
        std::vector<CommonUiTimer*> timers;
        for (int i = 0; i < 50; ++i) {
            auto* object = Corvane::Engine::GameObject::Create("Timer");
            auto* timer = object->AddComponent<CommonUiTimer>();
            auto* text = Corvane::Engine::GameObject::Create("Text", object->transform());
            timer->_text.Text = text->AddComponent<Corvane::Engine::TextComponent>();
            timer->_textRt = text->rectTransform();
            timer->_root = object->rectTransform();
            timer->Initialize(111, static_cast<std::uint32_t>(i + 1), "d", "h", "m", "s",
                              std::make_shared<CountingFormatter>(writes));
            // The ends lie 150 to 199 minutes ahead, so after the simulated hour 90 to 139 minutes
            // remain: none runs out and all stay in their hours period.
            timer->StartTimer(CTime::Now() + TimeSpan::FromMinutes(150 + i), true);
            timers.push_back(timer);
        }
        state.ResumeTiming();
        for (int second = 0; second < 3600; ++second) {
            // The clock moves before the frame, so frame n sees n seconds gone; 3,600 frames cross
            // 60 minute boundaries.
            CTime::Advance(TimeSpan::FromSeconds(1));
            host.StepFrames(1, 1.0f);
            ++frames;
        }
        state.PauseTiming();
        for (auto* timer : timers)
            Corvane::Engine::Object::Destroy(timer->gameObject());
        // This frame after the destruction is neither timed nor added to the frame count, so
        // cleanup stays out of the frame cost.
        host.StepFrames(1, 0.016f);
        state.ResumeTiming();
    }
    // Averaged per iteration but summed over all countdowns: 60 texts for each of 50 gives about
    // 3,000.
    state.counters["writes_per_hour"] =
        benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kAvgIterations);
    // The rate is frames per second of measured time, and inverting it gives seconds per frame:
    // 3,600 frames in 0.036 s read as 10 microseconds.
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The simulated clock is shared by the whole process, so it is released for whatever runs
    // next.
    CTime::UseSystemClock();
}
BENCHMARK(BM_FiftyCountdownsOverAnHour)->Unit(benchmark::kMillisecond);

} // namespace
