/*
 * Keeps each value as one text in a shared preferences store, with the JSON provider helping to
 * make and read that text. Setting and deleting go straight to the store object, and ForceSave
 * asks it to save.
 */
#include "core/data/PreferencesDataProvider.h"

#include "core/data/RequiredArgument.h"
#include "core/data/StoredText.h"

namespace Corvane::DataManagement {

PreferencesDataProvider::PreferencesDataProvider(std::shared_ptr<const Json::IJsonProvider> jsonProvider,
                                                 std::shared_ptr<PreferencesStore> preferences)
    : _jsonProvider(RequiredArgument(std::move(jsonProvider), "jsonProvider")),
      _preferences(RequiredArgument(std::move(preferences), "preferences")) {}

void PreferencesDataProvider::DeleteAll() {
    _preferences->DeleteAll();
}

void PreferencesDataProvider::ForceSave() {
    _preferences->Save();
}

void PreferencesDataProvider::SetEntry(const std::string& key, const DataValue& value) {
    _preferences->SetString(key, value.ValueText(*_jsonProvider));
}

EntryRead PreferencesDataProvider::ReadEntry(const std::string& key, DataSlot& slot) const {
    const auto text = _preferences->GetString(key);
    // An empty text counts as missing here, while HasEntry asks the store about the key alone.
    if (!text || text->empty()) {
        return EntryMissing();
    }
    // The lambda refers to the local text, so it may be called only until this method returns.
    return ReadStoredText(key, *_jsonProvider, slot, [&text] { return *text; });
}

void PreferencesDataProvider::DeleteEntry(const std::string& key) {
    _preferences->DeleteKey(key);
}

bool PreferencesDataProvider::HasEntry(const std::string& key) const {
    return _preferences->HasKey(key);
}

} // namespace Corvane::DataManagement
