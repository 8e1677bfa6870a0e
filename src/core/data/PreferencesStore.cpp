/*
 * Loads a JSON object of text values into a map once, in the constructor, then answers lookups and
 * changes from that map under one mutex. Changes only raise a dirty flag; the file is written when
 * Save, called by a user of the store or by the destructor, finds the flag set. The outcome of the
 * load is remembered, because the first write after a damaged load must move the old file aside
 * before a new one takes its place.
 */
#include "core/data/PreferencesStore.h"

#include "base/Exceptions.h"
#include "core/data/AtomicFile.h"
#include "core/data/IOException.h"
#include "core/data/RegularFile.h"
#include "core/data/TextEncoding.h"
#include "core/json/LimitedJson.h"

#include <nlohmann/json.hpp>
#include <system_error>

namespace Corvane::DataManagement {

namespace {

// Runs before the map is changed, so a refused text leaves the store as it was. The JSON library's
// dump throws on bytes that are not UTF-8, so one bad entry would make saves fail until it is
// removed.
void RequireUtf8(std::string_view text, const char* paramName) {
    if (!TextEncoding::IsValidUtf8(text)) {
        throw Base::ArgumentException("Preferences texts must be UTF-8.", paramName);
    }
}

} // namespace

PreferencesStore::PreferencesStore(std::filesystem::path filePath) : _filePath(std::move(filePath)) {
    // A FIFO, folder or giant in its place is damaged too, refused unread.
    const auto text = RegularFile::TryReadText(_filePath, RegularFile::Limits::SavedFile);
    // Only a missing file keeps the status at Missing; a refused link, a denied read or an
    // oversized file goes on as a discarded value and ends as Damaged.
    if (!text && text.Error().reason == RegularFile::ReadFailure::Missing) {
        return;
    }
    const auto json = text ? Json::ParseLimited(*text) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (json.is_object()) {
        // Checked in full before the first entry is added, so the load is all or nothing:
        // {"a":"1","b":2} adds no entry and ends as Damaged.
        bool allText = true;
        for (const auto& [key, value] : json.items()) {
            allText = allText && value.is_string();
        }
        if (allText) {
            for (const auto& [key, value] : json.items()) {
                _entries.emplace(key, value.get<std::string>());
            }
            _status = LoadStatus::Loaded;
            return;
        }
    }
    _status = LoadStatus::Damaged;
}

PreferencesStore::~PreferencesStore() {
    try {
        Save();
    } catch (const std::exception&) {
        // Nothing can report from here; the entries of this run are lost,
        // the file keeps its previous content.
    }
}

std::filesystem::path PreferencesStore::DamagedPath() const {
    std::filesystem::path path = _filePath;
    path += ".damaged";
    return path;
}

std::optional<std::string> PreferencesStore::GetString(std::string_view key) const {
    std::lock_guard lock(_mutex);
    const auto it = _entries.find(key);
    if (it == _entries.end()) {
        return std::nullopt;
    }
    return it->second;
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    RequireUtf8(key, "key");
    RequireUtf8(value, "value");
    std::lock_guard lock(_mutex);
    const auto it = _entries.find(key);
    if (it == _entries.end()) {
        _entries.emplace(std::string(key), std::string(value));
    } else if (it->second == value) {
        // Setting the value already held leaves the flag alone, so it causes no write.
        return;
    } else {
        it->second = value;
    }
    _dirty = true;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _entries.find(key) != _entries.end();
}

void PreferencesStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    const auto it = _entries.find(key);
    if (it != _entries.end()) {
        _entries.erase(it);
        _dirty = true;
    }
}

void PreferencesStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    if (!_entries.empty()) {
        _entries.clear();
        _dirty = true;
    }
}

void PreferencesStore::Save() {
    std::lock_guard lock(_mutex);
    SaveLocked();
}

// The caller holds _mutex, through the file write too, so no change can slip in between the dump
// and the clearing of the flag.
void PreferencesStore::SaveLocked() {
    if (!_dirty) {
        return;
    }
    std::error_code error;
    if (_filePath.has_parent_path()) {
        std::filesystem::create_directories(_filePath.parent_path(), error);
        if (error) {
            throw IOException("Could not create the folder of '" + _filePath.string() +
                              "': " + error.message());
        }
    }
    if (_status == LoadStatus::Damaged && !_damagedFileKept) {
        std::filesystem::rename(_filePath, DamagedPath(), error);
        // A rename error with nothing at the path is let pass, as there is no old file to keep.
        // Otherwise the throw comes before the write and the damaged content stays in place.
        if (error && std::filesystem::exists(_filePath)) {
            throw IOException("Could not keep the damaged preferences file '" + _filePath.string() +
                              "': " + error.message());
        }
        // The status stays Damaged for the life of the store, so without this flag a second save
        // would move the good file written by the first to DamagedPath().
        _damagedFileKept = true;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : _entries) {
        json[key] = value;
    }
    const std::string text = json.dump(1, '\t');
    AtomicFile::WriteAllBytes(_filePath,
                              std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // Reached only when the write did not throw; after a failure the entries still count as
    // unsaved.
    _dirty = false;
}

} // namespace Corvane::DataManagement
