#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/elements/SegmentedControlsSetup.h"

#include <optional>

namespace Corvane::UiElements {

// A segment of the first-generation control: two labels with the same text
// (selected and unselected look, their alphas taken from the template)
// crossfaded on selection, and an optional counter. Starts unselected.
class SegmentedControlsItem : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SegmentedControlsItem>& d);
    Engine::Handle<Engine::TextComponent> _selectedText;
    Engine::Handle<Engine::TextComponent> _deselectedText;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::GameObject> _counter;
    Engine::Handle<Engine::TextComponent> _counterText;

    void Init(SegmentedControlsItemSetup setup);
    // A running crossfade jumps to its end before the next one starts.
    void SetSelection(bool isSelected, bool animated);
    // The counter shows the count's digits (Hindu digits where the language
    // wants them) when it is not 0, and hides at 0.
    void SetCount(int count);
    bool IsSelected() const { return _selectionIsOn; }

protected:
    void OnDestroy() override;

private:
    SegmentedControlsItemSetup _settings;
    bool _selectionIsOn = false;
    float _selectionAlpha = 1;
    float _deselectionAlpha = 1;
    std::optional<Engine::Sequence> _sequence;
    Base::Subscription _click;
};

} // namespace Corvane::UiElements
