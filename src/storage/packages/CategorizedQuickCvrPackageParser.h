#pragma once

#include "storage/packages/CvrCategoryHeadersProvider.h"
#include "storage/packages/QuickCvrPackageParser.h"

namespace Corvane::CVR {

// The Quick reader that also keeps the category headers as a hash set.
class CategorizedQuickCvrPackageParser : public QuickCvrPackageParser {
public:
    // The count of the first category with the hash; -1 when none.
    std::int32_t CategoryCount(std::uint32_t hashName) const;

protected:
    bool HandleCategories(ReadStream& reader, std::int64_t streamPosition, std::uint32_t categoriesCount,
                          std::size_t categoriesHeaderSize) override;

    CvrCategoryHeaderSet _cvrCategoryHeaders;
};

} // namespace Corvane::CVR
