// The book story event as it runs: the writes of one won level (each setter
// writes the whole progress record at once) on a short and a long book, one
// write of that record alone for comparison, and a cold start's first
// dispatch of N configured books.
#include "PersistentFolder.h"
#include "core/utils/ApplicationUtils.h"
#include "events/book_story/event/IBookWindows.h"
#include "events/book_story/module/BookStorySavedData.h"
#include "events/book_story/module/SubControllerProcessor.h"
#include "fakes/events/FakePackagesDoor.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using namespace Corvane::Tallyrun::Events::BookStory;
using Corvane::Serialization::GeneratedContainer;
using Corvane::Tallyrun::Events::Testing::FakePackagesDoor;
using Config = Corvane::Tallyrun::Events::Core::Records::MasterConfigEvent;

// Counts the records written into one folder: the store writes a record's
// copy to a temporary file and renames it into place, so each write is one
// rename to a name without the leading dot of the checksum files. The store
// has no write hook; the kernel sees every write.
class WriteCounter {
public:
    explicit WriteCounter(const std::filesystem::path& folder)
        : _fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (_fd < 0 || ::inotify_add_watch(_fd, folder.c_str(), IN_MOVED_TO) < 0) {
            std::abort();
        }
    }
    ~WriteCounter() { ::close(_fd); }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;

    // Reads what arrived since the last call; call it before the kernel's
    // queue (16384 events by default) fills.
    std::int64_t Drain() {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(_fd, buffer, sizeof buffer);
            if (got <= 0) {
                return _writes;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_Q_OVERFLOW) != 0) {
                    std::abort();
                }
                if (event->len > 0 && event->name[0] != '.') {
                    ++_writes;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int _fd;
    std::int64_t _writes = 0;
};

class Assets final : public IBookPackageAssets {
public:
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package&, std::uint32_t,
                                                           const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::map<std::string, bool>> CheckResourcesExist(const Package&, std::uint32_t,
                                                                   const std::vector<std::string>&) override {
        return std::nullopt;
    }
};

// Chapters of ten levels: five plain ones, then five pieces, the last closing it.
SegmentBalance Book(std::int64_t levels) {
    SegmentBalance segment;
    for (std::int64_t i = 0; i < levels; ++i) {
        const std::int64_t at = i % 10;
        segment.Levels.push_back(
            std::make_shared<LevelBalance>(LevelBalance{"l" + std::to_string(i), 1, at >= 5, at == 9}));
    }
    return segment;
}

// N books with their packages on disk, run by a processor without timers.
struct Run {
    explicit Run(std::uint32_t events, std::int64_t levels) {
        for (std::uint32_t id = 1; id <= events; ++id) {
            Config config;
            config.Meta = std::make_shared<Corvane::Tallyrun::Events::Core::Records::MasterConfigEventMeta>();
            config.Meta->EventType = 103;
            config.Meta->EventId = id;
            config.Meta->DurationSec = 7 * 86'400;
            config.Packages = {{1, id * 10 + 1, 1, 1, "b", 0},
                               {2, id * 10 + 2, 1, 1, "r", 0},
                               {4, id * 10 + 4, 1, 1, "l", 0}};
            for (const auto& package : config.Packages) {
                door.Downloaded.insert(Corvane::Tallyrun::Events::Testing::Key(package));
            }
            const std::string levelsPackage = FakePackagesDoor::TypeId(config.Packages[2]);
            door.Resources[levelsPackage]["balance"] =
                GeneratedContainer<EventBalance>::SerializeContainer({});
            door.Resources[levelsPackage]["segment0"] =
                GeneratedContainer<SegmentBalance>::SerializeContainer(Book(levels));
            configs.push_back(std::move(config));
        }
    }
    SubControllerProcessor& Start() {
        processor.reset();
        saved = std::make_unique<BookStorySavedData>(storage, sessions);
        processor = std::make_unique<SubControllerProcessor>(SubControllerProcessor::Deps{
            *saved, door,
            [this](IBookEventTrackers& trackers) {
                return BookStoryEvent::Deps{*saved,  door,    assets, windows, trackers, {}, nullptr, nullptr,
                                            nullptr, nullptr, {},     {},      false,    {}, {}};
            },
            [] { return static_cast<Corvane::Tallyrun::Events::Core::EventsTimerBehaviour*>(nullptr); },
            windows});
        processor->Initialize();
        return *processor;
    }

    PersistentFolder folder{"tallyrun-book-run"};
    Corvane::LocalDataStorage::LocalStorage storage{Corvane::LocalDataStorage::LocalStorageConfig::Create(2)};
    Corvane::Base::Event<Corvane::Platform::VaneSessionState> sessions;
    FakePackagesDoor door;
    Assets assets;
    BookNoWindows windows;
    std::vector<Config> configs;
    std::unique_ptr<BookStorySavedData> saved;
    std::unique_ptr<SubControllerProcessor> processor;
};

void BM_WinLevel(benchmark::State& state) {
    Run run(1, state.range(0));
    run.Start().SetEvents(run.configs);
    BookStoryEvent& event = *run.processor->GetEvent(1);
    if (!event.Progress().LevelsStrategy()) {
        state.SkipWithError("the book's balance is not valid");
        return;
    }
    WriteCounter writes(run.saved->ModuleDirectory() / "events");
    std::int64_t won = 0;
    std::int64_t resetWrites = 0; // the untimed restarts of a completed book
    for (auto _ : state) {
        if (event.IsCompletedState() || won % 256 == 255) {
            state.PauseTiming();
            if (event.IsCompletedState()) {
                const std::int64_t before = writes.Drain();
                event.Progress().SetCurrentLevel(0, "l0", 0.0F);
                event.Progress().Data().Record().IsCompleted = false;
                resetWrites += writes.Drain() - before;
            } else {
                writes.Drain();
            }
            state.ResumeTiming();
        }
        event.Progress().LevelsStrategy()->EventLevelCompleted();
        ++won;
    }
    state.counters["levels"] = static_cast<double>(state.range(0));
    state.counters["writes_per_level"] =
        won > 0 ? static_cast<double>(writes.Drain() - resetWrites) / static_cast<double>(won) : 0.0;
    state.SetItemsProcessed(won);
}
BENCHMARK(BM_WinLevel)->Arg(10)->Arg(600)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One write of the progress record of a 600-level book, the unit of the above.
void BM_ProgressWrite(benchmark::State& state) {
    Run run(1, 600);
    run.Start().SetEvents(run.configs);
    EventProgressDataController& data = run.processor->GetEvent(1)->Progress().Data();
    for (auto _ : state) {
        data.Save();
    }
}
BENCHMARK(BM_ProgressWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The first list of a cold start: N books created, started, their balances read.
void BM_ColdStartDispatch(benchmark::State& state) {
    std::unique_ptr<Run> run;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset(); // the last run's files go untimed
        run = std::make_unique<Run>(static_cast<std::uint32_t>(state.range(0)), 30);
        SubControllerProcessor& processor = run->Start();
        state.ResumeTiming();
        processor.SetEvents(run->configs);
        benchmark::DoNotOptimize(processor.Events().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ColdStartDispatch)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();

} // namespace
