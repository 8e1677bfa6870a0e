#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::DailyChallenge {

// The record format's class ids of the module's records; container members
// are payload types. CacheManagerContentToUpdate is reserved: no record uses it.
enum class ClassId : std::uint8_t {
    ModuleDataContainer = 1,
    ModuleDataClass = 2,
    MonthDataClass = 3,
    ResourcesManagerContainer = 4,
    ResourcesManagerClass = 5,
    CacheManagerContainer = 6,
    CacheManagerData = 7,
    CacheManagerFileToUpdate = 8,
    CacheManagerContentToUpdate = 9,
    ResponseContainer = 100,
    ResponseClass = 101,
    ResponseContentClass = 102,
    ResponseFileClass = 103,
};

constexpr std::uint8_t Id(ClassId id) {
    return static_cast<std::uint8_t>(id);
}

} // namespace Corvane::Tallyrun::DailyChallenge
