#pragma once

#include "storage/packages/CvrPackageParserBase.h"

namespace Corvane::CVR {

// Keeps the resource headers as a list; a lookup scans it linearly and the
// first header of a hash wins.
class SimpleCvrPackageParser : public CvrPackageParserBase {
public:
    std::optional<CVRResourceHeader> GetResourceHeader(std::uint32_t assetHash) const override;
    bool ContainsHash(std::uint32_t hashName) const override;

    const std::vector<CVRResourceHeader>& ResourceHeaders() const { return _cvrResourceHeaders; }

protected:
    void OnResourceHeaderExtracted(const CVRResourceHeader& header) override;
    bool HandleResources(std::uint32_t resourcesCount, ReadStream& reader, std::size_t size) override;

    std::vector<CVRResourceHeader> _cvrResourceHeaders;
};

} // namespace Corvane::CVR
