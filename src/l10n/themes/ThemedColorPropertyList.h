#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "l10n/themes/ThemedComponent.h"

#include <string>
#include <vector>

namespace Corvane::Localization {

struct ThemedColorProperty {
    std::string Key;
    // A colour property of the target: "color" on every graphic; on a
    // selectable also its five tints ("normalColor", "highlightedColor",
    // "pressedColor", "selectedColor", "disabledColor").
    std::string Name;
    // Carried, not consulted: the found colour is set alpha included.
    bool UseAlpha = false;
};

// Sets named colour properties of any component from theme keys. Names the
// target's kind does not have are skipped.
class ThemedColorPropertyList final : public ThemedComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedColorPropertyList>& d);

    Engine::Component* Target() const { return _target.Get(); }
    void SetTarget(Engine::Component* target) { _target = target; }
    std::vector<ThemedColorProperty>& Properties() { return _properties; }

    // Sets the property `name` of `target`; false when its kind has none.
    static bool SetColorProperty(Engine::Component& target, std::string_view name, Engine::Color color);

protected:
    void OnApply() override;

private:
    Engine::Handle<Engine::Component> _target;
    std::vector<ThemedColorProperty> _properties;
};

} // namespace Corvane::Localization
