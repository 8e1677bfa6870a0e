/*
 * Times a request for many cached resources through the whole provider, from the call to the
 * delivery of all bytes. A temporary folder is filled with payloads and their meta records, then
 * the provider is pointed at it and the engine is stepped by hand until the callback has run.
 * Set-up, the wait for leftover jobs and the teardown lie outside the timed loop. The folder has
 * to outlive everything that reads it, so it is created first and removed last.
 */
#include "core/data/CrcCalculator.h"
#include "core/json/LibraryJsonProvider.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "net/CNetwork.h"
#include "net/cgas/CGASServerLink.h"
#include "net/cgas/CgasRecords.h"
#include "net/cgas/IRequestsHeadersProvider.h"
#include "net/cgas/ResourcesProvider.h"
#include "session/api/platform/NoRemoteConfig.h"
#include "storage/serialization/GeneratedContainer.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace Corvane;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Every identity field is empty or zero: the provider needs such an object, but the benchmark has
// nothing to tell a server.
struct NoHeaders final : CGAS::IRequestsHeadersProvider {
    std::string CAID() const override { return {}; }
    std::string CUID() const override { return {}; }
    std::int32_t RAM() const override { return 0; }
    std::string Platform() const override { return {}; }
    std::string AppVersion() const override { return {}; }
    std::string ScreenResolution() const override { return {}; }
    std::string Locale() const override { return {}; }
    std::string Status() const override { return {}; }
};

// N cached resources of `size` bytes, each with its CRC-32 checked on read.
struct PlantedCache {
    fs::path Path =
        fs::temp_directory_path() / ("tallyrun-cgas-provider-bench-" + std::to_string(::getpid()));
    std::vector<std::string> Ids;
    PlantedCache(int count, std::size_t size) {
        // Clears what an earlier process with the same id may have left, so only the files planted
        // below are in the folder.
        fs::remove_all(Path);
        fs::create_directories(Path / "cgas_cache");
        // Opening the stream is enough to create the empty file; the temporary closes it at the
        // end of the statement.
        std::ofstream(Path / "cgas_cache" / "migrated_to_binary.cvm");
        const Bytes bytes(size, 0x5A);
        // All payloads are identical, so one checksum and one serialized meta serve every file.
        // Payloads that differ would each need their own, or the check on read would fail.
        const CGAS::CachedResourceMetaV2 meta{
            "e", 0, "01/01/2099 00:00:00",
            DataManagement::CrcCalculator::GetCrc(std::span<const std::uint8_t>(bytes))};
        const Bytes metaBytes =
            Serialization::GeneratedContainer<CGAS::CachedResourceMetaV2>::SerializeContainer(meta);
        for (int i = 0; i < count; ++i) {
            Ids.push_back("res" + std::to_string(i));
            const fs::path path = Path / "cgas_cache" / Ids.back();
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            // The meta sits beside its payload under the same name plus a suffix: res0 and
            // res0.cvm.
            std::ofstream(fs::path(path.string() + ".cvm"), std::ios::binary)
                .write(reinterpret_cast<const char*>(metaBytes.data()),
                       static_cast<std::streamsize>(metaBytes.size()));
        }
    }
    ~PlantedCache() { fs::remove_all(Path); }
};

// A bytes request for N ids that the cache holds, through the provider, until
// it is delivered; "frames" counts the engine steps of a busy loop (far more
// than a game's frames: the reads wait for workers, not frames). The link is
// empty, so no update check leaves the machine.
void BytesFromTheCache(benchmark::State& state) {
    const int ids = static_cast<int>(state.range(0));
    const auto size = static_cast<std::size_t>(state.range(1));
    // Declared before the host, the network and the provider, so its destructor deletes the folder
    // after they are gone.
    PlantedCache cache(ids, size);
    Engine::Gamehost host;
    Platform::NoRemoteConfig config;
    auto network = std::make_shared<Net::CNetwork>(std::uint8_t{7});
    CGAS::ResourcesProvider::Environment environment;
    environment.PersistentFolder = cache.Path;
    std::int64_t frames = 0;
    {
        // No read time-out: a loaded machine's slow disk must not turn reads into failures.
        auto link = std::make_shared<CGAS::CGASServerLink>();
        link->SetTimeout(0);
        CGAS::ResourcesProvider provider(config, link, std::make_shared<Json::LibraryJsonProvider>(),
                                         std::make_shared<NoHeaders>(), network, 4, std::move(environment));
        for (auto _ : state) {
            // Empty means not delivered yet, which a plain count could not tell from a delivery of
            // zero resources. The callback writes to this local by reference, so the iteration
            // must not end before it has run.
            std::optional<std::size_t> delivered;
            provider.GetResourcesAsBytesArrays(
                cache.Ids, [&](const CGAS::BytesById& all) { delivered = all.size(); }, {}, {}, 0);
            while (!delivered) {
                host.Step(1.0f / 60);
                ++frames;
                // Gives the workers a chance to run when there are fewer cores than busy threads.
                std::this_thread::yield();
            }
            // Fewer results than ids means that some resource was not read, and the time would
            // then be for less work than reported.
            if (*delivered != cache.Ids.size()) {
                state.SkipWithError("a read failed");
            }
        }
        // Jobs may still run after the last delivery; they are waited for while the provider and
        // the folder exist, and outside the timing.
        while (provider.Cache().RunningJobs() > 0) {
            host.Step(1.0f / 60);
        }
    }
    // The provider has gone with the block above. The root objects the host still keeps are
    // destroyed by hand while the host is alive.
    for (Engine::GameObject* go : host.GetKeptRootGameObjects()) {
        Engine::Object::DestroyImmediate(go);
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // The product starts from the 64-bit iteration count, so it is not computed in int. With 50
    // ids of 1024 bytes, one iteration counts 51,200 bytes.
    state.SetBytesProcessed(state.iterations() * ids * static_cast<std::int64_t>(size));
}
// Six runs, each id count with each size. Wall time is used because the reads happen on workers,
// whose work the main thread's CPU time leaves out.
BENCHMARK(BytesFromTheCache)
    ->ArgsProduct({{10, 50, 200}, {1024, 64 * 1024}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
