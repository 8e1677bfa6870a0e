#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

#include <cstdint>
#include <string>

namespace Corvane::Engine {
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The result screen card's bar: the fill takes progress / target of the
// bar's width (a target of 0 shows an empty bar) under the text.
class CrocoQuestWinScreenWidgetProgress final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestWinScreenWidgetProgress>& d);

    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Engine::RectTransform> _barRt;
    Engine::Handle<Engine::RectTransform> _fillRt;

    void Configure(std::uint32_t progress, std::uint32_t target, const std::string& text);
    // "um_croco_widget_levels_mask" with {0} the levels won and {1} the
    // race's; the mask itself when it does not format.
    static std::string ProgressText(const std::string& mask, std::uint32_t progress, std::uint32_t target);

private:
    std::uint32_t _target = 0;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
