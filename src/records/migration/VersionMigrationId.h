#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Data {

// The layout versions of the saves, in steps of ten. Two names share 70, and
// Latest is GP_1_31.
enum class VersionMigrationId : std::int32_t {
    Unversioned = 0,
    V1_3_0 = 10,
    V1_12_0 = 20,
    GP_1_17 = 30,
    iOS_1_11 = 40,
    GP_1_18 = 50,
    GP_1_21 = 60,
    iOS_1_14_1 = 70,
    GP_1_23 = 70,
    GP_1_25 = 80,
    iOS_1_16_0 = 90,
    GP_1_31 = 110,
    Latest = 110,
};

} // namespace Corvane::Tallyrun::Data
