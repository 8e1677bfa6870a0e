#pragma once

#include <cstdint>

namespace Corvane::DataManagement {

// The storage roots of the application folders.
enum class FileDataType : std::int32_t {
    // The persistent data folder joined with "save".
    GameSave = 0,
    // The assets folder joined with "resources/game".
    GameContent = 1,
    // The persistent data folder joined with "save/ops".
    OpsSave = 2,
    // The assets folder joined with "resources/ops".
    OpsContent = 3,
};

} // namespace Corvane::DataManagement
