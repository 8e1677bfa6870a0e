#pragma once

// CPU per measured frame, as the frame benchmarks report it: "main CPU ms"
// for the thread that runs the frames, "all CPU ms" for every thread of the
// process (the drawing bands', a GPU driver's), and with Measure the
// costliest frame's main-thread CPU as "worst main CPU ms".

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sys/resource.h>

namespace Corvane::Bench {

// Seconds of CPU the whole process has spent.
inline double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Seconds of CPU the calling thread has spent.
inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Made on the frames' thread just before the measured loop.
class FrameCpu {
public:
    FrameCpu() : _process(ProcessSeconds()), _main(ThreadSeconds()) {}
    // Runs one frame, keeping its main-thread CPU if it is the costliest.
    template <typename Frame> void Measure(const Frame& frame) {
        const double start = ThreadSeconds();
        frame();
        _worst = std::max(_worst, ThreadSeconds() - start);
    }
    void Report(benchmark::State& state) const {
        const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["main CPU ms"] = (ThreadSeconds() - _main) * 1000 / frames;
        state.counters["all CPU ms"] = (ProcessSeconds() - _process) * 1000 / frames;
        if (_worst > 0) {
            state.counters["worst main CPU ms"] = _worst * 1000;
        }
    }

private:
    double _process;
    double _main;
    double _worst = 0;
};

} // namespace Corvane::Bench
