/*
 * Both methods work on one flag and one buffer. SetEntry either forwards a write or queues it, and
 * turning the flag on drains the queue into the wrapped provider, oldest first.
 */
#include "records/save/DataProviderWithPermissionDecorator.h"

#include "core/data/RequiredArgument.h"

namespace Corvane::Tallyrun::DataSave {

DataProviderWithPermissionDecorator::DataProviderWithPermissionDecorator(
    std::shared_ptr<DataManagement::IDataProvider> implementation)
    : _implementation(DataManagement::RequiredArgument(std::move(implementation), "implementation")) {}

void DataProviderWithPermissionDecorator::SetEntry(const std::string& key,
                                                   const DataManagement::DataValue& value) {
    if (_isAllowed) {
        _implementation->SetEntry(key, value);
        return;
    }
    // The caller only lends the value by reference, so the queue needs a copy of its own until the
    // replay.
    _saveActionsBuffer.emplace_back(key, value.Copy());
}

void DataProviderWithPermissionDecorator::SetIsAllowed(bool allowed) {
    if (allowed == _isAllowed) {
        return;
    }
    _isAllowed = allowed;
    if (!allowed) {
        return;
    }
    // Written one by one and dropped as written, so a failing write keeps
    // itself and the later ones held.
    while (!_saveActionsBuffer.empty()) {
        // These names refer into the front element, so it may be erased only after SetEntry has
        // returned.
        const auto& [key, value] = _saveActionsBuffer.front();
        _implementation->SetEntry(key, *value);
        _saveActionsBuffer.erase(_saveActionsBuffer.begin());
    }
}

} // namespace Corvane::Tallyrun::DataSave
