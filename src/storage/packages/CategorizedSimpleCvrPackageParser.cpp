/*
 * Adds category counts to the Simple reader: HandleCategories stores the parsed table as a list in
 * table order, and CategoryCount scans that list from the front.
 */
#include "storage/packages/CategorizedSimpleCvrPackageParser.h"

#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/CvrCategoryHeadersProvider.h"

namespace Corvane::CVR {

std::int32_t CategorizedSimpleCvrPackageParser::CategoryCount(std::uint32_t hashName) const {
    // The null resource list makes the search use the categories. The index is tested before use
    // because -1 means no match.
    const std::int32_t index =
        CVRPackageParser::FindIndexOfFirstSorted(hashName, nullptr, &_cvrCategoryHeaders);
    return index < 0 ? -1 : _cvrCategoryHeaders[static_cast<std::size_t>(index)].count;
}

bool CategorizedSimpleCvrPackageParser::HandleCategories(ReadStream& reader, std::int64_t /*streamPosition*/,
                                                         std::uint32_t categoriesCount,
                                                         std::size_t categoriesHeaderSize) {
    auto headers = CvrCategoryHeadersProvider(categoriesCount, categoriesHeaderSize).ParseHeaders(reader);
    if (!headers) {
        return false;
    }
    // Reached only after a successful parse, so a failed one leaves the stored list as it was.
    _cvrCategoryHeaders = std::move(*headers);
    return true;
}

} // namespace Corvane::CVR
