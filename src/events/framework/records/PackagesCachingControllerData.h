/*
 * Holds the saved list of packages and describes to the serializer how it is laid out. The outer
 * record carries two lists of the same small entry, which names a package by type, id and version.
 * The trait tables below give both records their names, class ids and numbered fields.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

// The registry of saved packages, the content of the file "packages".
namespace Corvane::Tallyrun::Events::Core::Records {

struct CachedPackageMeta {
    std::uint32_t PackageType = 0;
    std::uint32_t PackageId = 0;
    std::uint32_t PackageVersion = 0; // the package's UpdatedAtUnix when saved

    // Compares the version too, so type 1, id 7 at version 100 differs from the same package at
    // 200; finding a package whatever its version takes a comparison of type and id alone.
    friend bool operator==(const CachedPackageMeta&, const CachedPackageMeta&) = default;
};

// The record enforces no uniqueness: one type and id may stand in both lists with different
// versions.
struct PackagesCachingControllerData {
    Serialization::List<CachedPackageMeta> Registry; // saved and usable
    Serialization::List<CachedPackageMeta> ToUpdate; // downloaded, applied at the next start
};

} // namespace Corvane::Tallyrun::Events::Core::Records

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Core::Records::PackagesCachingControllerData> {
    using Record = Tallyrun::Events::Core::Records::PackagesCachingControllerData;
    static constexpr std::string_view Name = "PackagesCachingControllerData";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &Record::Registry), Field(2, &Record::ToUpdate));
};

template <> struct RecordTraits<Tallyrun::Events::Core::Records::CachedPackageMeta> {
    using Record = Tallyrun::Events::Core::Records::CachedPackageMeta;
    static constexpr std::string_view Name = "CachedPackageMeta";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList(Field(1, &Record::PackageType), Field(2, &Record::PackageId),
                                             Field(3, &Record::PackageVersion));
};

template <>
struct ContainerTraits<Tallyrun::Events::Core::Records::PackagesCachingControllerData>
    : Container<10, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
