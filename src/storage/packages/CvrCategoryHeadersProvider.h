#pragma once

#include "storage/packages/CVRCategoryHeader.h"
#include "storage/packages/ReadStream.h"

#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Corvane::CVR {

using CvrCategoryHeaderSet =
    std::unordered_set<CVRCategoryHeader, CvrCategoryHeaderComparer, CvrCategoryHeaderComparer>;

// Reads a category table from the reader's current position in blocks of at
// most 4096 bytes. The caller has checked that the table fits the stream.
class CvrCategoryHeadersProvider {
public:
    CvrCategoryHeadersProvider(std::uint32_t categoriesCount, std::size_t categoriesHeaderSize)
        : _categoriesCount(categoriesCount), _categoriesHeaderSize(categoriesHeaderSize) {}

    // The headers in table order; none when the table cannot be read.
    std::optional<std::vector<CVRCategoryHeader>> ParseHeaders(ReadStream& reader) const;
    // The first header of each hash; none when the table cannot be read.
    std::optional<CvrCategoryHeaderSet> ParseHeadersAsHashSet(ReadStream& reader) const;
    // Hands each header to `callback` in table order; a read error is logged
    // and gives false.
    bool Parse(ReadStream& reader, const std::function<void(const CVRCategoryHeader&)>& callback) const;

private:
    std::uint32_t _categoriesCount;
    std::size_t _categoriesHeaderSize;
};

namespace Detail {
// The count of the first category with the hash; -1 when none.
std::int32_t CountOf(const CvrCategoryHeaderSet& set, std::uint32_t hashName);
// Reads the category table into `headers`; false when it cannot be read.
bool ReadCategorySet(ReadStream& reader, std::uint32_t count, std::size_t size,
                     CvrCategoryHeaderSet& headers);
} // namespace Detail

} // namespace Corvane::CVR
