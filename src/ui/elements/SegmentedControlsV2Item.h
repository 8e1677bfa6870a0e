/*
 * Declares the two behaviours a segment consists of: the item and the badge it makes on demand.
 * Init may be called repeatedly on one item and replaces its texts, colours, state and click
 * listener; SetSelection and SetBadge change it between builds, while pointer events drive the
 * press feedback.
 */
#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/elements/SegmentedControlsSetupV2.h"

#include <optional>
#include <string>

namespace Corvane::UiElements {

// A segment's counter badge.
class SegmentedControlsV2Badge : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SegmentedControlsV2Badge>& d);
    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Engine::Image> _background;

    void Configure(const SegmentedControlsColorSetup& colors);
    // An empty text hides the badge.
    void Setup(const std::string& text);
};

// One segment: two labels with the same text (selected and unselected look)
// crossfaded on selection, and a press feedback that shrinks them.
class SegmentedControlsV2Item : public Engine::Behaviour,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerExitHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<SegmentedControlsV2Item>& d);
    Engine::Handle<Engine::TextComponent> _selectedText;
    Engine::Handle<Engine::TextComponent> _deselectedText;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<SegmentedControlsV2Badge> _badgeTemplate;
    // May be null; the badge then goes under the item's own transform.
    Engine::Handle<Engine::Transform> _badgeParent;

    void Init(SegmentedControlsV2ItemSetup setup);
    void SetSelection(bool isSelected, bool animated);
    void SetBadge(const std::string& value);
    // Labels hidden and listeners dropped, for an item parked for reuse.
    void Park();
    // Null until a non-empty value is first set; an empty value later hides the badge but keeps
    // it.
    SegmentedControlsV2Badge* Badge() const { return _badge.Get(); }
    bool IsSelected() const { return _selectionIsOn; }

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    virtual void TextAnimationDown();
    virtual void TextAnimationUp();

protected:
    void OnDestroy() override;

private:
    void SetLabel(Engine::TextComponent* label, Engine::Color color, float alpha, bool active);
    // Adds one tween per label to `sequence` and returns the last, or a default Tween when there
    // are no labels.
    Engine::Tween ScaleLabels(float scale, float duration, Engine::Sequence& sequence);
    float PressScale() const;

    SegmentedControlsV2ItemSetup _settings;
    Engine::Handle<SegmentedControlsV2Badge> _badge;
    bool _selectionIsOn = false;
    // Full alphas of the two labels, taken from the colours at Init and used as fade targets.
    float _selectionAlpha = 1;
    float _deselectionAlpha = 1;
    // The running crossfade; empty when there is none, which OnPointerExit tests.
    std::optional<Engine::Sequence> _sequence;
    // The running press feedback, shrinking or growing; empty again on completion.
    std::optional<Engine::Sequence> _sequenceClick;
    Base::Subscription _click;
};

} // namespace Corvane::UiElements
