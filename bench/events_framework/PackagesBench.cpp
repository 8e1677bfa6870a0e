// Event packages: the CRC-32 of a downloaded file of 5, 50 and 500 MB on the
// worker, against zlib's crc32 over the same file on one thread, with the
// main thread's frame time meanwhile (it must not grow with the file); and
// the registry's save (one whole crash-safe write per change) at 10, 100
// and 1,000 entries. The files live in a temporary folder removed at exit.

#include "core/data/CrcCalculator.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/utils/ApplicationUtils.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {

using namespace Corvane::Tallyrun::Events::Core;
using Clock = std::chrono::steady_clock;

constexpr std::size_t MiB = std::size_t{1} << 20;

// One temporary folder for the run, removed with everything in it at exit.
class Scratch {
public:
    Scratch() {
        _folder = std::filesystem::temp_directory_path() /
                  ("tallyrun-packages-bench-" + std::to_string(Clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(_folder);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    const std::filesystem::path& Folder() const { return _folder; }

    // A file of `megabytes` MiB of varied bytes, made once.
    const std::filesystem::path& File(std::size_t megabytes) {
        auto& path = _files[megabytes];
        if (path.empty()) {
            path = _folder / ("package_" + std::to_string(megabytes));
            std::vector<std::uint8_t> block(MiB);
            std::FILE* out = std::fopen(path.string().c_str(), "wb");
            for (std::size_t m = 0; m < megabytes && out; ++m) {
                for (std::size_t i = 0; i < block.size(); ++i) {
                    block[i] = static_cast<std::uint8_t>((i * 131 + m * 7) ^ (i >> 9));
                }
                std::fwrite(block.data(), 1, block.size(), out);
            }
            if (out) {
                std::fclose(out);
            }
        }
        return path;
    }

private:
    std::filesystem::path _folder;
    std::map<std::size_t, std::filesystem::path> _files;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// The worker computes while the main thread keeps running frames: each
// frame drains the dispatcher (where the task resumes) and yields.
void BM_PackageCrcOnWorker(benchmark::State& state) {
    const std::size_t megabytes = static_cast<std::size_t>(state.range(0));
    const auto& file = TheScratch().File(megabytes);
    double longestFrameUs = 0;
    double framesUs = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto task = Corvane::DataManagement::CrcCalculator::GetCrcAsync(file, {});
        while (!task.IsCompleted()) {
            const auto start = Clock::now();
            Corvane::Core::GamehostMainThreadDispatcher::Drain();
            std::this_thread::yield();
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            longestFrameUs = std::max(longestFrameUs, us);
            framesUs += us;
            ++frames;
        }
        Corvane::Core::GamehostMainThreadDispatcher::Drain();
        benchmark::DoNotOptimize(task.IsCompletedSuccessfully());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * megabytes * MiB));
    state.counters["frame_max_us"] = longestFrameUs;
    state.counters["frame_mean_us"] = frames ? framesUs / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_PackageCrcOnWorker)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// zlib's crc32 over the same file through the same 512 KiB buffer, on the
// calling thread: the speed the worker should match.
void BM_PackageCrcZlib(benchmark::State& state) {
    const std::size_t megabytes = static_cast<std::size_t>(state.range(0));
    const auto& file = TheScratch().File(megabytes);
    std::vector<unsigned char> buffer(Corvane::DataManagement::CrcCalculator::BufferSizeInBytes);
    for (auto _ : state) {
        std::FILE* in = std::fopen(file.string().c_str(), "rb");
        uLong crc = crc32(0L, Z_NULL, 0);
        std::size_t got = 0;
        while (in && (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
            crc = crc32(crc, buffer.data(), static_cast<uInt>(got));
        }
        if (in) {
            std::fclose(in);
        }
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * megabytes * MiB));
}
BENCHMARK(BM_PackageCrcZlib)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the registry does at every change: serialize the whole record and
// write "packages" crash-safely.
void BM_PackagesRegistrySave(benchmark::State& state) {
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory((TheScratch().Folder() / "persistent").string());
    Records::PackagesCachingControllerData data;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        data.Registry.push_back({static_cast<std::uint32_t>(1 + i % 4), static_cast<std::uint32_t>(i),
                                 static_cast<std::uint32_t>(1700000000 + i)});
    }
    for (auto _ : state) {
        const auto bytes = Records::EventsCoreSerializer().TrySerialize(data);
        const auto saved =
            PathFilesUtils::TrySaveFileDownloadable(PackagesUtils::PackagesRegistryFile, *bytes);
        if (!saved) {
            state.SkipWithError(saved.Error().message.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PackagesRegistrySave)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
