#pragma once

#include "tools/levelgen/GeneratorModelBase.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Tools::LevelGen {

// One cell of the tool's grid.
class GeneratorCellModel final : public GeneratorModelBase {
public:
    // No value: no digit; 0: a placeholder; 1 to 9: a digit. "Number".
    const std::optional<std::uint8_t>& Number() const { return _number; }
    void SetNumber(std::optional<std::uint8_t> number) { SetField(_number, number, "Number"); }
    // The cell belongs to the level's shape (open in the tested board). "IsActive".
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { SetField(_isActive, isActive, "IsActive"); }

private:
    std::optional<std::uint8_t> _number;
    bool _isActive = false;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
