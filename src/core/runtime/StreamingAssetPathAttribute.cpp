/*
 * Joins an asset path and a guid into one string and splits it again at the first ','. Both
 * readers search for that same comma, so "a/b.png,12ab" gives path "a/b.png" and guid "12ab".
 */
#include "core/runtime/StreamingAssetPathAttribute.h"

#include "base/Exceptions.h"

namespace Corvane::Core::AssetPath {

AssetPathAttribute::AssetPathAttribute(TypeKey type) : _targetType(type) {
    // A null key is refused here, so a constructed attribute has a non-null target type.
    if (type.IsNull()) {
        throw Base::ArgumentException("Value does not fall within the expected range.");
    }
}

bool StreamingAssetPathAttribute::TryGetPath(const std::string& value, std::string& path) {
    const std::size_t comma = value.find(_PathDelimiter);
    if (comma == std::string::npos || comma == 0) {
        // The output is cleared on failure, so a reused string keeps no earlier path.
        path.clear();
        return false;
    }
    path = value.substr(0, comma);
    return true;
}

std::optional<std::string> StreamingAssetPathAttribute::GetPath(const std::string& value) {
    std::string path;
    if (!TryGetPath(value, path)) {
        return std::nullopt;
    }
    return path;
}

bool StreamingAssetPathAttribute::TryGetGuid(const std::string& value, std::string& guid) {
    const std::size_t comma = value.find(_PathDelimiter);
    if (comma == std::string::npos || comma + 1 == value.size()) {
        guid.clear();
        return false;
    }
    guid = value.substr(comma + 1);
    return true;
}

std::string StreamingAssetPathAttribute::ValueFromPathAndGuid(const std::string& path,
                                                              const std::string& guid) {
    // The path must hold no ',': "a,b" joined with "g" reads back as "a" and "b,g".
    return path + _PathDelimiter + guid;
}

} // namespace Corvane::Core::AssetPath
