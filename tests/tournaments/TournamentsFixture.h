#pragma once

#include "core/utils/ApplicationUtils.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/RecordingAnalytics.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"
#include "tournaments/core/TournamentsInitializationData.h"
#include "tournaments/core/TournamentsPaths.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Testing {

// A fresh installation: the saved-file store below a temporary folder, the
// remote configuration and the analytics recorded.
class TournamentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Utils::ApplicationUtils::SetPersistentDirectory((_dir / "persistent").string());
        _store = MakeStore();
        _paths = std::make_unique<TournamentsPaths>(*_store);
    }

    std::unique_ptr<LocalDataStorage::LocalStorage> MakeStore() const {
        LocalDataStorage::LocalStorageEnvironment environment;
        environment.PersistentDataPath = (_dir / "persistent").string();
        return std::make_unique<LocalDataStorage::LocalStorage>(
            LocalDataStorage::LocalStorageConfig::Create(1), std::move(environment));
    }

    // The record as the next run reads it: a new store and a new wrapper.
    template <class W> auto Stored() const {
        auto store = MakeStore();
        TournamentsPaths paths(*store);
        return *paths.Wrapper<W>()->Data();
    }

    // The services this step's root never reaches stand in as distinct
    // non-null addresses; the store and the configuration are real.
    template <class T> T* Unreached() { return reinterpret_cast<T*>(&_placeholder); }

    TournamentsInitializationData Data() {
        return TournamentsInitializationData(
            Unreached<ITournamentsAppStateSender>(), Unreached<ITournamentsUiAdapter>(),
            Unreached<ITournamentsSoundsAdapter>(), &_oldEntries, _store.get(),
            Unreached<Net::IWebRequestProvider>(), false, Unreached<Platform::IVaneAbController>(),
            Unreached<Net::IResourcesProvider>(), Unreached<Awards::AwardsManager>(),
            Unreached<Platform::IVaneAppController>(), _config.get(), Unreached<Platform::VaneZendesk>(),
            nullptr, {}, false, "custom");
    }

    Tests::TempDirectory _dir;
    Fakes::ScopedRecordingAnalytics _analytics;
    std::shared_ptr<Fakes::FakeConfigController> _config = std::make_shared<Fakes::FakeConfigController>();
    std::unique_ptr<LocalDataStorage::LocalStorage> _store;
    std::unique_ptr<TournamentsPaths> _paths;
    // The old key-value entries the start-up moves into the module's files.
    Fakes::FakeFolderDataProvider _oldEntries{_dir / "old_entries"};

private:
    alignas(std::max_align_t) unsigned char _placeholder[1] = {};
};

} // namespace Corvane::Tallyrun::Tournaments::Testing
