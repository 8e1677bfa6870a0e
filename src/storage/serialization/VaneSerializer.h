#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordResult.h"
#include "storage/serialization/SerializationDescription.h"
#include "storage/serialization/SerializationHeader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The self-describing record format at the level of single values: the
// writers and readers of primitives, strings, byte arrays, collections, the
// container header and the description block, and skipping of described
// values a reader does not know.
//
// Every operation works on a caller's buffer and a position passed by
// reference, and advances the position past what it wrote or read. Values are
// little-endian on every host. Every read and write is checked against the
// buffer: going past its end throws ArgumentOutOfRangeException (parameter
// "position") and touches nothing outside the buffer.
//
// Strings are UTF-8 byte strings: the bytes of a std::string are written as
// they are, and read back byte for byte. A stored string that is not valid
// UTF-8 is kept as it was stored rather than replaced, so a record read and
// written again never loses bytes it cannot interpret.
//
// Empty and missing are the same on the wire: an empty string, byte array or
// collection is written as the count 0 and reads back empty.
namespace Corvane::Serialization {

using ReadBuffer = std::span<const std::uint8_t>;
using WriteBuffer = std::span<std::uint8_t>;

// Bounds for walking stored data, so that a damaged or hostile container is a
// read error rather than a stack overflow, an endless loop or a huge
// allocation. The writer keeps to the same bounds and refuses a record that
// would pass them (RecordCoder), so everything it writes reads back.
//
// - Records and collections nest at most MaxDepth levels, and so do type
//   descriptors (a collection's element descriptor is one level below it).
// - A read of a container of N bytes makes or steps over at most
//   BudgetFor(N) = 8,388,608 + 128 * N values. Each stored field of a record
//   is one value, each element of an array or list one, each dictionary
//   entry two (its key and its value); nothing else counts, so a record
//   without fields costs only its place. Every value but a record takes at
//   least one byte, so only records without bytes of their own come near the
//   bound: two count bytes can ask for 65,535 fieldless records, and the fixed
//   part is what such a container may hold (128 full lists of them).
// - A walk that cannot fit in what is left of the budget, judged by the least
//   its records cost (their fields, and those of the records they hold by
//   value), fails before it starts. A small hostile container is refused at
//   once, never after millions of steps; the worst any container can cost is
//   the bound above.
//
// One ReadLimits serves one read of one description.
class ReadLimits {
public:
    static constexpr int MaxDepth = 64;
    static constexpr std::uint64_t BudgetBase = std::uint64_t{1} << 23;
    static constexpr std::uint64_t BudgetPerByte = 128;

    // The values a container of this many bytes may hold.
    static std::uint64_t BudgetFor(std::size_t containerBytes);

    explicit ReadLimits(std::size_t bufferSize);

    // Throws FormatException when the nesting gets deeper than MaxDepth.
    void Enter();
    void Leave() { --_depth; }
    // Throws FormatException when the read has used up its values.
    void Spend(std::uint64_t values);
    // Throws the same error, spending nothing, when count values of the
    // stored descriptor, or one record of the stored class, cannot fit.
    void Expect(std::uint64_t count, const SerializationDescriptionClassField& element,
                const SerializationDescription& description);
    void ExpectClass(std::uint8_t classId, const SerializationDescription& description);

    int Depth() const { return _depth; }

private:
    std::uint64_t LeastCost(const SerializationDescriptionClassField& field,
                            const SerializationDescription& description);
    std::uint64_t LeastClassCost(std::uint8_t classId, const SerializationDescription& description);
    void Require(std::uint64_t values) const;

    int _depth = 0;
    std::uint64_t _budget;
    // LeastClassCost per class id, worked out once per read.
    enum class Known : std::uint8_t { No, Working, Yes };
    std::array<Known, 256> _known{};
    std::array<std::uint64_t, 256> _leastCost; // read only where _known says Yes
};

// Enter/Leave for one scope.
class ReadDepthScope {
public:
    explicit ReadDepthScope(ReadLimits& limits) : _limits(limits) { _limits.Enter(); }
    ~ReadDepthScope() { _limits.Leave(); }
    ReadDepthScope(const ReadDepthScope&) = delete;
    ReadDepthScope& operator=(const ReadDepthScope&) = delete;

private:
    ReadLimits& _limits;
};

// What a count belongs to; it names the collection in the limit error.
enum class CollectionKind { Array, List, Dictionary, ByteArray };

namespace Detail {
template <class T> struct SequenceTraits { static constexpr bool IsSequence = false; };
template <class T> struct SequenceTraits<List<T>> {
    static constexpr bool IsSequence = true;
    static constexpr CollectionKind Kind = CollectionKind::List;
};
template <class T> struct SequenceTraits<Array<T>> {
    static constexpr bool IsSequence = true;
    static constexpr CollectionKind Kind = CollectionKind::Array;
};
template <class S>
concept WireSequence = SequenceTraits<S>::IsSequence;

template <class T>
inline constexpr bool IsPrimitiveItem =
    std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
    std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
    std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> || std::is_same_v<T, float>;
} // namespace Detail

class VaneSerializer {
public:
    VaneSerializer() = delete;

