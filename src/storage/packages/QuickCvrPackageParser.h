#pragma once

#include "storage/packages/CvrPackageParserBase.h"

#include <unordered_set>

namespace Corvane::CVR {

using CvrResourceHeaderSet =
    std::unordered_set<CVRResourceHeader, CvrResourceHeaderComparer, CvrResourceHeaderComparer>;

// Keeps the resource headers as a hash set for constant-time lookups; a later
// header with a hash already present is ignored, so the first one wins.
class QuickCvrPackageParser : public CvrPackageParserBase {
public:
    std::optional<CVRResourceHeader> GetResourceHeader(std::uint32_t assetHash) const override;
    bool ContainsHash(std::uint32_t hashName) const override;

protected:
    void OnResourceHeaderExtracted(const CVRResourceHeader& header) override;
    bool HandleResources(std::uint32_t resourcesCount, ReadStream& reader, std::size_t size) override;

    CvrResourceHeaderSet _cvrResourceHeaders;
};

} // namespace Corvane::CVR
