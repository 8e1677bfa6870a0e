#pragma once

#include <cstdint>

// The module's class ids and container payload types. 200 to 208 are also
// the format's primitive codes bool to string: the records declare
// ClassIdsAmongTypeCodes, so their readers match known fields by index and
// refuse an unknown field whose code is also one of the file's classes.
namespace Corvane::Tallyrun::Events::WaterSort::ClassId {

constexpr std::uint8_t LevelContainer = 100;
constexpr std::uint8_t Level = 101;
constexpr std::uint8_t Flask = 102;
constexpr std::uint8_t SequenceContainer = 103;
constexpr std::uint8_t Sequence = 104;
constexpr std::uint8_t SequenceLevel = 105;
constexpr std::uint8_t EventDataContainer = 200;
constexpr std::uint8_t EventData = 201;
constexpr std::uint8_t CurrentProgress = 202;
constexpr std::uint8_t EventPackages = 203;
constexpr std::uint8_t EventMeta = 204;
constexpr std::uint8_t FinishDataContainer = 205;
constexpr std::uint8_t FinishData = 206;
constexpr std::uint8_t CommonContainer = 207;
constexpr std::uint8_t Common = 208;

} // namespace Corvane::Tallyrun::Events::WaterSort::ClassId
