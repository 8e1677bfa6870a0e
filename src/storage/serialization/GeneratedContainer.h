#pragma once

#include "storage/serialization/RecordBinding.h"
#include "storage/serialization/RecordCoder.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace Corvane::Serialization {

// Whole containers of the root record T (RecordTraits<T> and
// ContainerTraits<T>): version byte, header, description of every class T
// reaches, root marker and content, in one buffer of exactly that size.
//
//     std::vector<std::uint8_t> bytes = GeneratedContainer<GameTimeData>::SerializeContainer(data);
//     RecordResult<GameTimeData> read = GeneratedContainer<GameTimeData>::DeserializeContainerSafe(bytes);
//     if (!read) { Report(read.Error().exception); }
template <class T> class GeneratedContainer {
    static_assert(
        SerializableRecord<T>,
        "GeneratedContainer<T> needs a RecordTraits<T> specialization with Name, ClassId and Fields "
        "(see storage/serialization/RecordTraits.h)");
    static_assert(RootRecord<T>, "GeneratedContainer<T> needs ContainerTraits<T> (for example `template <> "
                                 "struct ContainerTraits<T> : Container<5> {};`)");

public:
    GeneratedContainer() = delete;

    // Built on first use; throws InvalidOperationException when T cannot be
    // written at all (a description over 65,535 bytes, a type nested deeper
    // than 64 levels, two classes under one id).
    static const ContainerInfo& Info() { return Detail::ContainerOf<T>(); }
    static RecordCoder::ContainerSource Source() { return {&Info, Detail::ProfileOf<T>()}; }

    // Throws the errors of Info(), the limit errors of strings and
    // collections, the nesting and read-budget errors (RecordCoder.h), and
    // NullReferenceException for a null record pointer in the Game and
    // ValueForm profiles.
    static std::vector<std::uint8_t> SerializeContainer(const T& record) {
        return RecordCoder::SerializeContainer(Info(), &record);
    }

    // The bytes, or SerializeError with the caught exception. Never throws.
    static RecordResult<std::vector<std::uint8_t>> SerializeContainerSafe(const T& record) {
        return RecordCoder::SerializeContainerSafe(Source(), &record);
    }

    static T DeserializeContainer(ReadBuffer buffer) {
        T record{};
        RecordCoder::DeserializeContainer(Info(), buffer, &record);
        return record;
    }

    // The record, or ParseError with the caught exception. Never throws.
    static RecordResult<T> DeserializeContainerSafe(ReadBuffer buffer) {
        T read{};
        if (auto decoded = RecordCoder::DeserializeContainerSafe(Source(), buffer, &read); !decoded) {
            return decoded.Error();
        }
        return read;
    }

    // The marker and the root record, by a description read earlier.
    static T DeserializeContent(ReadBuffer buffer, std::int32_t& position,
                                const SerializationDescription& description) {
        T record{};
        ReadLimits limits(buffer.size());
        RecordCoder::DeserializeContent(Info(), buffer, position, description, &record, limits);
        return record;
    }

    static void SerializeDescriptionContainer(WriteBuffer buffer, std::int32_t& position) {
        RecordCoder::SerializeDescriptionContainer(Info(), buffer, position);
    }
    static std::uint16_t DescriptionLength() {
        return static_cast<std::uint16_t>(Info().Description().size());
    }
};

} // namespace Corvane::Serialization
