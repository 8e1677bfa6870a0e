#pragma once

#include <cstddef>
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

    // The largest copy a read accepts: far above any saved record, so only a
    // file that is not the store's (a link to a device, a planted giant) fails.
    std::size_t MaxCopyBytes() const { return _maxCopyBytes; }
    void SetMaxCopyBytes(std::size_t bytes) { _maxCopyBytes = bytes; }

    static constexpr std::size_t DefaultMaxCopyBytes = 64 * 1024 * 1024;

private:
    std::int32_t _backupsToKeep = 2;
    std::size_t _maxCopyBytes = DefaultMaxCopyBytes;
};

} // namespace Corvane::LocalDataStorage
