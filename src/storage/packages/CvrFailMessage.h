#pragma once

#include "base/EnumNames.h"
#include "base/Result.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace Corvane::CVR {

enum class CvrFailReason : std::uint8_t {
    None = 0,
    InvalidResourceName = 1,
    InvalidPackageName = 2,
    PackageNotFound = 3,
    PackageBytesAreNull = 4,
    PackageStreamIsNull = 5,
    ResourceNotFound = 254,
    Exception = 255,
};

constexpr auto EnumNames(CvrFailReason) {
    using enum CvrFailReason;
    return std::to_array<Base::EnumName<CvrFailReason>>({{None, "None"},
                                                         {InvalidResourceName, "InvalidResourceName"},
                                                         {InvalidPackageName, "InvalidPackageName"},
                                                         {PackageNotFound, "PackageNotFound"},
                                                         {PackageBytesAreNull, "PackageBytesAreNull"},
                                                         {PackageStreamIsNull, "PackageStreamIsNull"},
                                                         {ResourceNotFound, "ResourceNotFound"},
                                                         {Exception, "Exception"}});
}

// Why a single-resource read failed. The exception is kept only for the
// reason Exception.
using CvrFailMessage = Base::Failure<CvrFailReason>;

// A single-resource read: the value, or why not.
template <typename T> using CvrResult = Base::Result<T, CvrFailReason>;

// None for None; the error's message for Exception; else the reason's name
// ("ResourceNotFound", ...).
std::optional<std::string> GetAsStringMessage(const CvrFailMessage& fail);

} // namespace Corvane::CVR
