/*
 * Converts a variants table to its stored bytes and back, reporting bad input as a failed result
 * with a reason. Both directions walk the buffer with a position that starts at 0 and must agree
 * on unsigned 32-bit keys and values.
 */
#include "events/framework/records/VariantsTableBytes.h"

#include "storage/serialization/VaneSerializer.h"

namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils {

namespace {

using Serialization::VaneSerializer;

constexpr auto ReadUInt = &VaneSerializer::DeserializeItem<std::uint32_t>;

void WriteUInt(Serialization::WriteBuffer buffer, std::int32_t& position, std::uint32_t value) {
    VaneSerializer::Serialize(buffer, position, value);
}

} // namespace

VariantsResult<VariantsTable> TryParseVariantsTable(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return Base::Fail(VariantsFailure::NoTable, "variants table bytes are null or empty");
    }
    std::int32_t position = 0;
    auto table = VaneSerializer::TryDeserializeDictionary<std::uint32_t, std::uint32_t>(bytes, position,
                                                                                        ReadUInt, ReadUInt);
    if (!table) {
        return Base::Fail(VariantsFailure::ParseError, VaneSerializer::MessageOf(table.Error().exception));
    }
    // The parse result has another error type, so the dictionary is moved out into the result
    // returned here.
    return std::move(*table);
}

VariantsResult<std::vector<std::uint8_t>> TryPackVariantsTable(const VariantsTable& table) {
    if (table.Count() == 0) {
        return Base::Fail(VariantsFailure::EmptyTable, "variants table is empty");
    }
    std::int32_t size = 0;
    // The 4s are the bytes of a key and a value: three pairs take 2 for the count plus 3 * 8, 26
    // in all.
    VaneSerializer::GetSize(size, table, 4, 4);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::int32_t position = 0;
    VaneSerializer::Serialize(Serialization::WriteBuffer(bytes), position, table, WriteUInt, WriteUInt);
    return bytes;
}

} // namespace Corvane::Tallyrun::Events::Core::BalanceVariantsUtils
