#include "platform/crash/StackTraceParser.h"
#include "platform/crash/VaneCrashReporter.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Corvane::Platform;

// An engine stack trace of `lines` frames with file and line, as a caught
// error's trace looks.
std::string Trace(int lines) {
    std::string trace;
    for (int i = 0; i < lines; ++i) {
        trace += "Corvane.Tallyrun.Gameplay.GameController" + std::to_string(i % 7) +
                 ".OnMatch (System.Int32 first, "
                 "System.Int32 second) (at Assets/Scripts/Gameplay/GameController.cs:" +
                 std::to_string(100 + i) + ")\n";
    }
    return trace;
}

void BM_ParseTrace(benchmark::State& state) {
    const std::string trace = Trace(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(StackTraceParser::ParseStackTraceString(trace));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseTrace)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same reading through the library's regular expressions, the patterns
// taken as they are written: the parser's reason to exist.
void BM_ParseTraceWithStdRegex(benchmark::State& state) {
    const std::string trace = Trace(static_cast<int>(state.range(0)));
    const std::regex withFile{std::string(StackTraceParser::FrameRegexWithFileInfo)};
    const std::regex withoutFile{std::string(StackTraceParser::FrameRegexWithoutFileInfo)};
    for (auto _ : state) {
        std::vector<StackFrame> frames;
        const std::regex* pattern = nullptr;
        std::size_t start = 0;
        while (start < trace.size()) {
            const std::size_t end = trace.find('\n', start);
            const std::string line = trace.substr(start, end - start);
            if (!pattern) {
                pattern = std::regex_search(line, withFile) ? &withFile : &withoutFile;
            }
            std::smatch match;
            if (std::regex_search(line, match, *pattern)) {
                frames.push_back({match[1].str(), match[2].str(), match[3].str(), 0});
            }
            start = end + 1;
        }
        benchmark::DoNotOptimize(frames);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseTraceWithStdRegex)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

class DroppingLogger final : public IVaneExceptionLogger {
public:
    void LogException(std::string_view, std::string_view) override {}
};

// An exception repeated every frame once its two reports went out: what it
// costs is the key's hash and one count.
void BM_RepeatedExceptionAfterItsReports(benchmark::State& state) {
    VaneCrashReporter reporter;
    reporter.SetImplementation(std::make_shared<DroppingLogger>());
    const std::string trace = Trace(200);
    reporter.LogException("NullReferenceException: Object reference not set", trace);
    reporter.LogException("NullReferenceException: Object reference not set", trace);
    for (auto _ : state) {
        reporter.LogException("NullReferenceException: Object reference not set", trace);
    }
}
BENCHMARK(BM_RepeatedExceptionAfterItsReports);

} // namespace
