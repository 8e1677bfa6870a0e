#include "events/framework/ui/widgets/EventKitTextButton.h"

#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::Core::EventKit {

TextButtonParts TextButton(Engine::GameObject* object, Engine::Color fill, float fontSize,
                           std::string_view text) {
    namespace P = UI::TemplateParts;
    P::Fill(object, fill, true);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    Engine::TextComponent* label =
        P::Label(P::Node("Label", object->transform(), {0, 0}, {1, 1}), fontSize, Engine::Color::white(),
                 Engine::TextAlignmentOptions::Center, text);
    return {button, label};
}

} // namespace Corvane::Tallyrun::Events::Core::EventKit
