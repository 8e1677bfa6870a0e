#include "core/data/AtomicFile.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/CgasAnalytics.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace Corvane;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A persistent folder of its own, removed at the end.
struct Folder {
    fs::path Path = fs::temp_directory_path() / ("tallyrun-cgas-bench-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(Path);
        fs::create_directories(Path / "cgas_cache");
        DataManagement::AtomicFile::WriteAllBytes(Path / "cgas_cache" / "migrated_to_binary.cvm", {});
    }
    ~Folder() { fs::remove_all(Path); }
};

std::unique_ptr<CGAS::CacheController> MakeCache(const fs::path& persistent,
                                                 CGAS::CacheController::WorkRunner runner = {}) {
    return std::make_unique<CGAS::CacheController>(persistent, std::make_shared<Json::LibraryJsonProvider>(),
                                                   std::make_shared<CGAS::Analytics>("bench"),
                                                   std::move(runner));
}

// Plain writes: the set-up need not survive a crash, and syncing 20,000 files
// would take minutes.
void WritePlain(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Plant(const fs::path& persistent, int count, std::size_t size) {
    const Bytes bytes(size, 0x5A);
    const CGAS::CachedResourceMetaV2 meta{"e", 3600, "01/01/2099 00:00:00", 0};
    const Bytes metaBytes =
        Serialization::GeneratedContainer<CGAS::CachedResourceMetaV2>::SerializeContainer(meta);
    for (int i = 0; i < count; ++i) {
        const fs::path path = persistent / "cgas_cache" / ("res" + std::to_string(i));
        WritePlain(path, bytes);
        WritePlain(fs::path(path.string() + ".cvm"), metaBytes);
    }
}

// Reads of N cached ids at once, on the runtime's workers, until the last
// is delivered; "drains" counts the main thread's dispatcher drains (a busy
// loop here, so far more than the frames a game would spend).
void ReadManyIds(benchmark::State& state) {
    const int ids = static_cast<int>(state.range(0));
    const auto size = static_cast<std::size_t>(state.range(1));
    Folder folder;
    Plant(folder.Path, ids, size);
    auto cache = MakeCache(folder.Path);
    std::vector<std::string> names;
    for (int i = 0; i < ids; ++i) {
        names.push_back("res" + std::to_string(i));
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        std::optional<std::size_t> delivered;
        cache->ProvideResourcesAsDictionary(
            names, 0, [&](std::map<std::string, Bytes> read) { delivered = read.size(); });
        while (!delivered) {
            Core::GamehostMainThreadDispatcher::Drain();
            ++frames;
            std::this_thread::yield();
        }
        if (*delivered != names.size()) {
            state.SkipWithError("a read failed");
        }
    }
    while (cache->RunningJobs() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
    Core::GamehostMainThreadDispatcher::Drain();
    state.counters["drains"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(state.iterations() * ids * static_cast<std::int64_t>(size));
}
BENCHMARK(ReadManyIds)
    ->ArgsProduct({{10, 50, 200}, {1024, 64 * 1024}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The start-up cleaning over N cached files, none expired: one meta read each.
void StartUpCleaning(benchmark::State& state) {
    Folder folder;
    Plant(folder.Path, static_cast<int>(state.range(0)), 16);
    for (auto _ : state) {
        auto cache = MakeCache(folder.Path, [](std::function<void()> job) { job(); });
        benchmark::DoNotOptimize(cache.get());
    }
    Core::GamehostMainThreadDispatcher::Drain();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(StartUpCleaning)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The main thread's frames while a 50 MiB store runs on a worker and every
// frame asks whether it is still being stored: the longest frame stays short.
void FrameDuringLargeStore(benchmark::State& state) {
    Folder folder;
    auto cache = MakeCache(folder.Path);
    const Bytes big(50u << 20, 0x33);
    double longestFrameMs = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        bool done = false;
        cache->CacheResource("big", big, {}, [&](bool) { done = true; });
        while (!done) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(cache->IsCachingResource("big"));
            Core::GamehostMainThreadDispatcher::Drain();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longestFrameMs = std::max(longestFrameMs, took.count());
            ++frames;
        }
    }
    state.counters["longest_frame_ms"] = longestFrameMs;
    state.counters["drains"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FrameDuringLargeStore)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
