/*
 * Assembles a plain button on an object the caller has already made: the fill, a label child, the
 * engine button, and the VaneButton that is returned.
 */
#include "app/debug/DebugParts.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"

namespace Corvane::Tallyrun::DebugParts {

UI::VaneButton* PlainButton(Engine::GameObject* object, Engine::Color face, Engine::Color text,
                            std::string_view caption, float fontSize) {
    namespace Parts = UI::TemplateParts;
    Parts::Fill(object, face, true);
    // The label stretches with its parent but is 8 narrower, so a button 100 wide gets a label 92
    // wide.
    Engine::GameObject* label = Parts::Node("Label", object->transform(), {0, 0}, {1, 1}, {-8, 0});
    Engine::TextComponent* shown =
        Parts::Label(label, fontSize, text, Engine::TextAlignmentOptions::Center, caption);
    object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<UI::VaneButton>();
    button->Setup(shown, text, Parts::Palette::Muted);
    return button;
}

} // namespace Corvane::Tallyrun::DebugParts
