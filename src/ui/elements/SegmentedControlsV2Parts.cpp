/*
 * Builds and moves the three layers of a segmented control: separators, items and the selection
 * marker. Separators and items each keep a list in use and a list of parked objects, so a rebuild
 * with another segment count reuses what exists before copying the template. Each layer remembers
 * its own current index, set by Build or Setup and moved by Select, which changes only what
 * differs between the old and the new segment. Positions are worked out from a parent's width, so
 * Layout has to run again when that width changes.
 */
#include "ui/elements/SegmentedControlsV2Parts.h"

#include "core/di/ProjectContext.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/Constants.h"
#include "ui/elements/UiElementsController.h"

#include <memory>

namespace Corvane::UiElements {

namespace {

const std::shared_ptr<const Engine::EaseCurve>& SegmentCurve() {
    static const auto curve = std::make_shared<const Engine::EaseCurve>(Constants::DefaultCurve());
    return curve;
}

// A finished tween may still sit in the optional, as separator fades do not clear theirs, so it is
// killed only if active.
void KillTween(std::optional<Engine::Tween>& tween) {
    if (tween && tween->IsActive()) {
        Engine::Tween running = *tween;
        running.Kill(false);
    }
    tween.reset();
}

// Gives 0 when the parent is gone, which places everything at x 0.
float ParentWidth(const Engine::Handle<Engine::RectTransform>& parent) {
    const Engine::RectTransform* rect = parent.Get();
    return rect ? rect->rect().width : 0;
}

} // namespace

SegmentedControlsV2Separators::SegmentedControlsV2Separators(Engine::Image* separatorTemplate,
                                                             Engine::RectTransform* parent, float duration)
    : _template(separatorTemplate), _parent(parent), _duration(duration) {}

void SegmentedControlsV2Separators::KillAll() {
    for (auto& tween : _tweens) {
        KillTween(tween);
    }
}

void SegmentedControlsV2Separators::Build(int segments, int current, Engine::Color color, bool forced) {
    // Has to come before _tweens is reassigned: that drops the handles, and a fade still running
    // could then no longer be stopped and would overwrite the new colours.
    KillAll();
    _color = color;
    _current = current;
    _segments = segments;
    // Four segments need three separators. Two segments get none, because a lone separator would
    // touch the selected segment whichever one that is.
    const int wanted = segments - 1 > 1 ? segments - 1 : 0;
    _isActive = wanted > 0;
    _tweens.assign(static_cast<std::size_t>(wanted), std::nullopt);
    const bool changed = static_cast<int>(_active.size()) != wanted;
    // Surplus separators are disabled and parked, not destroyed. They are interchangeable, so the
    // last one parked is the first one reused.
    while (static_cast<int>(_active.size()) > wanted) {
        if (Engine::Image* image = _active.back().Get())
            image->SetEnabled(false);
        _parked.push_back(_active.back());
        _active.pop_back();
    }
    while (static_cast<int>(_active.size()) < wanted) {
        if (!_parked.empty()) {
            Engine::Handle<Engine::Image> reused = _parked.back();
            _parked.pop_back();
            if (Engine::Image* image = reused.Get())
                image->SetEnabled(true);
            _active.push_back(reused);
            continue;
        }
        Engine::Image* source = _template.Get();
        // Without a template or parent the list stays shorter than wanted, which is why later
        // access checks the size of _active and not the segment count.
        if (!source || !_parent.Get()) {
            break;
        }
        Engine::GameObject* made = Engine::Object::Instantiate(source->gameObject(), _parent.Get());
        made->SetActive(true);
        auto* image = made->GetComponent<Engine::Image>();
        image->SetEnabled(true);
        _active.emplace_back(image);
    }
    if (!_isActive) {
        return;
    }
    // The same number of separators means the same spacing unless the parent's width has changed,
    // which the caller signals with `forced`.
    if (changed || forced) {
        Layout();
    }
    ColorAll();
}

void SegmentedControlsV2Separators::Layout() {
    if (!_isActive) {
        return;
    }
    // At least three segments exist here, so the division is sound. With a width of 400 and four
    // segments, the separators stand at 100, 200 and 300.
    const float step = ParentWidth(_parent) / static_cast<float>(_segments);
    for (std::size_t i = 0; i < _active.size(); ++i) {
        if (Engine::Image* image = _active[i].Get()) {
            image->rectTransform()->SetAnchoredPosition({step * static_cast<float>(i + 1), 0});
        }
    }
}

void SegmentedControlsV2Separators::ColorAll() {
    for (std::size_t i = 0; i < _active.size(); ++i) {
        Engine::Image* image = _active[i].Get();
        if (!image)
            continue;
        const int index = static_cast<int>(i);
        // Separator i lies between segments i and i + 1, and is hidden when either is selected.
        // With segment 1 of four selected, separators 0 and 1 are transparent and 2 is visible.
        const bool touches = index == _current || index + 1 == _current;
        Engine::Color color = _color;
        if (touches)
            color.a = 0;
        image->SetColor(color);
    }
}

void SegmentedControlsV2Separators::Fade(int separator, float alpha, bool animated) {
    // Select may ask for a separator that does not exist, for example -1 when the current index is
    // -1; such requests are dropped.
    if (separator < 0 || separator >= static_cast<int>(_active.size())) {
        return;
    }
    Engine::Image* image = _active[static_cast<std::size_t>(separator)].Get();
    auto& tween = _tweens[static_cast<std::size_t>(separator)];
    // Ends an earlier fade of this separator first, so that it cannot overwrite the new alpha.
    KillTween(tween);
    if (!image)
        return;
    if (!animated) {
        Engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
        return;
    }
    Engine::Tween fade = Engine::Tweens::Alpha(image, alpha, _duration);
    fade.SetEase(SegmentCurve()).SetLink(image->gameObject());
    tween = fade;
}

// Shows the separators beside the old segment and hides those beside the new one, leaving out
// edges that do not exist and the separator two neighbouring segments share. Going from 1 to 2 of
// four segments, separator 0 fades in, 2 fades out, and 1, which touches both, stays hidden.
void SegmentedControlsV2Separators::Select(int index, bool animated) {
    if (!_isActive || index == _current) {
        return;
    }
    const int old = _current;
    const int last = _segments - 1;
    // Left of the old segment; when moving one step left this separator touches the new segment
    // too and stays hidden.
    if (!(old == 0 || old == index + 1))
        Fade(old - 1, _color.a, animated);
    // Right of the old segment; the last segment has none, and a step to the right keeps it
    // hidden.
    if (!(index == old + 1 || old >= last))
        Fade(old, _color.a, animated);
    // Left of the new segment; after a step to the right it is hidden already.
    if (!(index == 0 || index == old + 1))
        Fade(index - 1, 0, animated);
    // Right of the new segment; after a step to the left it is hidden already.
    if (!(index >= last || old == index + 1))
        Fade(index, 0, animated);
    _current = index;
}

SegmentedControlsV2Items::SegmentedControlsV2Items(SegmentedControlsV2Item* itemTemplate,
                                                   Engine::RectTransform* parent, float duration,
                                                   float durationIn)
    : _template(itemTemplate), _parent(parent), _duration(duration), _durationIn(durationIn) {}

void SegmentedControlsV2Items::Build(const std::vector<SegmentedControlsSetupItemV2>& segments, int current,
                                     std::function<void(int)> onClick,
                                     const SegmentedControlsColorSetup& colors, bool forced) {
    _current = current;
    _onClick = std::move(onClick);
    _colors = colors;
    const int wanted = static_cast<int>(segments.size());
    // Taken before the lists change, since both loops bring the count to the wanted one and would
    // hide the difference.
    const bool changed = static_cast<int>(_active.size()) != wanted;
    while (static_cast<int>(_active.size()) > wanted) {
        if (SegmentedControlsV2Item* item = _active.back().Get())
            item->Park();
        _parked.push_back(_active.back());
        _active.pop_back();
    }
    // Counts the parked items taken from the front, so they can be erased in one go after the
    // loop. Shrinking from five to three parks item 4 and then 3; growing back takes 4 first, so
    // it becomes segment 3. The place in _active, not the order of creation, decides where an item
    // stands.
    std::size_t reuse = 0;
    while (static_cast<int>(_active.size()) < wanted) {
        if (reuse < _parked.size()) {
            Engine::Handle<SegmentedControlsV2Item> item = _parked[reuse++];
            if (SegmentedControlsV2Item* live = item.Get())
                live->gameObject()->SetActive(true);
            _active.push_back(item);
            continue;
        }
        SegmentedControlsV2Item* source = _template.Get();
        if (!source || !_parent.Get()) {
            break;
        }
        Engine::GameObject* made = Engine::Object::Instantiate(source->gameObject(), _parent.Get());
        made->SetActive(true);
        _active.emplace_back(made->GetComponent<SegmentedControlsV2Item>());
    }
    _parked.erase(_parked.begin(), _parked.begin() + static_cast<std::ptrdiff_t>(reuse));
    if (changed || forced) {
        Layout();
    }
    // Runs on every build, even with an unchanged count, because titles, badges, colours and
    // selection may still differ.
    Configure(segments);
}

void SegmentedControlsV2Items::Layout() {
    // An empty list divides by 1 instead of 0. With a width of 300 and three items, each is 100
    // wide and they start at 0, 100 and 200.
    const float width = ParentWidth(_parent) / static_cast<float>(_active.empty() ? 1 : _active.size());
    for (std::size_t i = 0; i < _active.size(); ++i) {
        if (SegmentedControlsV2Item* item = _active[i].Get()) {
            Engine::RectTransform* rect = item->gameObject()->rectTransform();
            rect->SetAnchoredPosition({width * static_cast<float>(i), 0});
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
        }
    }
}

void SegmentedControlsV2Items::Configure(const std::vector<SegmentedControlsSetupItemV2>& segments) {
    // Looked up once per build and shared by the items; if it is null they run without the press
    // shrink.
    auto controller = Core::DI::ProjectContext::TryGetInstance<UiElementsController>();
    // Stops at the shorter list, as a missing template or parent can leave fewer items than
    // segments.
    for (std::size_t i = 0; i < _active.size() && i < segments.size(); ++i) {
        SegmentedControlsV2Item* item = _active[i].Get();
        if (!item)
            continue;
        SegmentedControlsV2ItemSetup setup;
        const int index = static_cast<int>(i);
        setup.IsOn = index == _current;
        // Captures the callback and the index by value, so a click does not depend on this
        // helper's current members.
        setup.OnClick = [onClick = _onClick, index] {
            if (onClick)
                onClick(index);
        };
        setup.Text = segments[i].Title;
        setup.BadgeValue = segments[i].Badge;
        setup.SelectionDuration = _duration;
        setup.SelectionDurationIn = _durationIn;
        setup.MinScale = 0.9f;
        setup.Colors = _colors;
        setup.Controller = controller;
        item->Init(std::move(setup));
    }
}

void SegmentedControlsV2Items::Select(int index, bool animated) {
    if (index == _current) {
        return;
    }
    // Either index may lie outside the items, in which case that half of the change is skipped
    // while _current still moves on.
    if (_current >= 0 && _current < static_cast<int>(_active.size())) {
        if (SegmentedControlsV2Item* item = _active[static_cast<std::size_t>(_current)].Get()) {
            item->SetSelection(false, animated);
        }
    }
    if (index >= 0 && index < static_cast<int>(_active.size())) {
        if (SegmentedControlsV2Item* item = _active[static_cast<std::size_t>(index)].Get()) {
            item->SetSelection(true, animated);
        }
    }
    _current = index;
}

void SegmentedControlsV2Items::SetBadge(int index, const std::string& value) {
    if (index < 0 || index >= static_cast<int>(_active.size())) {
        return;
    }
    if (SegmentedControlsV2Item* item = _active[static_cast<std::size_t>(index)].Get()) {
        item->SetBadge(value);
    }
}

SegmentedControlsV2Selection::SegmentedControlsV2Selection(Engine::RectTransform* marker, float duration)
    : _marker(marker), _duration(duration) {}

// Only stores the values; the marker changes once Layout and Move are called.
void SegmentedControlsV2Selection::Setup(int current, int count) {
    _current = current;
    _count = count;
}

// Measured on the marker's own parent. Gives 0 without a marker, without a rectangular parent or
// with no segments, so the division never sees a zero count.
float SegmentedControlsV2Selection::Width() const {
    const Engine::RectTransform* marker = _marker.Get();
    const Engine::Transform* parent = marker ? marker->parent() : nullptr;
    const auto* parentRect = parent ? dynamic_cast<const Engine::RectTransform*>(parent) : nullptr;
    return parentRect && _count > 0 ? parentRect->rect().width / static_cast<float>(_count) : 0;
}

void SegmentedControlsV2Selection::Layout() {
    if (Engine::RectTransform* marker = _marker.Get()) {
        marker->SetSizeDelta({Width(), 0});
    }
}

void SegmentedControlsV2Selection::Kill() {
    KillTween(_tween);
}

void SegmentedControlsV2Selection::Move(bool animated) {
    // Stops a slide in progress first; otherwise it would go on pulling the marker towards the old
    // target.
    KillTween(_tween);
    Engine::RectTransform* marker = _marker.Get();
    if (!marker)
        return;
    // The marker's x is the segment width times the index: with a width of 400, four segments and
    // index 2 it is 200.
    const float x = Width() * static_cast<float>(_current);
    if (!animated) {
        marker->SetAnchoredPosition({x, 0});
        return;
    }
    Engine::Tween move = Engine::Tweens::AnchoredPositionX(marker, x, _duration);
    // The callback holds `this`, so the owner has to call Kill before this helper goes away.
    move.SetEase(SegmentCurve()).SetLink(marker->gameObject()).OnComplete([this] { _tween.reset(); });
    _tween = move;
}

void SegmentedControlsV2Selection::Select(int index, bool animated) {
    if (index == _current) {
        return;
    }
    // Stored before Move, which works out its target from _current.
    _current = index;
    Move(animated);
}

} // namespace Corvane::UiElements
