/*
 * Declares the reply record with its nested content, and the field tables and container entry the
 * serialization code uses for them.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The content-host request's reply: the base URLs downloads try, in order.
namespace Corvane::Tallyrun::Events::Core::Records {

struct CdnContent {
    Serialization::Array<std::string> Api;
};

// A default-built reply counts as failed and has no Content, so test the pointer before reading
// Api.
struct CdnResponse {
    bool Success = false;
    // Null when the service sent none; writing such a reply throws.
    std::shared_ptr<CdnContent> Content;
    Serialization::Array<std::string> Errors;
};

} // namespace Corvane::Tallyrun::Events::Core::Records

namespace Corvane::Serialization {

// The class ids 1 and 2 are also those of MasterConfig and MasterConfigEvent, so an id alone
// doesn't identify a record.
template <> struct RecordTraits<Tallyrun::Events::Core::Records::CdnResponse> {
    using Record = Tallyrun::Events::Core::Records::CdnResponse;
    static constexpr std::string_view Name = "CdnResponse";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Success), Field(2, &Record::Content), Field(3, &Record::Errors));
};

template <> struct RecordTraits<Tallyrun::Events::Core::Records::CdnContent> {
    using Record = Tallyrun::Events::Core::Records::CdnContent;
    static constexpr std::string_view Name = "CdnContent";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList(Field(1, &Record::Api));
};

// Payload type 2 is shared with GradualLaunchConfig, while MasterConfig has 1.
template <>
struct ContainerTraits<Tallyrun::Events::Core::Records::CdnResponse>
    : Container<2, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
