#include "events/framework/ui/widgets/EventKitBackButton.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::Core::EventKit {

Engine::Button* BackButton(Engine::GameObject* slot, Engine::Color chip) {
    namespace P = UI::TemplateParts;
    P::Fill(slot, chip, true);
    auto* button = slot->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    Engine::GameObject* arrow = P::Node("Arrow", slot->transform(), {0.25f, 0.25f}, {0.75f, 0.75f});
    if (auto sprite = Localization::ThemeManager::GetSpriteStatic("MenuBack").value_or(nullptr)) {
        P::Drawing(arrow, Engine::Color::white(), sprite);
        return button;
    }
    // Without the theme's picture: two bars meeting at a tip on the left.
    for (float angle : {40.0f, -40.0f}) {
        Engine::RectTransform* bar =
            P::Node("Bar", arrow->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {14, 3}, {-5, 0})->rectTransform();
        bar->SetPivot({0, 0.5f});
        bar->SetLocalEulerAngles({0, 0, angle});
        P::Fill(bar->gameObject(), Engine::Color::white());
    }
    return button;
}

} // namespace Corvane::Tallyrun::Events::Core::EventKit
