#pragma once

#include "core/di/TypeKey.h"

#include <optional>
#include <string>

namespace Corvane::Core::AssetPath {

// Marks a field that holds an asset reference of `TargetType` in the editor's data.
class AssetPathAttribute {
public:
    // A null type is an ArgumentException.
    explicit AssetPathAttribute(TypeKey type);
    const TypeKey& TargetType() const { return _targetType; }

private:
    TypeKey _targetType;
};

// Marks a field that holds an asset path and the asset's guid joined by ','.
class StreamingAssetPathAttribute {
public:
    static constexpr char _PathDelimiter = ',';

    // The text before the first ','; false when there is none or it comes first.
    static bool TryGetPath(const std::string& value, std::string& path);
    static std::optional<std::string> GetPath(const std::string& value);
    // The text after the first ','; false when there is none or it comes last.
    static bool TryGetGuid(const std::string& value, std::string& guid);
    static std::string ValueFromPathAndGuid(const std::string& path, const std::string& guid);
};

} // namespace Corvane::Core::AssetPath
