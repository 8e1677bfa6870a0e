#pragma once

#include "base/Event.h"
#include "engine/ui/Selectable.h"

namespace Corvane::Engine {

class ToggleGroup;

// An on/off selectable: a click flips `isOn` (a toggle of a group that
// allows no switch-off stays on), its graphic (the check mark) shows while
// on, and `onValueChanged` is raised with the new value on every change
// made through SetIsOn or a click.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void DescribeCopy(CopyDescription<Toggle>& d);

    enum class ToggleTransition { None, Fade };

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Base::Event<bool>& onValueChanged() { return _onValueChanged; }
    // The check mark, shown while on; may be null.
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* value);
    ToggleTransition toggleTransition() const { return _toggleTransition; }
    void SetToggleTransition(ToggleTransition value) { _toggleTransition = value; }
    // The group this toggle is one of, or null.
    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic(bool instant);
    bool _isOn = false;
    ToggleTransition _toggleTransition = ToggleTransition::Fade;
    Handle<Graphic> _graphic;
    Handle<ToggleGroup> _group;
    Base::Event<bool> _onValueChanged;
};

} // namespace Corvane::Engine
