#pragma once

#include "core/data/IBinaryDataProvider.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Corvane::CVCS {

// The list of cached relative paths of one cache folder, saved whole
// ("cvcs_content.data" in the folder) after every change. A missing list is
// empty; an empty or unreadable one is empty and reported. Main thread only.
class CachedContentProvider {
public:
    static constexpr const char* ListFileName = "cvcs_content.data";

    explicit CachedContentProvider(std::shared_ptr<DataManagement::IBinaryDataProvider> binaryDataProvider);

    bool HasContent(const std::string& contentName) const;
    void AddContent(const std::string& contentName);
    void RemoveContent(const std::string& contentName);
    // The absolute path of the file; none for a path that leaves the folder.
    std::optional<std::string> GetContentPath(const std::string& contentName) const;
    // In the order they were listed.
    const std::vector<std::string>& CachedPaths() const { return _order; }

private:
    void Save();

    std::shared_ptr<DataManagement::IBinaryDataProvider> _binaryDataProvider;
    std::unordered_set<std::string> _cachedContent;
    std::vector<std::string> _order;
};

} // namespace Corvane::CVCS
