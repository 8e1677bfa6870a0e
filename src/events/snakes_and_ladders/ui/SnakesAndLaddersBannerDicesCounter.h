#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/widgets/CommonTextTextFontPair.h"

#include <cstdint>

namespace Corvane::Engine {
class RectTransform;
}

// The menu banner's dice count on a chip as wide as its text.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersBannerDicesCounter final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersBannerDicesCounter>& d);

    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::RectTransform> _content;
    Core::CommonTextTextFontPair _text;
    // Added to the text's preferred width.
    float _constSize = 25;

    void Show(std::uint32_t count);
    void SetText(std::uint32_t count);
    void ConfigureLayout();
    void Hide();
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
