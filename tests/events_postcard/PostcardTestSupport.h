#pragma once

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/utils/ApplicationUtils.h"
#include "events/postcard/module/PostcardSavedData.h"
#include "fakes/RecordingAnalytics.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {

namespace fs = std::filesystem;

// A data folder of the test's own, in place before anything asks for a path.
struct OwnDataFolder {
    OwnDataFolder() { Corvane::Utils::ApplicationUtils::SetPersistentDirectory((Folder / "data").string()); }
    Corvane::Tests::TempDirectory Folder;
};

// The store over the test's own data folder and the app's session states,
// which the test raises by hand.
class PostcardStoreTest : public testing::Test {
protected:
    // What a later run reads: new providers over the same files.
    std::unique_ptr<PostcardSavedData> NextRun() {
        return std::make_unique<PostcardSavedData>(storage, sessions);
    }
    fs::path Module() const { return saved.ModuleDirectory(); }
    // The entries of a folder but the store's hidden side files.
    static std::vector<std::string> Entries(const fs::path& folder) {
        if (!fs::exists(folder)) {
            return {};
        }
        std::vector<std::string> names = Corvane::Tests::ListFolder(folder);
        std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
        return names;
    }
    // Every copy of the file removed, to see whether anything writes it again.
    static void RemoveCopies(const fs::path& folder, const std::string& name) {
        for (const std::string& entry : Entries(folder)) {
            if (entry.starts_with(name + "_back")) {
                fs::remove(folder / entry);
            }
        }
    }
    static bool HasCopies(const fs::path& folder, const std::string& name) {
        const auto entries = Entries(folder);
        return std::ranges::any_of(entries,
                                   [&](const std::string& e) { return e.starts_with(name + "_back"); });
    }
    // Lets the store's background writes land and their endings run.
    void Settle(PostcardEventDataProvider& provider) {
        storage.IO()->WaitQueueSync(provider.Path());
        while (Corvane::Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Corvane::Core::GamehostMainThreadDispatcher::Drain();
        }
    }
    std::vector<Fakes::RecordedEvent> PostcardReports() const {
        std::vector<Fakes::RecordedEvent> reports;
        for (auto& event : analytics->EventsNamed("game_handled_exception")) {
            if (event.Param("module") == "postcard") {
                reports.push_back(event);
            }
        }
        return reports;
    }

    OwnDataFolder _data;
    Fakes::ScopedRecordingAnalytics analytics;
    LocalDataStorage::LocalStorage storage{LocalDataStorage::LocalStorageConfig::Create(2)};
    Base::Event<Platform::VaneSessionState> sessions;
    PostcardSavedData saved{storage, sessions};
};

} // namespace Corvane::Tallyrun::Events::Postcard::Tests
