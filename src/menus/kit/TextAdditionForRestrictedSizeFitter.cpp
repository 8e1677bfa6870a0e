/*
 * Measures how many lines a text takes and sets its word wrapping to match. Awake finds the text
 * and subscribes to the localised component, whose changes then trigger Apply.
 */
#include "menus/kit/TextAdditionForRestrictedSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "engine/text/TextInfo.h"
#include "l10n/LocalizedTextComponent.h"

namespace Corvane::Tallyrun::UI {

void TextAdditionForRestrictedSizeFitter::DescribeCopy(
    Engine::CopyDescription<TextAdditionForRestrictedSizeFitter>& d) {
    d.Base<Engine::Behaviour>().Reference(&TextAdditionForRestrictedSizeFitter::_localizedTmpComponent);
}

void TextAdditionForRestrictedSizeFitter::SetLocalizedComponent(
    Localization::LocalizedTextComponent* component) {
    _localizedTmpComponent = component;
}

void TextAdditionForRestrictedSizeFitter::Awake() {
    _text = gameObject()->GetComponent<Engine::TextComponent>();
    // The component is read once here, so one set later gets no subscription.
    if (Localization::LocalizedTextComponent* localized = _localizedTmpComponent.Get()) {
        _changed = localized->Changed().Subscribe([this] { Apply(); });
    }
}

void TextAdditionForRestrictedSizeFitter::Start() {
    // With a localised component the first Apply is left to its change event.
    if (!_localizedTmpComponent.Get()) {
        Apply();
    }
}

void TextAdditionForRestrictedSizeFitter::Apply() {
    Engine::TextComponent* text = _text.Get();
    if (!text) {
        return;
    }
    // The line count must come from the current text, so the mesh is rebuilt before it is read.
    text->ForceMeshUpdate();
    text->SetEnableWordWrapping(text->textInfo().lineCount > 1);
}

} // namespace Corvane::Tallyrun::UI
