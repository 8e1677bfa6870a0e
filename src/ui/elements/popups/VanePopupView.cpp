/*
 * Ties the popup's two buttons to callers' callbacks and chooses the card's horizontal fit just
 * before the base class shows it. Each button has one subscription slot: setting a listener
 * empties that slot first, and unsubscribing empties both, so listeners have to be set again after
 * that. Handles are resolved at each use and tested, so a popup without a button or a layout part
 * skips that step.
 */
#include "ui/elements/popups/VanePopupView.h"

#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "ui/elements/VaneAnimatedButton.h"

namespace Corvane::UiElements {

using namespace Corvane::Engine;

void VanePopupView::DescribeCopy(CopyDescription<VanePopupView>& d) {
    d.Base<AbstractWindowView>()
        .Reference(&VanePopupView::_button1)
        .Reference(&VanePopupView::_button2)
        .Reference(&VanePopupView::_rootCanvas)
        .Reference(&VanePopupView::Title)
        .Reference(&VanePopupView::Text)
        .Reference(&VanePopupView::Button2Container)
        .Reference(&VanePopupView::ParentRect)
        .Reference(&VanePopupView::ContentSizeFitter)
        .Reference(&VanePopupView::ContentLayoutElement)
        .Reference(&VanePopupView::ContentLayoutGroup)
        .Reference(&VanePopupView::ContentRect);
}

namespace {
// Null both when the button is gone and when its Text is not a TextComponent, so callers test the
// result.
TextComponent* LabelOf(const Handle<VaneAnimatedButton>& button) {
    VaneAnimatedButton* b = button.Get();
    return b ? dynamic_cast<TextComponent*>(b->Text.Get()) : nullptr;
}
} // namespace

TextComponent* VanePopupView::Button1Text() const {
    return LabelOf(_button1);
}
TextComponent* VanePopupView::Button2Text() const {
    return LabelOf(_button2);
}

void VanePopupView::SetButton1Listener(std::function<void()> onClick) {
    // Reset comes before the test, so an empty callback leaves the button with no listener instead
    // of the old one.
    _button1Click.Reset();
    if (VaneAnimatedButton* b = _button1.Get(); b && onClick)
        _button1Click = b->onClick().Subscribe(std::move(onClick));
}

void VanePopupView::SetButton2Listener(std::function<void()> onClick) {
    _button2Click.Reset();
    if (VaneAnimatedButton* b = _button2.Get(); b && onClick)
        _button2Click = b->onClick().Subscribe(std::move(onClick));
}

void VanePopupView::OnUnsubscribe() {
    _button1Click.Reset();
    _button2Click.Reset();
}

void VanePopupView::ShowLogic(std::function<void()> onComplete) {
    // The card takes its authored width where the parent leaves room for
    // it, else its narrowest.
    Engine::ContentSizeFitter* fitter = ContentSizeFitter.Get();
    LayoutElement* element = ContentLayoutElement.Get();
    RectTransform* parent = ParentRect.Get();
    if (fitter && element && parent) {
        const HorizontalLayoutGroup* group = ContentLayoutGroup.Get();
        const float padding = group ? static_cast<float>(group->padding().horizontal()) : 0;
        // Preferred 600, parent 640, padding 16 + 16: 600 <= 608, so it fits. With a parent of 620
        // the limit is 588 and the card takes MinSize.
        const bool fits = element->preferredWidth() <= parent->rect().width - padding;
        fitter->SetHorizontalFit(fits ? Engine::ContentSizeFitter::FitMode::PreferredSize
                                      : Engine::ContentSizeFitter::FitMode::MinSize);
    }
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

} // namespace Corvane::UiElements
