/*
 * Keeps the three helpers of one segmented control in step: separators, items and the sliding
 * marker. Init creates them on first use and afterwards rebuilds them from new settings. A click
 * travels from an item through OnItemClick to the owner, and SelectControl carries the chosen
 * index back to all three helpers. Until Init has run there are no helpers, so selection, badge
 * and rotation calls have no effect.
 */
#include "ui/elements/SegmentedControlsV2.h"

#include "engine/core/ScreenUtils.h"

namespace Corvane::UiElements {

void SegmentedControlsV2::DescribeCopy(Engine::CopyDescription<SegmentedControlsV2>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SegmentedControlsV2::_root)
        .Reference(&SegmentedControlsV2::_separatorTemplate)
        .Reference(&SegmentedControlsV2::_separatorParent)
        .Reference(&SegmentedControlsV2::_itemTemplate)
        .Reference(&SegmentedControlsV2::_itemParent)
        .Reference(&SegmentedControlsV2::_selection)
        .Field(&SegmentedControlsV2::_changeSelectionDurationIn)
        .Field(&SegmentedControlsV2::_changeSelectionDuration)
        .Field(&SegmentedControlsV2::_colorSetup);
}

void SegmentedControlsV2::Init(SegmentedControlsSetupV2 settings) {
    _settings = std::move(settings);
    bool forced = false;
    // On a tablet, a change of orientation since the last build or rotation forces a new layout,
    // because the width may differ while the segment count, which otherwise decides it, stays the
    // same.
    if (Utils::ScreenUtils::IsTablet() && Utils::ScreenUtils::IsLandscape() != _isLandscape) {
        _isLandscape = !_isLandscape;
        forced = true;
    }
    _colorSetup.Apply();
    // The three helpers are created together, so a test of _items alone vouches for the other two
    // as well.
    if (!_separators) {
        _separators.emplace(_separatorTemplate.Get(), _separatorParent.Get(), _changeSelectionDuration);
        _items.emplace(_itemTemplate.Get(), _itemParent.Get(), _changeSelectionDuration,
                       _changeSelectionDurationIn);
        _selectionController.emplace(_selection.Get(), _changeSelectionDuration);
    }
    const int count = static_cast<int>(_settings.Segments.size());
    _separators->Build(count, _settings.Selection, _colorSetup.SeparatorColor, forced);
    _items->Build(
        _settings.Segments, _settings.Selection, [this](int index) { OnItemClick(index); }, _colorSetup,
        forced);
    _selectionController->Setup(_settings.Selection, count);
    _selectionController->Layout();
    _selectionController->Move(false);
    _selectedIndex = _settings.Selection;
}

void SegmentedControlsV2::OnItemClick(int index) {
    if (_settings.Subscribed && _settings.OnClick) {
        _settings.OnClick(index);
    }
}

void SegmentedControlsV2::SelectControl(int index, bool animated) {
    if (index == _selectedIndex || !_items) {
        return;
    }
    // With fewer than three segments there are no separators, and their own index then stays
    // behind until the next Build.
    if (_separators->IsActive() && index != _separators->Current())
        _separators->Select(index, animated);
    if (index != _items->Current())
        _items->Select(index, animated);
    if (index != _selectionController->Current())
        _selectionController->Select(index, animated);
    _selectedIndex = index;
}

void SegmentedControlsV2::SetPanelState(bool isOn) {
    if (Engine::GameObject* root = _root.Get()) {
        root->SetActive(isOn);
    }
}

void SegmentedControlsV2::SetControlBadge(int index, const std::string& value, bool) {
    if (_items) {
        _items->SetBadge(index, value);
    }
}

void SegmentedControlsV2::OnRotate() {
    if (!_items) {
        return;
    }
    if (Utils::ScreenUtils::IsTablet()) {
        _isLandscape = Utils::ScreenUtils::IsLandscape();
    }
    _separators->Layout();
    _items->Layout();
    // A slide still running aims at an x worked out from the old width, so the marker is first
    // resized and then snapped into place.
    _selectionController->Layout();
    _selectionController->Move(false);
}

void SegmentedControlsV2::OnDestroy() {
    // Items end their own animations when destroyed. Separators and marker are plain members, so
    // their tweens are killed here; the marker's completion callback also holds a pointer to its
    // helper.
    if (_separators)
        _separators->KillAll();
    if (_selectionController)
        _selectionController->Kill();
}

} // namespace Corvane::UiElements
