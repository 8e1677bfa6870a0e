#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "ui/elements/SegmentedControlsSetupV2.h"
#include "ui/elements/SegmentedControlsV2Item.h"
#include "ui/elements/SegmentedControlsV2Parts.h"

#include <memory>
#include <optional>

namespace Corvane::UiElements {

// A row of equal segments with one selected, a marker that slides under it,
// separators between unselected neighbours and an optional badge per
// segment. Built (and rebuilt, reusing its items) by Init; the owner answers
// a reported click with SelectControl.
class SegmentedControlsV2 : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SegmentedControlsV2>& d);

    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Engine::Image> _separatorTemplate;
    Engine::Handle<Engine::RectTransform> _separatorParent;
    Engine::Handle<SegmentedControlsV2Item> _itemTemplate;
    Engine::Handle<Engine::RectTransform> _itemParent;
    Engine::Handle<Engine::RectTransform> _selection;
    float _changeSelectionDurationIn = 0.1f;
    float _changeSelectionDuration = 0.3f;
    SegmentedControlsColorSetup _colorSetup;

    void Init(SegmentedControlsSetupV2 settings);
    // Compares with the segment the control shows (from the last Init or
    // SelectControl); `index` must be a valid segment.
    void SelectControl(int index, bool animated);
    void Subscribe() { _settings.Subscribed = true; }
    void Unsubscribe() { _settings.Subscribed = false; }
    void SetPanelState(bool isOn);
    // An index outside the segments is ignored; `animated` has no effect.
    void SetControlBadge(int index, const std::string& value, bool animated);
    void OnRotate();

    const SegmentedControlsV2Separators* Separators() const { return _separators ? &*_separators : nullptr; }
    const SegmentedControlsV2Items* Items() const { return _items ? &*_items : nullptr; }
    const SegmentedControlsSetupV2& Settings() const { return _settings; }

protected:
    void OnDestroy() override;

private:
    void OnItemClick(int index);

    std::optional<SegmentedControlsV2Separators> _separators;
    std::optional<SegmentedControlsV2Items> _items;
    std::optional<SegmentedControlsV2Selection> _selectionController;
    SegmentedControlsSetupV2 _settings;
    int _selectedIndex = -1;
    bool _isLandscape = false;
};

} // namespace Corvane::UiElements
