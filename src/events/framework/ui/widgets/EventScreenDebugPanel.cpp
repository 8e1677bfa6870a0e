/*
 * Builds a column of small buttons under a root and connects them to their handlers in a separate
 * step. The constructor fills `_buttons` in the order of `_actions` and puts "X" last, and
 * Subscribe relies on that order to match a button to its handler by index. No press does anything
 * until Subscribe has run. Clear drops the listeners and handles but keeps `_actions`, so a later
 * Subscribe finds no buttons to connect.
 */
#include "events/framework/ui/widgets/EventScreenDebugPanel.h"

#include "core/log/Logging.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicFixers.h"
#include "ui/helpers/TemplateParts.h"

#include <string>

namespace Corvane::Tallyrun::Events::Core {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;

Engine::TextComponent* PanelText(GameObject* object, float minSize, Color colour,
                                 TextAlignmentOptions alignment, const std::string& text) {
    Engine::TextComponent* label = UI::TemplateParts::Label(object, 18, colour, alignment, text);
    label->SetEnableAutoSizing(true);
    label->SetFontSizeMin(minSize);
    // Without wrapping, a long text stays on one line and auto-sizing shrinks it, down to
    // `minSize`.
    label->SetEnableWordWrapping(false);
    label->SetFontStyle(Engine::FontStyles::Bold);
    label->SetRaycastTarget(false);
    return label;
}

Engine::Button* PanelButton(Engine::Transform* parent, const char* text) {
    GameObject* object = GameObject::Create(text, parent);
    object->rectTransform()->SetSizeDelta({36, 36});
    Engine::Image* fill = UI::TemplateParts::Fill(object, Color(0.345F, 0.337F, 0.839F, 1), true);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(fill);
    Engine::ColorBlock colours;
    colours.normalColor = colours.highlightedColor = colours.selectedColor = Color::white();
    colours.pressedColor = Color(1, 1, 1, 0.8F);
    colours.disabledColor = Color(0.51F, 0.51F, 0.51F, 0.9F);
    colours.colorMultiplier = 1;
    colours.fadeDuration = 0.1F;
    button->SetColors(colours);
    GameObject* label = GameObject::Create("Label", object->transform());
    label->rectTransform()->Stretch();
    // On a stretched rect the size delta is relative to the parent: 36 - 6 leaves a label 30 wide
    // and 30 high.
    label->rectTransform()->SetSizeDelta({-6, -6});
    PanelText(label, 9, Color::white(), TextAlignmentOptions::Center, text);
    return button;
}

} // namespace

EventScreenDebugPanel::EventScreenDebugPanel(Engine::RectTransform* root, std::uint32_t eventId,
                                             std::vector<Action> actions, std::string_view module,
                                             bool replaceChildren)
    : _actions(std::move(actions)) {
    if (!root) {
        Log::Write(Log::LogType::Error, std::string(module) + ".ScreenDebug. root rt is null.");
        // `_buttons` stays empty here, so Subscribe later loops over nothing.
        return;
    }
    GameObject* object = root->gameObject();
    if (replaceChildren) {
        // Runs backwards because DestroyImmediate takes the child out at once and shifts the ones
        // after it; the indexes still to visit stay valid.
        for (int child = root->childCount() - 1; child >= 0; --child) {
            Engine::Object::DestroyImmediate(root->GetChild(child)->gameObject());
        }
        if (auto* mirror = object->GetComponent<Localization::TransformArabicFixer>()) {
            Engine::Object::DestroyImmediate(mirror);
        }
    }
    // Adds the fixer just when the root has none, so one kept with `replaceChildren` false is not
    // doubled.
    if (!object->GetComponent<Localization::TransformArabicFixer>()) {
        object->AddComponent<Localization::TransformArabicFixer>();
    }
    auto* layout = object->AddComponent<Engine::VerticalLayoutGroup>();
    // Off while the children are added, so the column is laid out once they are in place.
    layout->SetEnabled(false);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout->SetSpacing(8);
    // The layout places the children but leaves their sizes alone, which keeps the 36 by 36
    // buttons and the 60 by 25 id.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    _group = object->AddComponent<Engine::CanvasGroup>();
    GameObject* id = GameObject::Create("eventID", root);
    id->rectTransform()->SetSizeDelta({60, 25});
    PanelText(id, 10, Color(0, 0, 0, 1), TextAlignmentOptions::Right, std::to_string(eventId));
    for (const Action& action : _actions) {
        _buttons.emplace_back(PanelButton(root, action.Label.c_str()));
    }
    _buttons.emplace_back(PanelButton(root, "X"));
    layout->SetEnabled(true);
}

void EventScreenDebugPanel::Subscribe() {
    // Dropping the old listeners first keeps a repeated Subscribe from running an action twice per
    // press.
    _presses.clear();
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        Engine::Button* button = _buttons[index].Get();
        if (!button) {
            continue;
        }
        if (index < _actions.size()) {
            if (_actions[index].Press) {
                _presses.push_back(button->onClick().Subscribe(_actions[index].Press));
            }
            // Also reached by an action with an empty Press, which would otherwise get the handler
            // of "X".
            continue;
        }
        // Captures a copy of the handle, not `this`, and checks it at each press. An alpha of
        // exactly 1 becomes 0.3; any other value goes back to 1.
        _presses.push_back(button->onClick().Subscribe([group = _group] {
            if (Engine::CanvasGroup* shown = group.Get()) {
                shown->SetAlpha(shown->alpha() == 1 ? 0.3F : 1);
            }
        }));
    }
}

void EventScreenDebugPanel::Clear() {
    _presses.clear();
    _buttons.clear();
    _group = {};
}

} // namespace Corvane::Tallyrun::Events::Core
