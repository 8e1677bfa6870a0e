/*
 * Gives cache tests a single-threaded, repeatable setting: worker jobs land in a queue,
 * main-thread actions wait in the dispatcher, and the helpers run both on the test's own thread.
 * Store and Read settle all queued work before returning, while StartRead leaves it pending.
 * Results can be checked through callbacks, files on disk, recorded events and captured error
 * lines. The store and read helpers dereference Cache, so StartCache has to come first.
 */
#pragma once

#include "core/json/LibraryJsonProvider.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "fakes/FakeConfigController.h"
#include "fakes/RecordingAnalytics.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/CgasAnalytics.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::CGAS::Tests {

using Bytes = std::vector<std::uint8_t>;

// A cache in a temporary data folder whose worker jobs wait in a list until
// the test runs them, on a fixed clock.
class CgasCacheTest : public testing::Test {
protected:
    CgasCacheTest() {
        Core::CTime::SetUtcNow(Start);
        // The sink keeps only errors and passes nothing on to the previous sink. It captures this,
        // so the destructor must put the old sink back before ErrorLines goes away.
        _previousSink = Log::EngineConsole::SetSink([this](Log::LogType type, const std::string& text) {
            if (type == Log::LogType::Error) {
                ErrorLines.push_back(text);
            }
        });
    }
    ~CgasCacheTest() override {
        // The cache goes first so that errors it logs while being destroyed still reach
        // ErrorLines.
        Cache.reset();
        Log::EngineConsole::SetSink(_previousSink);
    }

    // A second call opens a new controller over the same folder, much like a restart; the old one
    // is destroyed only once the new one is built.
    CacheController& StartCache() {
        Cache =
            std::make_unique<CacheController>(Persistent(), Json, Reports, [this](std::function<void()> job) {
                Jobs.push_back(std::move(job));
            });
        Settle();
        return *Cache;
    }

    void EnableResourceStates() {
        Config.Values["cgas_dev_analytics_enabled"] = 1;
        Reports->Init(Config);
        Config.Load();
    }

    void RunJobs() {
        while (!Jobs.empty()) {
            auto job = std::move(Jobs.front());
            Jobs.pop_front();
            job();
        }
    }
    // Runs every job and every main-thread action they post.
    void Settle() {
        // One pass may not be enough: a main-thread action can queue another job, which can post
        // another action. Work that keeps re-queuing itself would never let this return.
        do {
            RunJobs();
            Core::GamehostMainThreadDispatcher::Drain();
        } while (!Jobs.empty() || Core::GamehostMainThreadDispatcher::PendingCount() > 0);
    }

    std::filesystem::path Persistent() const { return Data / "persistent"; }
    std::filesystem::path Folder() const { return Persistent() / "cgas_cache"; }

    bool Store(const std::string& id, const Bytes& bytes, const CachedResourceMetaV2& meta) {
        // The optional tells a callback that never came from one that reported false. The first
        // fails the test, though both make Store return false.
        std::optional<bool> result;
        Cache->CacheResource(id, bytes, meta, [&](bool written) { result = written; });
        Settle();
        EXPECT_TRUE(result.has_value());
        return result.value_or(false);
    }

    // Counting the calls exposes a callback that fires twice, or a read that reports both success
    // and failure.
    struct ReadOutcome {
        std::optional<Tests::Bytes> Data;
        int Failures = 0;
        int Successes = 0;
    };
    // The callbacks share ownership of the outcome because they may run after this returns.
    // Nothing is settled here, so a test can act while the read is pending.
    std::shared_ptr<ReadOutcome> StartRead(const std::string& id, std::int32_t timeOut = 0) {
        auto outcome = std::make_shared<ReadOutcome>();
        Cache->ProvideResourceAsBytesArray(
            id, timeOut,
            [outcome](CGAS::Tests::Bytes bytes) {
                outcome->Data = std::move(bytes);
                ++outcome->Successes;
            },
            [outcome] { ++outcome->Failures; });
        return outcome;
    }
    std::shared_ptr<ReadOutcome> Read(const std::string& id) {
        auto outcome = StartRead(id);
        Settle();
        return outcome;
    }

    std::optional<CachedResourceMetaV2> MetaOnDisk(const std::string& id) const {
        std::filesystem::path path = Folder() / id;
        // Appends to the file name: the id levels/1 gives levels/1.cvm, where /= would name a file
        // inside levels/1.
        path += ".cvm";
        if (!std::filesystem::exists(path)) {
            return std::nullopt;
        }
        auto read = Serialization::GeneratedContainer<CachedResourceMetaV2>::DeserializeContainerSafe(
            Corvane::Tests::ReadFileBytes(path));
        return read ? std::optional(*read) : std::nullopt;
    }

    // Plants a resource as an earlier run of this version left it.
    void Plant(const std::string& id, const Bytes& bytes, const CachedResourceMetaV2& meta) const {
        const std::filesystem::path path = Folder() / id;
        std::filesystem::create_directories(path.parent_path());
        Corvane::Tests::WriteFileText(Folder() / "migrated_to_binary.cvm", "");
        std::filesystem::create_directories(path.parent_path());
        Corvane::Tests::WriteFileBytes(path, bytes);
        Corvane::Tests::WriteFileBytes(
            std::filesystem::path(path.string() + ".cvm"),
            Serialization::GeneratedContainer<CachedResourceMetaV2>::SerializeContainer(meta));
    }

    std::vector<Fakes::RecordedEvent> HandledExceptions() const {
        return Recorder->EventsNamed("game_handled_exception");
    }
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const auto& event : Recorder->EventsNamed("cgas_resource_state")) {
            states.push_back(event.Param("object").value_or("") + " " + event.Param("state").value_or(""));
        }
        return states;
    }

    const Core::DateTime Start{2026, 3, 4, 12, 0, 0, Core::DateTimeKind::Utc};
    Corvane::Tests::TempDirectory Data;
    Fakes::ScopedRecordingAnalytics Recorder;
    Fakes::FakeConfigController Config;
    std::shared_ptr<Json::LibraryJsonProvider> Json = std::make_shared<Json::LibraryJsonProvider>();
    std::shared_ptr<Analytics> Reports = std::make_shared<Analytics>("9.9.9");
    // Jobs still queued when the test ends are destroyed without being run.
    std::deque<std::function<void()>> Jobs;
    std::vector<std::string> ErrorLines;
    std::unique_ptr<CacheController> Cache;

private:
    Log::Sink _previousSink;
};

} // namespace Corvane::CGAS::Tests
