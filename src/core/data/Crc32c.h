#pragma once

#include <cstdint>
#include <span>

// CRC-32C (Castagnoli, reflected polynomial 0x82F63B78, register starting at
// all ones, final complement): the checksum the save store keeps beside each
// saved file. It finds every error of up to three bits in a record of a few
// kilobytes, which the record's own layout cannot.
namespace Corvane::DataManagement::Crc32c {

std::uint32_t Of(std::span<const std::uint8_t> data);

} // namespace Corvane::DataManagement::Crc32c