    // The largest string or byte array in bytes, and the largest collection
    // in elements.
    static constexpr std::int32_t Limit = 65535;
    static constexpr std::uint8_t FormatVersion = 1;

    static bool NeedFixEndian() { return false; }

    // --- primitives -------------------------------------------------------
    static void Serialize(WriteBuffer buffer, std::int32_t& position, bool value);
    static void Serialize(WriteBuffer buffer, std::int32_t& position, std::uint8_t value);
    static void Serialize(WriteBuffer buffer, std::int32_t& position, std::int16_t value);
    static void Serialize(WriteBuffer buffer, std::int32_t& position, std::uint16_t value);
    static void Serialize(WriteBuffer buffer, std::int32_t& position, std::int32_t value);
    static void Serialize(WriteBuffer buffer, std::int32_t& position, std::uint32_t value);
    static void Serialize(WriteBuffer buffer, std::int32_t& position, std::int64_t value);
    static void Serialize(WriteBuffer buffer, std::int32_t& position, std::uint64_t value);
    static void Serialize(WriteBuffer buffer, std::int32_t& position, float value);

    // Only the byte 1 reads as true.
    static bool DeserializeBool(ReadBuffer buffer, std::int32_t& position);
    static std::uint8_t DeserializeByte(ReadBuffer buffer, std::int32_t& position);
    static std::int16_t DeserializeShort(ReadBuffer buffer, std::int32_t& position);
    static std::uint16_t DeserializeUShort(ReadBuffer buffer, std::int32_t& position);
    static std::int32_t DeserializeInt(ReadBuffer buffer, std::int32_t& position);
    static std::uint32_t DeserializeUInt(ReadBuffer buffer, std::int32_t& position);
    static std::int64_t DeserializeLong(ReadBuffer buffer, std::int32_t& position);
    static std::uint64_t DeserializeULong(ReadBuffer buffer, std::int32_t& position);
    static float DeserializeFloat(ReadBuffer buffer, std::int32_t& position);

    // --- strings and byte arrays ------------------------------------------
    // Throws Exception "Try serialize too long string. length (bytes): {0}.
    // limit: 65535" past the limit, writing nothing.
    static void Serialize(WriteBuffer buffer, std::int32_t& position, std::string_view value);
    static void Serialize(WriteBuffer buffer, std::int32_t& position, const std::string& value) {
        Serialize(buffer, position, std::string_view(value));
    }
    // A string literal would otherwise pick the bool overload.
    static void Serialize(WriteBuffer buffer, std::int32_t& position, const char* value) {
        Serialize(buffer, position, std::string_view(value == nullptr ? "" : value));
    }
    // A byte array; throws "Try serialize too long byte[]. length: {0}.
    // limit: 65535" past the limit.
    static void Serialize(WriteBuffer buffer, std::int32_t& position, std::span<const std::uint8_t> value);
    static void Serialize(WriteBuffer buffer, std::int32_t& position, const Bytes& value) {
        Serialize(buffer, position, std::span<const std::uint8_t>(value));
    }

    static std::string DeserializeString(ReadBuffer buffer, std::int32_t& position);
    static void DeserializeString(ReadBuffer buffer, std::int32_t& position, std::string& into);
    static Bytes DeserializeByteArray(ReadBuffer buffer, std::int32_t& position);

    // Add 2 plus the byte count; the limit is not tested here.
    static void GetSize(std::int32_t& size, std::string_view value);
    static void GetSize(std::int32_t& size, const std::string& value) {
        GetSize(size, std::string_view(value));
    }
    static void GetSize(std::int32_t& size, const char* value) {
        GetSize(size, std::string_view(value == nullptr ? "" : value));
    }
    static void GetSize(std::int32_t& size, std::span<const std::uint8_t> value);
    static void GetSize(std::int32_t& size, const Bytes& value) {
        GetSize(size, std::span<const std::uint8_t>(value));
    }

    // Copies count raw bytes in one step (the body of a byte array).
    static void SerializeRaw(WriteBuffer buffer, std::int32_t& position, const std::uint8_t* bytes,
                             std::size_t count);
    static void DeserializeRaw(ReadBuffer buffer, std::int32_t& position, std::uint8_t* into,
                               std::size_t count);
    // Advances over count bytes, checking that they are there.
    static void Advance(ReadBuffer buffer, std::int32_t& position, std::size_t count);
    // Throws the out-of-range error unless count bytes follow the position.
    static void EnsureAvailable(ReadBuffer buffer, std::int32_t position, std::size_t count);

    // --- header and description -------------------------------------------
    static void SerializeHeader(WriteBuffer buffer, std::int32_t& position,
                                const SerializationHeader& header);
    static SerializationHeader DeserializeHeader(ReadBuffer buffer, std::int32_t& position);

    // Reads class records until length bytes are used up; empty for 0. A
    // class record that runs past the length, or descriptors nested deeper
    // than ReadLimits::MaxDepth, throw FormatException.
    static SerializationDescription DeserializeDescription(ReadBuffer buffer, std::int32_t& position,
                                                           std::uint16_t length);
    static SerializationDescriptionClass DeserializeDescriptionClass(ReadBuffer buffer,
                                                                     std::int32_t& position);
    static void DeserializeDescriptionClassField(SerializationDescriptionClassField& field, ReadBuffer buffer,
                                                 std::int32_t& position);

    // --- skipping ---------------------------------------------------------
    // Advances over one value of the described field's type. A class id that
    // the description lacks throws "VaneSerializer.SkipCustomTypeItem Try
    // skip unknown type with id: '{0}'". Without limits, fresh ones for the
    // buffer are used.
    static void SkipData(ReadBuffer buffer, std::int32_t& position,
                         const SerializationDescriptionClassField& field,
                         const SerializationDescription& description);
    static void SkipData(ReadBuffer buffer, std::int32_t& position,
                         const SerializationDescriptionClassField& field,
                         const SerializationDescription& description, ReadLimits& limits);
    // Skips the values of fields[startIndex..] in order.
    static void SkipData(ReadBuffer buffer, std::int32_t& position,
                         std::span<const SerializationDescriptionClassField> fields, std::size_t startIndex,
                         const SerializationDescription& description, ReadLimits& limits);
    static void SkipCollection(ReadBuffer buffer, std::int32_t& position,
                               const SerializationDescriptionClassField& field,
                               const SerializationDescription& description, ReadLimits& limits);
    static void SkipDefaultTypeItem(ReadBuffer buffer, std::int32_t& position, std::uint8_t typeCode);
    static void SkipCustomTypeItem(ReadBuffer buffer, std::int32_t& position, std::uint8_t classId,
                                   const SerializationDescription& description, ReadLimits& limits);

    // True with 1 for arrays and lists, 2 for dictionaries.
    static bool IsCollection(std::uint8_t typeCode, int& subdescriptorCount);
    static bool IsDefaultType(std::uint8_t typeCode) { return typeCode >= 200; }
    // Bytes a primitive code takes (2 and 8 for the reserved codes, 0 for
    // undefined ones); 0 for strings and collections, which have no fixed width.
    static std::size_t PrimitiveWidth(std::uint8_t typeCode);

    // --- collections ------------------------------------------------------
    // Writes the element count, or throws "Try serialize too long list.
    // length: {0}. limit: 65535" (array, dictionary alike) past the limit.
    static void SerializeCount(WriteBuffer buffer, std::int32_t& position, std::size_t count,
                               CollectionKind kind);

    // Item coders for primitives and strings, usable as element coders:
    // VaneSerializer::SerializeItem<std::uint32_t>.
    template <class T> static void SerializeItem(WriteBuffer buffer, std::int32_t& position, const T& item) {
        Serialize(buffer, position, item);
    }
    template <class T> static T DeserializeItem(ReadBuffer buffer, std::int32_t& position);

    template <Detail::WireSequence Seq, class ItemWriter>
    static void Serialize(WriteBuffer buffer, std::int32_t& position, const Seq& items,
                          ItemWriter&& writeItem) {
        SerializeCount(buffer, position, items.size(), Detail::SequenceTraits<Seq>::Kind);
        for (const auto& item : items) {
            writeItem(buffer, position, item);
        }
    }

    template <class K, class V, class KeyWriter, class ValueWriter>
    static void Serialize(WriteBuffer buffer, std::int32_t& position, const Dictionary<K, V>& items,
                          KeyWriter&& writeKey, ValueWriter&& writeValue) {
        SerializeCount(buffer, position, items.Count(), CollectionKind::Dictionary);
        for (const auto& [key, value] : items) {
            writeKey(buffer, position, key);
            writeValue(buffer, position, value);
        }
    }

    // Adds 2 plus the items: itemSize is either a fixed byte count or a
    // function (size by reference, item) that adds one item's size.
    template <Detail::WireSequence Seq, class ItemSize>
    static void GetSize(std::int32_t& size, const Seq& items, ItemSize&& itemSize) {
        size += 2;
        AddSizes(
            size, items.size(), items, itemSize, [](const auto& item) -> const auto& { return item; });
    }

