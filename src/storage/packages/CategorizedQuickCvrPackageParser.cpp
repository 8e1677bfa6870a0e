/*
 * Adds category counts to the Quick reader: HandleCategories fills a hash set while the package is
 * being opened, and CategoryCount searches that set, so it depends on the package having been
 * opened first.
 */
#include "storage/packages/CategorizedQuickCvrPackageParser.h"

namespace Corvane::CVR {

std::int32_t CategorizedQuickCvrPackageParser::CategoryCount(std::uint32_t hashName) const {
    return Detail::CountOf(_cvrCategoryHeaders, hashName);
}

bool CategorizedQuickCvrPackageParser::HandleCategories(ReadStream& reader, std::int64_t /*streamPosition*/,
                                                        std::uint32_t categoriesCount,
                                                        std::size_t categoriesHeaderSize) {
    return Detail::ReadCategorySet(reader, categoriesCount, categoriesHeaderSize, _cvrCategoryHeaders);
}

} // namespace Corvane::CVR
