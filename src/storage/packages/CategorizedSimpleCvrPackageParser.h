#pragma once

#include "storage/packages/CVRCategoryHeader.h"
#include "storage/packages/SimpleCvrPackageParser.h"

namespace Corvane::CVR {

// The Simple reader that also keeps the category headers as a list.
class CategorizedSimpleCvrPackageParser : public SimpleCvrPackageParser {
public:
    // The count of the first category with the hash; -1 when none.
    std::int32_t CategoryCount(std::uint32_t hashName) const;

protected:
    bool HandleCategories(ReadStream& reader, std::int64_t streamPosition, std::uint32_t categoriesCount,
                          std::size_t categoriesHeaderSize) override;

    std::vector<CVRCategoryHeader> _cvrCategoryHeaders;
};

} // namespace Corvane::CVR
