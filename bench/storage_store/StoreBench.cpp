// Writes and reads of one record through the saved-file store, with the
// crash-safe writer's flushes, at record sizes from 1 KB up. Rates are per
// wall-clock second: the flushes wait for the disk, not the processor.
#include "TempFolder.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "storage/store/LazyDataWrapper.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace Corvane::LocalDataStorage;

// Plain bytes, so that converting the record to and from its stored form costs no more than a
// copy.
struct Blob {
    std::vector<std::uint8_t> Bytes;
};

// Fills in the wrapper's hooks with the least work possible, leaving the store itself as the main
// part of what is timed.
class BlobWrapper : public LazyDataWrapper<Blob> {
protected:
    std::shared_ptr<Blob> Create() override { return std::make_shared<Blob>(); }
    // The inner braces build the vector from the iterator pair, the outer ones the Blob. Input of
    // any length is accepted, and an empty span gives an empty Blob rather than null.
    std::shared_ptr<Blob> TryDeserialize(std::span<const std::uint8_t> bytes) override {
        return std::make_shared<Blob>(Blob{{bytes.begin(), bytes.end()}});
    }
    std::vector<std::uint8_t> Serialize(const Blob& data) override { return data.Bytes; }
    void ValidateDataAfterRead(std::shared_ptr<Blob>&) override {}
};

// Repeats until nothing is pending, because work run by one pass may queue more. It returns at
// once when the queue is empty.
void Drain() {
    while (Corvane::Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Corvane::Core::GamehostMainThreadDispatcher::Drain();
    }
}

// Fills a repeatable pattern: bytes 0, 1 and 2 are 7, 138 and 13, the last being 269 reduced
// modulo 256. As 131 is odd, 256 consecutive bytes take 256 different values before the pattern
// repeats.
std::vector<std::uint8_t> Payload(std::int64_t size) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    }
    return bytes;
}

void BM_StoreWrite(benchmark::State& state) {
    // Declared first and so destroyed last, after the store and wrapper that work inside the
    // folder.
    const TempFolder folder{"tallyrun-store-bench"};
    LocalStorageEnvironment environment;
    environment.PersistentDataPath = folder.Path().string();
    LocalStorage store(LocalStorageConfig::Create(1), environment);
    const auto wrapper = store.CreateDataWrapper<BlobWrapper>(folder.Path().string(), "record");
    wrapper->Data()->Bytes = Payload(state.range(0));
    for (auto _ : state) {
        if (!wrapper->Write().IsSuccess()) {
            // SkipWithError marks the run as failed but does not leave the loop, so the break has
            // to follow.
            state.SkipWithError("write failed");
            break;
        }
    }
    // Runs what the writes left on the dispatcher while the store and wrapper still exist, and
    // outside the timed loop.
    Drain();
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StoreWrite)
    ->Arg(1 << 10)
    ->Arg(16 << 10)
    ->Arg(256 << 10)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Queued writes of one path, awaited in batches of 32.
void BM_StoreWriteAsync(benchmark::State& state) {
    const TempFolder folder{"tallyrun-store-bench"};
    LocalStorageEnvironment environment;
    environment.PersistentDataPath = folder.Path().string();
    LocalStorage store(LocalStorageConfig::Create(1), environment);
    const std::string path = (folder.Path() / "record").string();
    const std::vector<std::uint8_t> payload = Payload(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < 32; ++i) {
            store.IO()->WriteAsync(path, payload);
        }
        // Waiting and draining belong to the pass, so the time covers finished writes and not just
        // queueing, and the next batch starts with an empty dispatcher.
        store.IO()->WaitQueueSync(path);
        Drain();
    }
    // One iteration is a batch: 10 iterations are 320 writes, or 327,680 bytes at the 1 KB size.
    state.SetItemsProcessed(state.iterations() * 32);
    state.SetBytesProcessed(state.iterations() * 32 * state.range(0));
}
BENCHMARK(BM_StoreWriteAsync)
    ->Arg(1 << 10)
    ->Arg(16 << 10)
    ->Arg(256 << 10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_StoreRead(benchmark::State& state) {
    const TempFolder folder{"tallyrun-store-bench"};
    LocalStorageEnvironment environment;
    environment.PersistentDataPath = folder.Path().string();
    LocalStorage store(LocalStorageConfig::Create(1), environment);
    const auto writer = store.CreateDataWrapper<BlobWrapper>(folder.Path().string(), "record");
    writer->Data()->Bytes = Payload(state.range(0));
    // Both writes happen before timing, so the reads start from a record that has already been
    // replaced once.
    writer->Write();
    writer->Write();
    for (auto _ : state) {
        // A fresh wrapper reads the newest copy each time.
        const auto reader = store.CreateDataWrapper<BlobWrapper>(folder.Path().string(), "record");
        // Creating and destroying the reader falls within the pass too, so the figure covers more
        // than the file access.
        benchmark::DoNotOptimize(reader->Data()->Bytes.data());
    }
    Drain();
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StoreRead)
    ->Arg(1 << 10)
    ->Arg(16 << 10)
    ->Arg(256 << 10)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
