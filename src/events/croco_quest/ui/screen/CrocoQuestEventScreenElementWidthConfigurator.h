#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Fits a row of the race screen to its parent: as wide as the parent less
// the offset on each side, up to its most. Main thread.
class CrocoQuestEventScreenElementWidthConfigurator final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestEventScreenElementWidthConfigurator>& d);

    Engine::Handle<Engine::RectTransform> _parent;
    Engine::Handle<Engine::RectTransform> _content;
    bool _needConfigure = true;
    float _maxSize = 0;
    float _minOffset = 0;

    // Off or without its rectangles: nothing changes; the height stays.
    void Configure();
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
