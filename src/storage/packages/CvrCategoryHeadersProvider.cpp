/*
 * Walks a package's category table from where the reader stands, handing out each header or
 * gathering them in a list or a set. Both gathering methods run on Parse, so a failed walk drops
 * the partial result. The Detail helpers fill such a set and look up counts in it.
 */
#include "storage/packages/CvrCategoryHeadersProvider.h"

#include "storage/packages/CvrPackageParserBase.h"
#include "storage/packages/PackageLog.h"
#include "storage/packages/PackageReading.h"

namespace Corvane::CVR {

bool CvrCategoryHeadersProvider::Parse(ReadStream& reader,
                                       const std::function<void(const CVRCategoryHeader&)>& callback) const {
    // FromBytes gets a bare pointer, so an entry shorter than a header would be read past its end.
    if (_categoriesHeaderSize < CVRCategoryHeader::Size) {
        return false;
    }
    try {
        Detail::ReadTable(reader, _categoriesCount, _categoriesHeaderSize,
                          CvrPackageParserBase::GetMaxBatchSize(_categoriesHeaderSize),
                          [&](const std::uint8_t* entry) {
                              callback(CVRCategoryHeader::FromBytes(entry));
                              return true;
                          });
        return true;
    } catch (const std::exception& error) {
        // Also catches what the callback throws; entries before the error have already been handed
        // out.
        LogPackageException(error);
        return false;
    }
}

std::optional<std::vector<CVRCategoryHeader>>
CvrCategoryHeadersProvider::ParseHeaders(ReadStream& reader) const {
    std::vector<CVRCategoryHeader> headers;
    headers.reserve(_categoriesCount);
    if (!Parse(reader, [&](const CVRCategoryHeader& header) { headers.push_back(header); })) {
        return std::nullopt;
    }
    return headers;
}

std::optional<CvrCategoryHeaderSet>
CvrCategoryHeadersProvider::ParseHeadersAsHashSet(ReadStream& reader) const {
    CvrCategoryHeaderSet headers;
    headers.reserve(_categoriesCount);
    if (!Parse(reader, [&](const CVRCategoryHeader& header) { headers.insert(header); })) {
        return std::nullopt;
    }
    return headers;
}

std::int32_t Detail::CountOf(const CvrCategoryHeaderSet& set, std::uint32_t hashName) {
    // The probe carries a hash alone; -1 keeps an absent category apart from one that counts 0.
    const auto it = set.find(CVRCategoryHeader(hashName));
    return it == set.end() ? -1 : it->count;
}

bool Detail::ReadCategorySet(ReadStream& reader, std::uint32_t count, std::size_t size,
                             CvrCategoryHeaderSet& headers) {
    auto read = CvrCategoryHeadersProvider(count, size).ParseHeadersAsHashSet(reader);
    if (!read) {
        return false;
    }
    // Assigned only after a full read, so a failure leaves the caller's set as it was.
    headers = std::move(*read);
    return true;
}

} // namespace Corvane::CVR
