#pragma once

#include "engine/Object.h"
#include "game_ui/window/win/IAbstractWidgetController.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::GameUi {

// What both card kits' entries share: the two card bases have the same
// members, so an entry forwards them alike to its card, and answers as an
// empty card once the card is gone.
template <typename Card> class CardEntryBase : public IAbstractWidgetController {
public:
    explicit CardEntryBase(Card* widget) : _widget(widget) {}

    Engine::Behaviour* WidgetInstance() const override { return _widget.Get(); }
    Engine::RectTransform* Transform() const override {
        auto* widget = _widget.Get();
        return widget ? widget->rectTransform() : nullptr;
    }
    Engine::CanvasGroup* Group() const override {
        auto* widget = _widget.Get();
        return widget ? widget->Group() : nullptr;
    }
    Engine::RectTransform* ContentParent() const override {
        auto* widget = _widget.Get();
        return widget ? widget->ContentParent() : nullptr;
    }
    UiElements::WidgetAnimationType AnimationType() const override {
        auto* widget = _widget.Get();
        return widget ? widget->AnimationType() : UiElements::WidgetAnimationType::Isolated;
    }
    bool HasAnimation() const override {
        auto* widget = _widget.Get();
        return widget && widget->HasAnimation();
    }
    bool IsNeedFocusForAnimation() const override {
        auto* widget = _widget.Get();
        return widget && widget->IsNeedFocusForAnimation();
    }
    Base::Event<>& OnShow() override {
        auto* widget = _widget.Get();
        return widget ? widget->OnShow() : _orphanEvent;
    }
    Base::Event<>& OnHide() override {
        auto* widget = _widget.Get();
        return widget ? widget->OnHide() : _orphanEvent;
    }
    void Subscribe() override {
        if (auto* widget = _widget.Get())
            widget->Subscribe();
    }
    void Unsubscribe() override {
        if (auto* widget = _widget.Get())
            widget->Unsubscribe();
    }
    void Show() override {
        if (auto* widget = _widget.Get())
            widget->Show();
    }
    void Hide() override {
        if (auto* widget = _widget.Get())
            widget->Hide();
    }
    void LaunchAnimation(std::function<void()> onComplete) override {
        if (auto* widget = _widget.Get()) {
            widget->LaunchAnimation(std::move(onComplete));
        } else if (onComplete) {
            onComplete();
        }
    }
    std::int32_t Order() const override { return 0; }

protected:
    Card* Widget() const { return _widget.Get(); }
    // A copy of the card under `parent`; InvalidOperationException when the
    // template is gone.
    Card* InstantiateCard(Engine::Transform* parent) const;

private:
    Engine::Handle<Card> _widget;
    // Raised for nobody once the card is gone.
    Base::Event<> _orphanEvent;
};

} // namespace Corvane::Tallyrun::GameUi
