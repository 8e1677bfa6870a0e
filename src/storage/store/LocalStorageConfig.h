#pragma once

#include <cstdint>

namespace Corvane::LocalDataStorage {

// Settings of the saved-file store.
class LocalStorageConfig {
public:
    static LocalStorageConfig Create(std::int32_t backupsToKeep) {
        LocalStorageConfig config;
        config._backupsToKeep = backupsToKeep;
        return config;
    }

    // How many older copies to keep beside the newest one.
    std::int32_t BackupsToKeep() const { return _backupsToKeep; }

private:
    std::int32_t _backupsToKeep = 2;
};

} // namespace Corvane::LocalDataStorage
