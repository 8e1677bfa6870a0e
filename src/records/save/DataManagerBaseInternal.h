#pragma once

#include "core/data/IDataProvider.h"
#include "core/data/RequiredArgument.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::DataSave {

// Owns one saved record T (default-constructible) under the key its subclass
// names. Nothing is loaded at construction: a subclass calls LoadData once it
// has a key. Main thread only.
template <class T> class DataManagerBaseInternal {
public:
    virtual ~DataManagerBaseInternal() = default;

    // Whether the record's main file exists.
    bool Exists() const { return _dataProvider->template HasKey<T>(DataKey()); }

    // Deletes the record's file (and its backup, through a backup provider);
    // unless keepCache, Data() becomes empty.
    void DeleteData(bool keepCache) {
        const std::string key = DataKey();
        if (!key.empty()) {
            _dataProvider->template Delete<T>(key);
        }
        if (!keepCache) {
            _data.reset();
        }
        OnDataDeleted();
    }

    // Removes the files directly in the provider's folder (the records under
    // "save/" stay) and starts over with a fresh record, which is not saved.
    void ClearAllData() {
        _dataProvider->DeleteAll();
        _data.emplace();
    }

    // The current record; empty until loaded.
    const std::optional<T>& Data() const { return _data; }

protected:
    explicit DataManagerBaseInternal(std::shared_ptr<DataManagement::IDataProvider> dataProvider)
        : _dataProvider(DataManagement::RequiredArgument(std::move(dataProvider), "dataProvider")) {}

    // The record's key; empty while there is no record (changes then stay in
    // memory).
    virtual std::string DataKey() const = 0;
    // Called after LoadData made a fresh record because none was stored.
    virtual void OnDefaultDataCreated() = 0;
    virtual void OnDataDeleted() {}

    // Reads the record; a missing or unreadable file gives a fresh record,
    // which is not saved until a field changes.
    void LoadData() {
        DataManagement::TypedDataSlot<T> slot;
        if (_dataProvider->ReadEntry(DataKey(), slot) && slot.HasValue()) {
            _data = slot.Take();
            return;
        }
        _data.emplace();
        OnDefaultDataCreated();
    }

    void SaveData() {
        const std::string key = DataKey();
        if (!key.empty() && _data) {
            _dataProvider->SetValue<T>(key, *_data);
        }
    }

    // Loads first when nothing is loaded yet, so setters always have a record.
    T& MutableData() {
        if (!_data) {
            _data.emplace();
        }
        return *_data;
    }

    DataManagement::IDataProvider& Provider() const { return *_dataProvider; }

private:
    const std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    std::optional<T> _data;
};

} // namespace Corvane::Tallyrun::DataSave
