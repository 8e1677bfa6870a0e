#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "platform/ab/VaneAbController.h"
#include "platform/native/INativeRuntime.h"
#include "platform/native/desktop/DesktopNativeHost.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Corvane;
using namespace Corvane::Platform;

// A native folder whose ab_tests.json holds `keys` tests.
std::filesystem::path FolderWithTests(int keys) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tallyrun-ab-bench-" + std::to_string(::getpid()) + "-" + std::to_string(keys));
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "ab_tests.json");
    out << '{';
    for (int i = 0; i < keys; ++i) {
        out << (i > 0 ? "," : "") << "\"ab_test_" << i << "\":\"group_" << i % 7 << '"';
    }
    out << '}';
    return folder;
}

// The A/B part of a start: the device reads the file and sends it, the
// controller reads the assignment and applies it on the main thread. It was
// quadratic in the number of tests (100,000 took 8.7 s).
void BM_AbTestsAtStart(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const auto folder = FolderWithTests(keys);
    for (auto _ : state) {
        const Core::InstalledRuntime runtime;
        DesktopNativeHost::Options options;
        options.Folder = folder;
        auto host = std::make_shared<DesktopNativeHost>(options);
        NativeRuntime::Set(host);
        auto ab = VaneAbController::Create();
        ab->Initialize();
        host->Flush();
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
        if (!ab->IsInitialized() || ab->TestsAndGroups().size() != static_cast<std::size_t>(keys)) {
            state.SkipWithError("the tests were not applied");
        }
        NativeRuntime::Set(nullptr);
    }
    state.SetComplexityN(keys);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AbTestsAtStart)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
