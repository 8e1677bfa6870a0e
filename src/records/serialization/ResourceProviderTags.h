/*
 * Describes the saved tags of the content services as one dictionary from string to string, stored
 * under index 1.
 */
#pragma once

#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Utils {

// The content services' tags by resource name, saved under
// "save/resource_provider_tags.bin" and "save/resource_provider_tags_v2.bin".
struct ResourceProviderTags {
    // One tag per resource name: a newer tag takes the place of the older one. Two files are saved
    // in this one layout, so a change to it affects both.
    Serialization::Dictionary<std::string, std::string> Data;

    friend bool operator==(const ResourceProviderTags&, const ResourceProviderTags&) = default;
};

} // namespace Corvane::Tallyrun::Utils

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Utils::ResourceProviderTags> {
    using Record = Corvane::Tallyrun::Utils::ResourceProviderTags;
    static constexpr std::string_view Name = "ResourceProviderTags";
    static constexpr std::uint8_t ClassId = 17;
    static constexpr auto Fields = FieldList(Field(1, &Record::Data));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Utils::ResourceProviderTags>
    : Container<17> {};
