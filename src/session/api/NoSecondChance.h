#pragma once

#include "session/api/ISecondChanceController.h"

namespace Corvane::Tallyrun::GameUi {

// No second chance: the offer never shows, so every game ends at once.
class NoSecondChance final : public ISecondChanceController {
public:
    bool TryToShowSecondChance(bool) override { return false; }
    void Dispose() override {}
};

} // namespace Corvane::Tallyrun::GameUi
