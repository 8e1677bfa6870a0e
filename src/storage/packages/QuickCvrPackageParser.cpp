#include "storage/packages/QuickCvrPackageParser.h"

namespace Corvane::CVR {

std::optional<CVRResourceHeader> QuickCvrPackageParser::GetResourceHeader(std::uint32_t assetHash) const {
    const auto it = _cvrResourceHeaders.find(CVRResourceHeader(assetHash));
    if (it == _cvrResourceHeaders.end()) {
        return std::nullopt;
    }
    return *it;
}

bool QuickCvrPackageParser::ContainsHash(std::uint32_t hashName) const {
    return _cvrResourceHeaders.contains(CVRResourceHeader(hashName));
}

void QuickCvrPackageParser::OnResourceHeaderExtracted(const CVRResourceHeader& header) {
    _cvrResourceHeaders.insert(header);
}

bool QuickCvrPackageParser::HandleResources(std::uint32_t resourcesCount, ReadStream& reader,
                                            std::size_t size) {
    _cvrResourceHeaders = {};
    _cvrResourceHeaders.reserve(resourcesCount);
    return CvrPackageParserBase::HandleResources(resourcesCount, reader, size);
}

} // namespace Corvane::CVR
