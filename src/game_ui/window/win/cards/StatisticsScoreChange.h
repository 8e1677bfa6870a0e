#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/text/TextComponent.h"

#include <cstdint>

namespace Corvane::Tallyrun::GameUi {

// The gain of one best-score period on the best-scores card: shown only for
// a gain above 0.
class StatisticsScoreChange final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<StatisticsScoreChange>& d);

    Engine::Handle<Engine::TextComponent> _deltaText;

    void SetDelta(std::int32_t delta);
};

} // namespace Corvane::Tallyrun::GameUi
