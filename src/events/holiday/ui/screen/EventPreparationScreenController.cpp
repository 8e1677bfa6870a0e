/*
 * Forwards the window's life to a strategy that exists from Open until unload or destruction.
 * Before Open, or when Open lacked something it needs, there is no strategy and the forwarding
 * methods skip it, while the base window's show and hide still run.
 */
#include "events/holiday/ui/screen/EventPreparationScreenController.h"

#include "engine/GameObject.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "events/holiday/ui/screen/EventPreparationScreenStrategy.h"
#include "events/holiday/ui/screen/EventPreparationScreenView.h"

namespace Corvane::Tallyrun::Events::Preparation {

using Controller = EventPreparationScreenController;

void Controller::DescribeCopy(Engine::CopyDescription<Controller>& d) {
    d.Base<VaneUI::AbstractWindowViewController>().Reference(&Controller::_view);
}

Controller::EventPreparationScreenController() = default;
Controller::~EventPreparationScreenController() = default;

std::string Controller::ScreenId() const {
    return _strategy ? _strategy->ScreenId() : std::string();
}

void Controller::OnInit() {
    if (EventPreparationScreenView* view = _view.Get()) {
        view->Init();
    }
}

void Controller::Open(const EventPreparationScreenSettings& settings) {
    _settings = settings;
    EventPreparationScreenView* view = _view.Get();
    _strategy.reset();
    // The strategy receives the stored settings, not the caller's, so `_settings` is assigned
    // first.
    if (view && settings.Controller && settings.Ui) {
        _strategy =
            std::make_unique<EventPreparationScreenStrategyDefault>(*this, *view, *_settings, Manager());
    }
}

void Controller::ShowLogic(std::function<void()> onComplete) {
    if (_strategy) {
        // The strategy prepares the screen before the base class starts showing it.
        _strategy->OnShow();
    }
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void Controller::HideLogic(std::function<void()> onComplete) {
    if (_strategy) {
        _strategy->OnHide();
    }
    _relayout.Kill();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void Controller::OnSubscribe() {
    if (_strategy) {
        _strategy->OnSubscribe();
    }
}

void Controller::OnUnsubscribe() {
    if (_strategy) {
        _strategy->OnUnsubscribe();
    }
}

void Controller::OnUnload() {
    // The strategy goes first, so the unload action runs with none left.
    _strategy.reset();
    if (_settings && _settings->OnUnload) {
        // Once: the action may outlive a second unload.
        auto unload = std::move(_settings->OnUnload);
        // A moved-from function has an unspecified value; only the explicit null makes a second
        // unload skip it, even one raised from inside the action.
        _settings->OnUnload = nullptr;
        unload();
    }
}

void Controller::OnLevelsPanelItemClick(EventPreparationStepItem& item) {
    if (_strategy) {
        _strategy->OnLevelsPanelItemClick(item);
    }
}

void Controller::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    // Only a tablet's active, enabled screen is laid out again.
    if (!Utils::ScreenUtils::IsTablet() || !gameObject()->activeInHierarchy() || !enabled()) {
        return;
    }
    // A frame later, once the canvas has its new size.
    _relayout.Kill();
    // Replaces a pending call, so two quick turns within a frame give one layout.
    _relayout = Engine::Tweens::DelayedCall(0, [this] {
        if (EventPreparationScreenView* view = _view.Get()) {
            view->Relayout();
        }
    });
    _relayout.SetLink(gameObject());
}

void Controller::OnDestroy() {
    // The delayed call captures `this` and must not outlive it.
    _relayout.Kill();
    _strategy.reset();
    AbstractWindowViewController::OnDestroy();
}

} // namespace Corvane::Tallyrun::Events::Preparation
