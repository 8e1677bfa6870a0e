/*
 * Peeks at a container's opening blocks to tell whether a class can be in it, without reading a
 * record. TryDeserialize asks first, so an absent root class gives a null pointer and no error.
 */
#include "tournaments/data/TournamentsSerializerFacade.h"

#include "storage/serialization/VaneSerializer.h"

#include <exception>

namespace Corvane::Tallyrun::Tournaments::TournamentsSerializerFacade {

bool MayHoldClass(std::span<const std::uint8_t> bytes, std::uint8_t classId) {
    using Serialization::VaneSerializer;
    try {
        // The reads share this cursor and must follow the layout's order.
        std::int32_t position = 0;
        if (VaneSerializer::DeserializeByte(bytes, position) != VaneSerializer::FormatVersion) {
            return true;
        }
        const auto header = VaneSerializer::DeserializeHeader(bytes, position);
        const auto description =
            VaneSerializer::DeserializeDescription(bytes, position, header.DescriptionLength);
        return description.GetClass(classId) != nullptr;
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsSerializerFacade
