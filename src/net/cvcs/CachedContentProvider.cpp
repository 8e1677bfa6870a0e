/*
 * Holds the cached names twice, in a hash set for look-ups and in a vector for their order, and
 * both must hold the same names. The constructor fills them from the list file; AddContent and
 * RemoveContent change both and then call Save, which rewrites the whole list. A std::exception
 * thrown while the list is read or written ends as an analytics event and does not reach the
 * caller.
 */
#include "net/cvcs/CachedContentProvider.h"

#include "base/Exceptions.h"
#include "net/cvcs/CvcsAnalytics.h"
#include "net/cvcs/CvcsRecords.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>

namespace Corvane::CVCS {

using Analytics::GameHandledException;

CachedContentProvider::CachedContentProvider(
    std::shared_ptr<DataManagement::IBinaryDataProvider> binaryDataProvider)
    : _binaryDataProvider(std::move(binaryDataProvider)) {
    if (!_binaryDataProvider) {
        throw Base::ArgumentNullException("binaryDataProvider");
    }
    try {
        const auto bytes = _binaryDataProvider->GetData(ListFileName);
        if (!bytes) {
            return;
        }
        if (bytes->empty()) {
            Analytics::SendGameHandledException(Analytics::ModuleName, GameHandledException::no_data,
                                                "CachedContentProvider", "data is null or empty");
            return;
        }
        // A record that does not read is reported by the record format.
        auto record =
            Serialization::GeneratedContainer<CVCSCachedContentData>::DeserializeContainerSafe(*bytes);
        if (!record) {
            return;
        }
        for (const std::string& path : record.Value().CachedData) {
            // A path listed twice is kept once, at its first place: a, b, a loads as a, b.
            if (_cachedContent.insert(path).second) {
                _order.push_back(path);
            }
        }
    } catch (const std::exception&) {
        // The exception may come after some paths were taken in, so both containers are emptied
        // together and the cache starts with nothing rather than with part of the list.
        _cachedContent.clear();
        _order.clear();
        Analytics::SendGameHandledException(Analytics::ModuleName, GameHandledException::read_exception,
                                            "CachedContentProvider", "Issue with retrieving file");
    }
}

bool CachedContentProvider::HasContent(const std::string& contentName) const {
    return _cachedContent.contains(contentName);
}

void CachedContentProvider::AddContent(const std::string& contentName) {
    if (_cachedContent.insert(contentName).second) {
        _order.push_back(contentName);
        Save();
    }
}

void CachedContentProvider::RemoveContent(const std::string& contentName) {
    if (_cachedContent.erase(contentName) != 0) {
        // The set has just confirmed that the name is listed, so find cannot give end() here,
        // which erase must not receive.
        _order.erase(std::find(_order.begin(), _order.end(), contentName));
        Save();
    }
}

// The list is not consulted, so a name that is not cached can get a path too.
std::optional<std::string> CachedContentProvider::GetContentPath(const std::string& contentName) const {
    try {
        return _binaryDataProvider->GetSaveKey(contentName);
    } catch (const Base::ArgumentException&) {
        return std::nullopt;
    }
}

void CachedContentProvider::Save() {
    CVCSCachedContentData record;
    for (const std::string& path : _order) {
        record.CachedData.push_back(path);
    }
    try {
        const auto bytes =
            Serialization::GeneratedContainer<CVCSCachedContentData>::SerializeContainer(record);
        // A false result and an exception both lead to the one report below. The change stays in
        // memory, and the next Save that succeeds writes it, because the record holds the complete
        // list.
        if (_binaryDataProvider->SaveData(ListFileName, bytes)) {
            return;
        }
    } catch (const std::exception&) {
    }
    Analytics::SendGameHandledException(Analytics::ModuleName, GameHandledException::write_exception,
                                        "CachedContentProvider", "issue with updating file");
}

} // namespace Corvane::CVCS
