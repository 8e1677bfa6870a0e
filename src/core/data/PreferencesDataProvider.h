#pragma once

#include "core/data/IDataProvider.h"
#include "core/data/PreferencesStore.h"
#include "core/di/Bindable.h"
#include "core/json/IJsonProvider.h"

#include <memory>

namespace Corvane::DataManagement {

// Values in the application's preferences store, one text entry per key
// under the key unchanged: simple values as their invariant text ("True",
// "300", "2.5"), every other value as the JSON provider's text. An absent
// entry or an empty text gives the caller's default. A text that does not
// convert to the requested simple type raises FormatException or
// OverflowException; JSON that does not fit raises the JSON provider's error.
// Nothing is caught or logged here. For the main thread.
class PreferencesDataProvider : public virtual Core::Bindable, public IDataProvider {
public:
    // Both are shared with their creator; null ones are refused with
    // ArgumentNullException("jsonProvider") or ("preferences").
    PreferencesDataProvider(std::shared_ptr<const Json::IJsonProvider> jsonProvider,
                            std::shared_ptr<PreferencesStore> preferences);

    // Clears the whole store, entries of every other user included.
    void DeleteAll() override;
    // Writes the store to its file now.
    void ForceSave() override;

    void SetEntry(const std::string& key, const DataValue& value) override;
    DataManagement::EntryRead ReadEntry(const std::string& key, DataSlot& slot) const override;
    void DeleteEntry(const std::string& key) override;
    bool HasEntry(const std::string& key) const override;

private:
    const std::shared_ptr<const Json::IJsonProvider> _jsonProvider;
    const std::shared_ptr<PreferencesStore> _preferences;
};

// The same provider under the name the wrapper modules ask for.
class DebugPrefsDataProvider final : public PreferencesDataProvider {
public:
    using PreferencesDataProvider::PreferencesDataProvider;
};

} // namespace Corvane::DataManagement
