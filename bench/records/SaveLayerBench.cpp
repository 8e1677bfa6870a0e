// The save layer as the game uses it: the main thread's cost of one profile
// save (encode and hand over; the target is under 20 us, so a match step
// with several setters stays far under a frame), saves per second that reach
// the disk (each one flushed), loads of the profile per second, and encode
// and decode of the stages record from 1 to 1,000 stages (cost should grow
// linearly with the stage count). The store keeps a CRC-32C beside each
// saved file: its cost on a profile, and a write on the writer thread with
// the checksum (FileDiskOperations) against the bare crash-safe write.

#include "core/data/AtomicFile.h"
#include "core/data/Crc32c.h"
#include "core/json/JsonForm.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/QueuedDiskOperations.h"
#include "records/serialization/BinarySerializerFacade.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "records/serialization/StagesData.h"
#include "records/serialization/UserProfileData.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::DataSave;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* ProfileKey = "save/profile.bin";

// A fresh folder for one benchmark, removed with its files afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tallyrun-records-bench-XXXXXX").string();
        _path = ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                                     : std::filesystem::temp_directory_path();
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct ProfileStack {
    BenchFolder Folder;
    std::shared_ptr<SaveWriteQueue> Queue = std::make_shared<SaveWriteQueue>();
    std::shared_ptr<BackupDataProvider<Bytes>> Provider;

    ProfileStack() {
        auto files = std::make_shared<FileDiskOperationsBinary>(Folder.Path(), nullptr);
        auto disk = std::make_shared<QueuedDiskOperations<Bytes>>(
            std::make_shared<DiskOperationsSafeDecorator<Bytes>>(files), Queue);
        Provider =
            std::make_shared<BackupDataProvider<Bytes>>(std::make_shared<BinarySerializerTallyrun>(), disk);
    }
};

UserData::UserProfileData Profile(std::int32_t n) {
    UserData::UserProfileData profile;
    profile.Hints = n;
    profile.TotalStartedLevels = n;
    profile.IsSound = true;
    return profile;
}

void ProfileSaveOnTheMainThread(benchmark::State& state) {
    ProfileStack stack;
    std::int32_t n = 0;
    for (auto _ : state) {
        stack.Provider->SetValue(ProfileKey, Profile(++n));
    }
    // The loop's timing has ended here; the writer finishes untimed.
    stack.Provider->ForceSave();
}
BENCHMARK(ProfileSaveOnTheMainThread)->Unit(benchmark::kMicrosecond);

void ProfileSaveReachingTheDisk(benchmark::State& state) {
    ProfileStack stack;
    std::int32_t n = 0;
    for (auto _ : state) {
        stack.Provider->SetValue(ProfileKey, Profile(++n));
        stack.Provider->ForceSave();
    }
    state.counters["saves/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ProfileSaveReachingTheDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

void ProfileLoad(benchmark::State& state) {
    ProfileStack stack;
    stack.Provider->SetValue(ProfileKey, Profile(1));
    stack.Provider->SetValue(ProfileKey, Profile(2));
    for (auto _ : state) {
        benchmark::DoNotOptimize(stack.Provider->GetValue(ProfileKey, UserData::UserProfileData{}));
    }
    state.counters["loads/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ProfileLoad)->Unit(benchmark::kMicrosecond)->UseRealTime();

Bytes ProfileBytes() {
    return *BinarySerializerFacade::TrySerializeGenericStatic(Profile(7));
}

void ProfileChecksum(benchmark::State& state) {
    const Bytes bytes = ProfileBytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Corvane::DataManagement::Crc32c::Of(bytes));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ProfileChecksum);

// Arg 0: the bare crash-safe write; arg 1: the store's write, which also
// replaces the checksum list (a second flushed file) first.
void ProfileWriteOnTheWriterThread(benchmark::State& state) {
    const BenchFolder folder;
    const Bytes bytes = ProfileBytes();
    FileDiskOperationsBinary files(folder.Path(), nullptr);
    std::filesystem::create_directories(folder.Path() / "save");
    for (auto _ : state) {
        if (state.range(0) == 0) {
            Corvane::DataManagement::AtomicFile::WriteAllBytes(folder.Path() / ProfileKey, bytes);
        } else {
            files.Write(ProfileKey, bytes);
        }
    }
}
BENCHMARK(ProfileWriteOnTheWriterThread)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

Data::StagesData Stages(int count) {
    Data::StagesData stages;
    for (int i = 0; i < count; ++i) {
        stages.Stages.push_back(
            {"0a1b2c3d405", "db", static_cast<std::uint16_t>(i), "1011", "pattern", "builtin", 1.0f});
    }
    return stages;
}

void StagesEncode(benchmark::State& state) {
    const Data::StagesData stages = Stages(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = BinarySerializerFacade::TrySerializeGenericStatic(stages);
        bytes += encoded->size();
        benchmark::DoNotOptimize(encoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(StagesEncode)->Arg(1)->Arg(30)->Arg(1000);

void StagesDecode(benchmark::State& state) {
    const Bytes encoded =
        *BinarySerializerFacade::TrySerializeGenericStatic(Stages(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BinarySerializerFacade::TryDeserializeGenericStatic<Data::StagesData>(encoded));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.size()));
}
BENCHMARK(StagesDecode)->Arg(1)->Arg(30)->Arg(1000);

} // namespace
