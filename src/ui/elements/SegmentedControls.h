#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"
#include "ui/elements/SegmentedControlsItem.h"
#include "ui/elements/SegmentedControlsSetup.h"

#include <optional>
#include <vector>

namespace Corvane::UiElements {

// The kit's first segmented control, kept beside SegmentedControlsV2: every
// Init makes its items and separators anew (a separator between any two
// neighbours), the items sit in a horizontal layout group under
// `_itemParent`, the marker follows the selected item's local x, and every
// click is reported. Nothing is selected after Init until SelectControl.
class SegmentedControls : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SegmentedControls>& d);

    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Engine::Image> _separatorTemplate;
    Engine::Handle<Engine::RectTransform> _separatorParent;
    Engine::Handle<SegmentedControlsItem> _itemTemplate;
    Engine::Handle<Engine::RectTransform> _itemParent;
    Engine::Handle<Engine::RectTransform> _selection;
    float _changeSelectionDuration = 0.3f;
    Engine::Ease _selectionEase = Engine::Ease::InOutQuart;

    void Init(SegmentedControlsSetup settings);
    // Nothing when `index` is already selected; `index` must be a segment.
    void SelectControl(int index, bool animated);
    void SetControlsPanelState(bool isOn);
    // Shows or hides one item and the separator before it (separator 0 for
    // the first item). Indices outside the segments are ignored.
    void SetControlsItemState(int index, bool isOn);
    void SetControlsItemCount(int index, int count);
    // Lays items, separators and marker out again, without animation.
    void OnRotate();

    int SelectedIndex() const { return _selectedIndex; }
    const std::vector<Engine::Handle<SegmentedControlsItem>>& Items() const { return _items; }
    const std::vector<Engine::Handle<Engine::Image>>& Separators() const { return _separators; }

protected:
    void OnDestroy() override;

private:
    void Clear();
    void Layout();
    void MoveMarker(bool animated);
    void FadeSeparator(int separator, float alpha, bool animated);
    float TemplateAlpha() const;

    SegmentedControlsSetup _settings;
    std::vector<Engine::Handle<SegmentedControlsItem>> _items;
    std::vector<Engine::Handle<Engine::Image>> _separators;
    std::vector<std::optional<Engine::Tween>> _separatorTweens;
    std::optional<Engine::Tween> _markerTween;
    int _selectedIndex = -1;
};

} // namespace Corvane::UiElements
