#pragma once

#include "storage/store/LocalStorage.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Tournaments {

// The module's folder of saved files and the one wrapper of each file. All
// holders of a file share its wrapper, so a Delete through one is seen by
// every other (two wrappers of a path would each keep their own record).
class TournamentsPaths {
public:
    static constexpr std::string_view Folder = "com.corvane.tournaments";

    struct FileNames {
        static constexpr std::string_view SavedGameResults = "saved_game_results";
        static constexpr std::string_view CachedResources = "cached_resources";
        static constexpr std::string_view UiData = "ui_data";
        static constexpr std::string_view LastRequest = "last_request";
        static constexpr std::string_view TournamentsResponse = "tournaments_response";
        static constexpr std::string_view UserToken = "user_token";
        static constexpr std::string_view TournamentInfo = "tournament_info";
        static constexpr std::string_view MigrationData = "migration_data";
        static constexpr std::string_view EventsProgress = "events_progress";
        static constexpr std::string_view PersistentData = "persistent_data";
        static constexpr std::string_view EdmData = "edm_data";
    };

    // The ops save folder joined with Folder.
    static std::string Directory();

    // The store outlives this object.
    explicit TournamentsPaths(LocalDataStorage::LocalStorage& storage) : _storage(storage) {}

    // The wrapper of W::FileName, made at the first call. A file name asked
    // for under two wrapper types throws InvalidOperationException.
    template <class W> std::shared_ptr<W> Wrapper() {
        const std::string name(W::FileName);
        if (const auto found = _wrappers.find(name); found != _wrappers.end()) {
            return Cast<W>(found->second, name);
        }
        auto wrapper = _storage.CreateDataWrapper<W>(Directory(), name);
        _wrappers.emplace(name, wrapper);
        return wrapper;
    }

    LocalDataStorage::LocalStorage& Storage() const { return _storage; }

private:
    template <class W>
    static std::shared_ptr<W> Cast(const std::shared_ptr<LocalDataStorage::UntypedDataWrapper>& wrapper,
                                   const std::string& name) {
        auto typed = std::dynamic_pointer_cast<W>(wrapper);
        if (!typed) {
            ThrowOtherType(name);
        }
        return typed;
    }
    [[noreturn]] static void ThrowOtherType(const std::string& name);

    LocalDataStorage::LocalStorage& _storage;
    std::map<std::string, std::shared_ptr<LocalDataStorage::UntypedDataWrapper>> _wrappers;
};

} // namespace Corvane::Tallyrun::Tournaments
