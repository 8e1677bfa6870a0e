#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

// A popover as high as its wrapped text: the text spans the content's width
// less the side paddings, and the content grows to the text's height plus
// the top and bottom paddings. Laid out whenever it is enabled.
class DailyChallengePopoverLayoutController final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengePopoverLayoutController>& d);

    Engine::Handle<Engine::RectTransform> Content;
    Engine::Handle<Engine::TextComponent> Text;
    float PaddingLeft = 16;
    float PaddingTop = 8;

    void UpdateLayout();
    void OnEnable() override { UpdateLayout(); }
};

} // namespace Corvane::Tallyrun::DailyChallenge
