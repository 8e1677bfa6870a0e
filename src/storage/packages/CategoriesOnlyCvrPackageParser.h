#pragma once

#include "storage/packages/CvrCategoryHeadersProvider.h"
#include "storage/packages/CvrPackageParserBase.h"

namespace Corvane::CVR {

// Keeps only the category headers: every resource lookup fails.
class CategoriesOnlyCvrPackageParser : public CvrPackageParserBase {
public:
    std::optional<CVRResourceHeader> GetResourceHeader(std::uint32_t assetHash) const override;
    bool ContainsHash(std::uint32_t hashName) const override;
    // The count of the first category with the hash; -1 when none.
    std::int32_t CategoryCount(std::uint32_t hashName) const;

protected:
    void OnResourceHeaderExtracted(const CVRResourceHeader& header) override;
    // Steps over the resource table without reading it.
    bool HandleResources(std::uint32_t resourcesCount, ReadStream& reader, std::size_t size) override;
    bool HandleCategories(ReadStream& reader, std::int64_t streamPosition, std::uint32_t categoriesCount,
                          std::size_t categoriesHeaderSize) override;

    CvrCategoryHeaderSet _cvrCategoryHeaders;
};

} // namespace Corvane::CVR
