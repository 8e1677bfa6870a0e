#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::DataManagement {

// The application's key-value preferences: text entries under text keys,
// kept in memory and stored as one JSON object in one file. Save() writes the
// whole file atomically (AtomicFile), so a crash leaves the previous or the
// new set of entries; the destructor saves what is unsaved. Every operation
// may be called from any thread.
class PreferencesStore {
public:
    enum class LoadStatus {
        // The file did not exist: the store starts empty.
        Missing,
        Loaded,
        // The file could not be read as a preferences file. The store starts
        // empty, and the damaged file is kept beside it as DamagedPath()
        // when the store is first saved, never overwritten.
        Damaged,
    };

    // Reads the file when it exists. Its folder is created on the first save.
    explicit PreferencesStore(std::filesystem::path filePath);
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;
    ~PreferencesStore();

    const std::filesystem::path& FilePath() const { return _filePath; }
    std::filesystem::path DamagedPath() const;
    LoadStatus Status() const { return _status; }

    // Nullopt when no entry exists.
    std::optional<std::string> GetString(std::string_view key) const;
    // Keys and values must be UTF-8; other bytes are refused with
    // ArgumentException, since the file could not hold them.
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every entry now when anything changed since the last save.
    // Throws IOException when the file cannot be written; the entries stay
    // unsaved and a later Save tries again.
    void Save();

private:
    void SaveLocked();

    const std::filesystem::path _filePath;
    LoadStatus _status = LoadStatus::Missing;
    mutable std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _entries;
    bool _dirty = false;
    bool _damagedFileKept = false;
};

} // namespace Corvane::DataManagement