    template <class K, class V, class KeySize, class ValueSize>
    static void GetSize(std::int32_t& size, const Dictionary<K, V>& items, KeySize&& keySize,
                        ValueSize&& valueSize) {
        size += 2;
        AddSizes(
            size, items.Count(), items, keySize,
            [](const auto& entry) -> const auto& { return entry.first; });
        AddSizes(
            size, items.Count(), items, valueSize,
            [](const auto& entry) -> const auto& { return entry.second; });
    }

    // An empty list for the count 0.
    template <class ItemReader>
    static auto DeserializeList(ReadBuffer buffer, std::int32_t& position, ItemReader&& readItem) {
        return DeserializeSequence<List<ReadItemType<ItemReader>>>(buffer, position, readItem);
    }
    template <class ItemReader>
    static auto DeserializeArray(ReadBuffer buffer, std::int32_t& position, ItemReader&& readItem) {
        return DeserializeSequence<Array<ReadItemType<ItemReader>>>(buffer, position, readItem);
    }

    // A repeated key throws ArgumentException.
    template <class KeyReader, class ValueReader>
    static auto DeserializeDictionary(ReadBuffer buffer, std::int32_t& position, KeyReader&& readKey,
                                      ValueReader&& readValue) {
        Dictionary<ReadItemType<KeyReader>, ReadItemType<ValueReader>> items;
        const std::uint16_t count = DeserializeUShort(buffer, position);
        items.Reserve(ReservableCount(buffer, position, count));
        for (std::uint16_t i = 0; i < count; ++i) {
            auto key = readKey(buffer, position);
            auto value = readValue(buffer, position);
            items.Add(std::move(key), std::move(value));
        }
        return items;
    }

    // The dictionary, or ParseError with the caught exception.
    template <class K, class V, class KeyReader, class ValueReader>
    static RecordResult<Dictionary<K, V>> TryDeserializeDictionary(ReadBuffer buffer, std::int32_t& position,
                                                                   KeyReader&& readKey,
                                                                   ValueReader&& readValue) {
        try {
            return DeserializeDictionary(buffer, position, readKey, readValue);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            return Base::Fail(RecordFailureReason::ParseError, MessageOf(error), error);
        }
    }

    // --- reports ----------------------------------------------------------
    // A null record met while writing, reported as a handled exception.
    static void LogNullRef(std::string_view typeName);
    // A failure caught by a safe wrapper, reported as a handled exception.
    static void LogException(const std::exception_ptr& error);

    // The message of a caught exception ("" for none, a fixed text for one
    // that is not a std::exception).
    static std::string MessageOf(const std::exception_ptr& error);

private:
    template <class Reader>
    using ReadItemType = std::decay_t<std::invoke_result_t<Reader&, ReadBuffer, std::int32_t&>>;

    // A corrupt count must not make a reader reserve more than the bytes left.
    static std::size_t ReservableCount(ReadBuffer buffer, std::int32_t position, std::uint16_t count) {
        const std::size_t left = position >= 0 && static_cast<std::size_t>(position) < buffer.size()
                                     ? buffer.size() - static_cast<std::size_t>(position)
                                     : 0;
        return std::min<std::size_t>(count, left);
    }

    template <class Seq, class ItemReader>
    static Seq DeserializeSequence(ReadBuffer buffer, std::int32_t& position, ItemReader& readItem) {
        Seq items;
        const std::uint16_t count = DeserializeUShort(buffer, position);
        items.reserve(ReservableCount(buffer, position, count));
        for (std::uint16_t i = 0; i < count; ++i) {
            items.push_back(readItem(buffer, position));
        }
        return items;
    }

    template <class Range, class ItemSize, class Project>
    static void AddSizes(std::int32_t& size, std::size_t count, const Range& items, ItemSize& itemSize,
                         Project project) {
        if constexpr (std::is_integral_v<std::decay_t<ItemSize>>) {
            size += static_cast<std::int32_t>(count) * static_cast<std::int32_t>(itemSize);
        } else {
            for (const auto& item : items) {
                itemSize(size, project(item));
            }
        }
    }
};

template <class T> T VaneSerializer::DeserializeItem(ReadBuffer buffer, std::int32_t& position) {
    if constexpr (std::is_same_v<T, bool>) {
        return DeserializeBool(buffer, position);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return DeserializeByte(buffer, position);
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return DeserializeShort(buffer, position);
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return DeserializeUShort(buffer, position);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return DeserializeInt(buffer, position);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return DeserializeUInt(buffer, position);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return DeserializeLong(buffer, position);
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return DeserializeULong(buffer, position);
    } else if constexpr (std::is_same_v<T, float>) {
        return DeserializeFloat(buffer, position);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return DeserializeString(buffer, position);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        return DeserializeByteArray(buffer, position);
    } else {
        static_assert(Detail::IsPrimitiveItem<T>,
                      "DeserializeItem reads primitives, std::string and Bytes only");
    }
}

} // namespace Corvane::Serialization
