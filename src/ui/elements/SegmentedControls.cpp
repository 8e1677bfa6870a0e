/*
 * Builds a row of items from a template and moves a marker and separator fades along with the
 * selection. Init clears the old row, instantiates items and separators and lays them out;
 * SelectControl then works on that state, so it has to come after Init. A click only reaches the
 * caller's callback, and the selection changes when the caller answers with SelectControl.
 * Positions come from the layout group, so Layout has to run before MoveMarker reads an item's x.
 * Each separator and the marker has its own tween slot, emptied before a new tween takes it.
 */
#include "ui/elements/SegmentedControls.h"

#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Object.h"
#include "engine/tween/Tweens.h"

namespace Corvane::UiElements {

void SegmentedControls::DescribeCopy(Engine::CopyDescription<SegmentedControls>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SegmentedControls::_root)
        .Reference(&SegmentedControls::_separatorTemplate)
        .Reference(&SegmentedControls::_separatorParent)
        .Reference(&SegmentedControls::_itemTemplate)
        .Reference(&SegmentedControls::_itemParent)
        .Reference(&SegmentedControls::_selection)
        .Field(&SegmentedControls::_changeSelectionDuration)
        .Field(&SegmentedControls::_selectionEase);
}

namespace {

// Works on a copy of the tween, so a callback that resets the optional meanwhile cannot destroy
// the object the call is running on. The slot ends empty whether or not the tween was still
// active.
void Kill(std::optional<Engine::Tween>& tween) {
    if (tween && tween->IsActive()) {
        Engine::Tween running = *tween;
        running.Kill(false);
    }
    tween.reset();
}

// Gives null both for an index out of range, -1 included, and for an object that is gone, so
// callers need a single check.
template <typename T> T* At(const std::vector<Engine::Handle<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

} // namespace

// The shown alpha is read from the template because a live separator may be hidden or halfway
// through a fade. Without a template it is fully opaque.
float SegmentedControls::TemplateAlpha() const {
    const Engine::Image* source = _separatorTemplate.Get();
    return source ? source->color().a : 1;
}

// Tweens go first, so none is left running on an object destroyed below. Destruction is immediate
// so that the old items no longer take part when Init lays out the new row in the same call.
void SegmentedControls::Clear() {
    for (auto& tween : _separatorTweens)
        Kill(tween);
    Kill(_markerTween);
    for (const auto& item : _items) {
        if (SegmentedControlsItem* live = item.Get())
            Engine::Object::DestroyImmediate(live->gameObject());
    }
    for (const auto& separator : _separators) {
        if (Engine::Image* live = separator.Get())
            Engine::Object::DestroyImmediate(live->gameObject());
    }
    _items.clear();
    _separators.clear();
    _separatorTweens.clear();
}

void SegmentedControls::Init(SegmentedControlsSetup settings) {
    Clear();
    _settings = std::move(settings);
    // Forgets the old selection; otherwise selecting the same index in the new row would return
    // early and leave its item unselected.
    _selectedIndex = -1;
    SegmentedControlsItem* itemTemplate = _itemTemplate.Get();
    Engine::RectTransform* itemParent = _itemParent.Get();
    const int count = static_cast<int>(_settings.Segments.size());
    for (int i = 0; itemTemplate && itemParent && i < count; ++i) {
        Engine::GameObject* made = Engine::Object::Instantiate(itemTemplate->gameObject(), itemParent);
        made->SetActive(true);
        auto* item = made->GetComponent<SegmentedControlsItem>();
        SegmentedControlsItemSetup setup;
        // The index is captured by value for each item, while the callback is looked up in
        // _settings at click time.
        setup.OnClick = [this, i] {
            if (_settings.OnClick)
                _settings.OnClick(i);
        };
        setup.Text = _settings.Segments[static_cast<std::size_t>(i)].first;
        setup.CounterValue = _settings.Segments[static_cast<std::size_t>(i)].second;
        setup.SelectionEase = _selectionEase;
        setup.SelectionDuration = _changeSelectionDuration;
        setup.Localization = _settings.Localization;
        item->Init(std::move(setup));
        _items.emplace_back(item);
    }
    Engine::Image* separatorTemplate = _separatorTemplate.Get();
    Engine::RectTransform* separatorParent = _separatorParent.Get();
    // One separator fewer than segments: three segments give two, and one or none gives no
    // separator.
    for (int i = 0; separatorTemplate && separatorParent && i + 1 < count; ++i) {
        Engine::GameObject* made =
            Engine::Object::Instantiate(separatorTemplate->gameObject(), separatorParent);
        made->SetActive(true);
        _separators.emplace_back(made->GetComponent<Engine::Image>());
    }
    // Keeps one tween slot per separator, so FadeSeparator can use the same index for both lists.
    _separatorTweens.assign(_separators.size(), std::nullopt);
    Layout();
}

void SegmentedControls::Layout() {
    Engine::RectTransform* parent = _itemParent.Get();
    if (!parent || _items.empty()) {
        return;
    }
    // Brings the items' positions up to date now, since MoveMarker may read them right after this
    // method.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    const auto* group = parent->gameObject()->GetComponent<Engine::HorizontalLayoutGroup>();
    const Engine::RectOffset padding = group ? group->padding() : Engine::RectOffset{};
    // The empty list was ruled out above, so the division is sound. A parent 320 wide with 20 of
    // horizontal padding, 10 of it on the left, and three items gives a width of 100, with
    // separators at 110 and 210.
    const float width =
        (parent->rect().width - static_cast<float>(padding.horizontal())) / static_cast<float>(_items.size());
    if (Engine::RectTransform* marker = _selection.Get()) {
        marker->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    }
    for (std::size_t i = 0; i < _separators.size(); ++i) {
        if (Engine::Image* separator = _separators[i].Get()) {
            separator->rectTransform()->SetAnchoredPosition(
                {static_cast<float>(padding.left) + width * static_cast<float>(i + 1), 0});
        }
    }
}

// A running slide is ended even when there is no marker or selected item to move, and before a
// direct write that it would otherwise overwrite.
void SegmentedControls::MoveMarker(bool animated) {
    Kill(_markerTween);
    Engine::RectTransform* marker = _selection.Get();
    const SegmentedControlsItem* item = At(_items, _selectedIndex);
    if (!marker || !item) {
        return;
    }
    const float x = item->transform()->localPosition().x;
    if (!animated) {
        Engine::Vector3 position = marker->localPosition();
        position.x = x;
        marker->SetLocalPosition(position);
        return;
    }
    Engine::Handle<Engine::RectTransform> target(marker);
    Engine::Tween move =
        Engine::Tweens::Value([target] { return target.Get() ? target->localPosition().x : 0.0f; },
                              [target](float value) {
                                  if (Engine::RectTransform* live = target.Get()) {
                                      // Reads the position afresh at each step and replaces x
                                      // alone, so changes made to y or z during the slide survive.
                                      Engine::Vector3 position = live->localPosition();
                                      position.x = value;
                                      live->SetLocalPosition(position);
                                  }
                              },
                              x, _changeSelectionDuration);
    move.SetEase(_selectionEase).SetLink(marker->gameObject()).OnComplete([this] { _markerTween.reset(); });
    _markerTween = move;
}

// Indices beyond either end are ignored, which lets SelectControl pass index - 1 for the first
// item and index for the last. Inactive separators are left as they are.
void SegmentedControls::FadeSeparator(int separator, float alpha, bool animated) {
    Engine::Image* image = At(_separators, separator);
    if (!image || !image->gameObject()->activeSelf()) {
        return;
    }
    auto& tween = _separatorTweens[static_cast<std::size_t>(separator)];
    Kill(tween);
    if (!animated) {
        Engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
        return;
    }
    Engine::Tween fade = Engine::Tweens::Alpha(image, alpha, _changeSelectionDuration);
    fade.SetEase(_selectionEase).SetLink(image->gameObject());
    tween = fade;
}

void SegmentedControls::SelectControl(int index, bool animated) {
    if (index == _selectedIndex) {
        return;
    }
    const int old = _selectedIndex;
    // Separator i lies between items i and i + 1. The new selection's
    // neighbours hide last, so one touching both stays hidden.
    const float shown = TemplateAlpha();
    // Going from item 1 to item 2, the old neighbours are 0 and 1 and the new ones 1 and 2:
    // separator 0 fades in, 1 is passed over, then 1 and 2 fade out. On the first selection old is
    // -1 and nothing is shown again.
    for (int separator : {old - 1, old}) {
        if (old >= 0 && separator != index - 1 && separator != index)
            FadeSeparator(separator, shown, animated);
    }
    for (int separator : {index - 1, index})
        FadeSeparator(separator, 0, animated);
    if (SegmentedControlsItem* item = At(_items, old))
        item->SetSelection(false, animated);
    if (SegmentedControlsItem* item = At(_items, index))
        item->SetSelection(true, animated);
    // Has to be set before MoveMarker, which finds its target through _selectedIndex.
    _selectedIndex = index;
    MoveMarker(animated);
}

void SegmentedControls::SetControlsPanelState(bool isOn) {
    if (Engine::GameObject* root = _root.Get()) {
        root->SetActive(isOn);
    }
}

void SegmentedControls::SetControlsItemState(int index, bool isOn) {
    SegmentedControlsItem* item = At(_items, index);
    if (!item) {
        return;
    }
    item->gameObject()->SetActive(isOn);
    // Item 2 takes separator 1 with it. Items 0 and 1 both map to separator 0, so the later call
    // for either decides its state.
    if (Engine::Image* separator = At(_separators, index == 0 ? 0 : index - 1)) {
        separator->gameObject()->SetActive(isOn);
    }
}

void SegmentedControls::SetControlsItemCount(int index, int count) {
    if (SegmentedControlsItem* item = At(_items, index)) {
        item->SetCount(count);
    }
}

void SegmentedControls::OnRotate() {
    // The order matters: the marker is placed from item positions that Layout has just refreshed.
    // Moving it without animation also ends a slide still heading for the old x.
    Layout();
    MoveMarker(false);
}

// The marker's completion callback captures this, so its tween must not outlive the component.
void SegmentedControls::OnDestroy() {
    for (auto& tween : _separatorTweens)
        Kill(tween);
    Kill(_markerTween);
}

} // namespace Corvane::UiElements
