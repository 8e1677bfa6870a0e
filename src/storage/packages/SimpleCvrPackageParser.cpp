#include "storage/packages/SimpleCvrPackageParser.h"

#include "storage/packages/CVRPackageParser.h"

namespace Corvane::CVR {

std::optional<CVRResourceHeader> SimpleCvrPackageParser::GetResourceHeader(std::uint32_t assetHash) const {
    const std::int32_t index =
        CVRPackageParser::FindIndexOfFirstSorted(assetHash, &_cvrResourceHeaders, nullptr);
    if (index < 0) {
        return std::nullopt;
    }
    return _cvrResourceHeaders[static_cast<std::size_t>(index)];
}

bool SimpleCvrPackageParser::ContainsHash(std::uint32_t hashName) const {
    return CVRPackageParser::FindIndexOfFirstSorted(hashName, &_cvrResourceHeaders, nullptr) >= 0;
}

void SimpleCvrPackageParser::OnResourceHeaderExtracted(const CVRResourceHeader& header) {
    _cvrResourceHeaders.push_back(header);
}

bool SimpleCvrPackageParser::HandleResources(std::uint32_t resourcesCount, ReadStream& reader,
                                             std::size_t size) {
    _cvrResourceHeaders = {};
    _cvrResourceHeaders.reserve(resourcesCount);
    return CvrPackageParserBase::HandleResources(resourcesCount, reader, size);
}

} // namespace Corvane::CVR
