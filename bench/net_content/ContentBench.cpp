#include "core/data/AtomicFile.h"
#include "core/data/FileBinaryDataProvider.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "net/content/CacheResourceProviderDecorator.h"
#include "net/cvcs/CachedContentProvider.h"
#include "net/cvcs/CvcsRecords.h"
#include "storage/serialization/GeneratedContainer.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Corvane;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A folder of its own, removed at the end.
struct Folder {
    fs::path Path = fs::temp_directory_path() / ("tallyrun-content-bench-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    ~Folder() { fs::remove_all(Path); }
};

// Never asked: every load of the benchmark is answered from the cache.
class NoServer final : public Net::IResourceProvider {
public:
    Core::Tasks::Task<std::optional<Net::LoadResult>> Load(const std::string&,
                                                           Core::Tasks::CancellationToken) override {
        return Core::Tasks::Task<std::optional<Net::LoadResult>>::FromResult(
            std::optional<Net::LoadResult>());
    }
};

// A cached 1 MiB package loaded through the cache decorator: the file read
// on a worker and the result back on the main thread.
void CachedPackageLoad(benchmark::State& state) {
    Folder folder;
    fs::create_directories(folder.Path / "game_balance");
    DataManagement::AtomicFile::WriteAllBytes(folder.Path / "game_balance" / "3.cvr", Bytes(1 << 20, 7));
    Net::Content::CacheResourceProviderDecorator cache(std::make_shared<NoServer>(), folder.Path);
    for (auto _ : state) {
        auto load = cache.Load("game_balance/3.cvr", {});
        while (!load.IsCompleted()) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
        benchmark::DoNotOptimize(load.Result());
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK(CachedPackageLoad)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One change of a CVCS list of N paths: the whole list is saved again.
void CvcsListSave(benchmark::State& state) {
    Folder folder;
    auto files = std::make_shared<DataManagement::FileBinaryDataProvider>(
        DataManagement::FileDataType::OpsContent, folder.Path.string());
    CVCS::CVCSCachedContentData saved;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        saved.CachedData.push_back("avatars/frame_" + std::to_string(i) + ".pack");
    }
    files->SaveData(
        CVCS::CachedContentProvider::ListFileName,
        Serialization::GeneratedContainer<CVCS::CVCSCachedContentData>::SerializeContainer(saved));
    CVCS::CachedContentProvider list(files);
    for (auto _ : state) {
        list.AddContent("avatars/extra.pack");
        list.RemoveContent("avatars/extra.pack");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CvcsListSave)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
