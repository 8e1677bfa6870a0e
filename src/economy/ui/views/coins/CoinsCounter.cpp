/*
 * Keeps a text in step with a value source through two subscriptions: OnInit picks the source and
 * decides whether the counter works at all, ShowLogic listens for value changes and OnSubscribe
 * for language changes, and both redraw through ShowValue. OnInit has to come first, since the
 * later steps test only _isInit before they use the provider or the controller.
 */
#include "economy/ui/views/coins/CoinsCounter.h"

#include "base/Exceptions.h"
#include "core/api/ILocalizationController.h"
#include "economy/ui/views/coins/ICoinsValueProvider.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "ui/helpers/SeedsUtils.h"

namespace Corvane::Tallyrun::Coins {

void CoinsCounter::DescribeCopy(Engine::CopyDescription<CoinsCounter>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CoinsCounter::_count)
        .Reference(&CoinsCounter::_coinIconTransform)
        .Reference(&CoinsCounter::_canvas);
}

void CoinsCounter::Setup(Engine::TextComponent* count, Engine::RectTransform* coinIcon,
                         Engine::Canvas* canvas) {
    _count = Engine::Handle<Engine::TextComponent>(count);
    _coinIconTransform = Engine::Handle<Engine::RectTransform>(coinIcon);
    _canvas = Engine::Handle<Engine::Canvas>(canvas);
}

void CoinsCounter::OnInit(const std::any& data) {
    const auto* counterData = std::any_cast<CoinsCounterData>(&data);
    if (!counterData) {
        throw Base::ArgumentNullException("data");
    }
    if (!counterData->ValueProvider) {
        throw Base::ArgumentNullException("_valueProvider");
    }
    // Dropped before the source is replaced, so that after a second run nothing of the former
    // source redraws the text. OnSubscribe and ShowLogic have to run again to bind the new one.
    _valueUpdated.Reset();
    _languageChange.Reset();
    _valueProvider = counterData->ValueProvider;
    // A snapshot: a source switched on later leaves the counter hidden until OnInit runs again,
    // and one switched off later turns IsEnabled false while the window's steps go on working.
    _isInit = _valueProvider->IsEnabled();
    gameObject()->SetActive(_isInit);
    if (_isInit) {
        _localizationController = counterData->Localization;
        if (!_localizationController) {
            throw Base::ArgumentNullException("_localizationController");
        }
    }
}

bool CoinsCounter::IsEnabled() const {
    return _isInit && _valueProvider && _valueProvider->IsEnabled();
}

void CoinsCounter::OnSubscribe() {
    if (!_isInit) {
        return;
    }
    _languageChange = _localizationController->OnLanguageChange().Subscribe([this] { ShowValue(); });
}

void CoinsCounter::OnUnsubscribe() {
    if (_isInit) {
        _languageChange.Reset();
    }
}

void CoinsCounter::ShowLogic() {
    if (!_isInit) {
        return;
    }
    _valueUpdated.Reset();
    // The transaction is ignored, as ShowValue reads the provider's present count. The direct call
    // below fills the text without waiting for a change.
    _valueUpdated =
        _valueProvider->ValueUpdated().Subscribe([this](const CoinTransactionData&) { ShowValue(); });
    ShowValue();
}

void CoinsCounter::HideLogic() {
    if (_isInit) {
        _valueUpdated.Reset();
    }
}

void CoinsCounter::SetUiOrderAbove() {
    if (Engine::Canvas* canvas = _canvas.Get(); canvas && IsEnabled()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(_SortingOrderAboveUi);
    }
}

void CoinsCounter::SetUiOrderBelow() {
    if (Engine::Canvas* canvas = _canvas.Get(); canvas && IsEnabled()) {
        canvas->SetOverrideSorting(false);
    }
}

void CoinsCounter::OnDestroy() {
    _valueUpdated.Reset();
    _languageChange.Reset();
}

void CoinsCounter::ShowValue() {
    if (Engine::TextComponent* count = _count.Get()) {
        count->SetText(SeedsUtils::ScoreFormat(_valueProvider->Count()));
    }
}

} // namespace Corvane::Tallyrun::Coins
