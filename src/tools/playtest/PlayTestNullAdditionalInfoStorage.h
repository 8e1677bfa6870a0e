#pragma once

#include "tools/playtest/IPlayTestAdditionalInfoStorage.h"

#include <memory>

namespace Corvane::Tallyrun::Tools::PlayTest {

// Keeps nothing.
class PlayTestNullAdditionalInfoStorage final : public IPlayTestAdditionalInfoStorage {
public:
    // The one shared instance; it has no state, so threads may share it.
    static const std::shared_ptr<PlayTestNullAdditionalInfoStorage>& Instance();

    void Init(Gameplay::IBoardInfo&) override {}
    void Store(const std::optional<Gameplay::MatchInfo>&, Gameplay::IBoardInfo&) override {}
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
