/*
 * Puts older-kit cards and ordered entries behind IAbstractWidgetController, so that a card list
 * can treat them alike. The adapter pairs a card with its std::any data: Instantiate makes a
 * second entry under a parent, and Initialize on that entry passes the data to its card. The
 * wrapper holds another entry and adds an order number, which it answers itself while the other
 * calls go through to the held entry.
 */
#pragma once

#include "game_ui/window/win/CardEntryBase.h"

#include <any>

namespace Corvane::Tallyrun::GameUi {

// A card of the older kit (UiElements::AbstractWidgetController) with its
// data, as a card entry. The card class must be copyable (it describes its
// copy) for Instantiate.
class LegacyAbstractWidgetControllerAdapter final
    : public CardEntryBase<UiElements::AbstractWidgetController> {
public:
    LegacyAbstractWidgetControllerAdapter(UiElements::AbstractWidgetController* widget, std::any data);

    std::shared_ptr<IAbstractWidgetController> Instantiate(Engine::Transform* parent) const override;
    void Initialize() override;
    // Ignored: a card of this kind is not told its position for analytics.
    void SetWidgetPositionAnalytic(std::int32_t) override {}

private:
    // Not inspected here; Instantiate copies it into the new entry, so the template entry keeps
    // its own.
    std::any _data;
};

// An entry with its order number; every other member goes to the entry.
class AbstractWidgetControllerWrapper final : public IAbstractWidgetController {
public:
    // Null `inner` is ArgumentNullException("inner").
    AbstractWidgetControllerWrapper(std::shared_ptr<IAbstractWidgetController> inner, std::int32_t order);

    Engine::Behaviour* WidgetInstance() const override { return _inner->WidgetInstance(); }
    Engine::RectTransform* Transform() const override { return _inner->Transform(); }
    Engine::CanvasGroup* Group() const override { return _inner->Group(); }
    Engine::RectTransform* ContentParent() const override { return _inner->ContentParent(); }
    UiElements::WidgetAnimationType AnimationType() const override { return _inner->AnimationType(); }
    bool HasAnimation() const override { return _inner->HasAnimation(); }
    bool IsNeedFocusForAnimation() const override { return _inner->IsNeedFocusForAnimation(); }
    Base::Event<>& OnShow() override { return _inner->OnShow(); }
    Base::Event<>& OnHide() override { return _inner->OnHide(); }
    void Subscribe() override { _inner->Subscribe(); }
    void Unsubscribe() override { _inner->Unsubscribe(); }
    void Show() override { _inner->Show(); }
    void Hide() override { _inner->Hide(); }
    std::shared_ptr<IAbstractWidgetController> Instantiate(Engine::Transform* parent) const override {
        // The result is what the inner entry makes, without this wrapper, so the new entry's
        // Order() is its own and not _order.
        return _inner->Instantiate(parent);
    }
    void Initialize() override { _inner->Initialize(); }
    void LaunchAnimation(std::function<void()> onComplete) override {
        _inner->LaunchAnimation(std::move(onComplete));
    }
    void SetWidgetPositionAnalytic(std::int32_t position) override {
        _inner->SetWidgetPositionAnalytic(position);
    }
    std::int32_t Order() const override { return _order; }
    const VaneUI::Widgets::VaneWidgetId* WidgetId() const override { return _inner->WidgetId(); }

private:
    // Non-null once the constructor has returned; the members above dereference it without a test.
    std::shared_ptr<IAbstractWidgetController> _inner;
    std::int32_t _order;
};

} // namespace Corvane::Tallyrun::GameUi
