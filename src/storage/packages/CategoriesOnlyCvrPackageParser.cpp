/*
 * Supplies the table-handling steps of a package reader that keeps categories and skips resources.
 * HandleCategories fills the set that CategoryCount searches, while HandleResources merely moves
 * the stream past the resource table. Resource lookups therefore answer none or false whatever the
 * package holds.
 */
#include "storage/packages/CategoriesOnlyCvrPackageParser.h"

namespace Corvane::CVR {

std::optional<CVRResourceHeader> CategoriesOnlyCvrPackageParser::GetResourceHeader(std::uint32_t) const {
    return std::nullopt;
}

bool CategoriesOnlyCvrPackageParser::ContainsHash(std::uint32_t) const {
    return false;
}

std::int32_t CategoriesOnlyCvrPackageParser::CategoryCount(std::uint32_t hashName) const {
    return Detail::CountOf(_cvrCategoryHeaders, hashName);
}

void CategoriesOnlyCvrPackageParser::OnResourceHeaderExtracted(const CVRResourceHeader&) {}

bool CategoriesOnlyCvrPackageParser::HandleResources(std::uint32_t resourcesCount, ReadStream& reader,
                                                     std::size_t size) {
    // Both factors are widened to 64 bits before multiplying, so a large count cannot wrap. Three
    // entries of 12 bytes move the position by 36, and the place reached is the data start.
    reader.SetPosition(reader.Position() +
                       static_cast<std::int64_t>(resourcesCount) * static_cast<std::int64_t>(size));
    SetDataOffset(reader.Position());
    return true;
}

bool CategoriesOnlyCvrPackageParser::HandleCategories(ReadStream& reader, std::int64_t /*streamPosition*/,
                                                      std::uint32_t categoriesCount,
                                                      std::size_t categoriesHeaderSize) {
    return Detail::ReadCategorySet(reader, categoriesCount, categoriesHeaderSize, _cvrCategoryHeaders);
}

} // namespace Corvane::CVR
