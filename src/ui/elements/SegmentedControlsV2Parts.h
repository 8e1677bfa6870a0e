/*
 * Declares the three drawn parts of a segmented control: the separators, the items and the marker.
 * None of them refers to another, and each keeps its own current index, so a caller has to pass a
 * new selection to all three to keep them in step. Separators and items come from a template and
 * move between an active and a parked list, while the marker is one rect handed in from outside.
 */
#pragma once

#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"
#include "ui/elements/SegmentedControlsSetupV2.h"
#include "ui/elements/SegmentedControlsV2Item.h"

#include <functional>
#include <optional>
#include <vector>

namespace Corvane::UiElements {

// The thin lines between unselected neighbours. With two segments or fewer
// there are none and the controller stays inactive. Parked separators are
// reused before new ones are made.
class SegmentedControlsV2Separators {
public:
    SegmentedControlsV2Separators(Engine::Image* separatorTemplate, Engine::RectTransform* parent,
                                  float duration);

    void Build(int segments, int current, Engine::Color color, bool forced);
    // With four segments there are three gaps. Selecting index 1 leaves only the line between 2
    // and 3, as the other two touch the selected segment.
    void Select(int index, bool animated);
    void Layout();
    void KillAll();
    bool IsActive() const { return _isActive; }
    int Current() const { return _current; }
    // This is the live list and not a snapshot, so a later Build can change what a caller still
    // refers to.
    const std::vector<Engine::Handle<Engine::Image>>& Active() const { return _active; }

private:
    void Fade(int separator, float alpha, bool animated);
    void ColorAll();

    Engine::Handle<Engine::Image> _template;
    Engine::Handle<Engine::RectTransform> _parent;
    float _duration;
    std::vector<Engine::Handle<Engine::Image>> _active;
    std::vector<Engine::Handle<Engine::Image>> _parked;
    // An empty slot means that no tween is held there.
    std::vector<std::optional<Engine::Tween>> _tweens;
    Engine::Color _color{};
    int _segments = 0;
    // Not a valid index, so Current() names no segment before the first Build.
    int _current = -1;
    bool _isActive = false;
};

// The segment items, laid out side by side at equal widths.
class SegmentedControlsV2Items {
public:
    SegmentedControlsV2Items(SegmentedControlsV2Item* itemTemplate, Engine::RectTransform* parent,
                             float duration, float durationIn);

    void Build(const std::vector<SegmentedControlsSetupItemV2>& segments, int current,
               std::function<void(int)> onClick, const SegmentedControlsColorSetup& colors, bool forced);
    void Select(int index, bool animated);
    void SetBadge(int index, const std::string& value);
    void Layout();
    int Current() const { return _current; }
    const std::vector<Engine::Handle<SegmentedControlsV2Item>>& Active() const { return _active; }

private:
    void Configure(const std::vector<SegmentedControlsSetupItemV2>& segments);

    Engine::Handle<SegmentedControlsV2Item> _template;
    Engine::Handle<Engine::RectTransform> _parent;
    float _duration;
    float _durationIn;
    std::vector<Engine::Handle<SegmentedControlsV2Item>> _active;
    std::vector<Engine::Handle<SegmentedControlsV2Item>> _parked;
    // Whatever the callback captures by reference has to live as long as it is stored here.
    std::function<void(int)> _onClick;
    SegmentedControlsColorSetup _colors;
    int _current = -1;
};

// The marker under the selected segment.
class SegmentedControlsV2Selection {
public:
    SegmentedControlsV2Selection(Engine::RectTransform* marker, float duration);

    void Setup(int current, int count);
    void Layout();
    void Move(bool animated);
    void Select(int index, bool animated);
    void Kill();
    int Current() const { return _current; }

private:
    float Width() const;

    Engine::Handle<Engine::RectTransform> _marker;
    float _duration;
    std::optional<Engine::Tween> _tween;
    int _current = -1;
    // Starts at zero, so Setup has to come before anything that depends on the number of segments.
    int _count = 0;
};

} // namespace Corvane::UiElements
