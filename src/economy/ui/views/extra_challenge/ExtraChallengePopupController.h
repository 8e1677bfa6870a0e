#pragma once

#include "economy/api/ICoinsFacade.h"
#include "economy/extra_challenge/IExtraChallengeViews.h"
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"
#include "economy/ui/views/coins/AnimatedCoinsValueProvider.h"
#include "economy/ui/views/coins/CoinsCounterData.h"
#include "economy/ui/views/extra_challenge/ExtraChallengePopupParts.h"
#include "engine/GameObject.h"
#include "ui/windows/WindowControllerBase.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::ExtraChallenge {

// What every coin bet popup's controller is: the window controller of its
// `PopupView`, opened with `Data` and named by `Self::ScreenID`. In Arabic the
// popup mirrors as every window does; its texts, set in code, mirror back.
template <class Self, class PopupView, class Data>
class ExtraChallengePopupController : public VaneUI::AbstractWindowController<PopupView>,
                                      public VaneUI::IOpen<Data> {
public:
    std::string ScreenId() const override { return std::string(Self::ScreenID); }

protected:
    // Puts `text`'s Arabic lines in order, then appends `appended` (see
    // ExtraChallengePopupParts::FixLinesNextFrame), once the view shows: a
    // reopened popup is filled while its view is still hidden.
    void FixLinesWhenShown(Engine::TextComponent* text, std::string appended = {}) {
        _linesFix.emplace(Engine::Handle<Engine::TextComponent>(text), std::move(appended));
        StartLinesFix();
    }
    void OnShow(bool playAnimation, std::function<void()> onComplete) override {
        VaneUI::WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
        StartLinesFix();
    }

    Data _data;

private:
    void StartLinesFix() {
        PopupView* view = this->View();
        if (_linesFix && view && view->gameObject()->activeInHierarchy()) {
            view->StartCoroutine(ExtraChallengePopupParts::FixLinesNextFrame(
                view->Localization, _linesFix->first, _linesFix->second));
            _linesFix.reset();
        }
    }

    std::optional<std::pair<Engine::Handle<Engine::TextComponent>, std::string>> _linesFix;
};

// The popups that count coins (an ExtraChallengeCounterPopupView): the
// counter shows `_coins`, which the controller disposes.
template <class Self, class PopupView>
class ExtraChallengeCounterPopupController
    : public ExtraChallengePopupController<Self, PopupView, ExtraChallengePopupData> {
public:
    ~ExtraChallengeCounterPopupController() override {
        if (_coins) {
            _coins->Dispose();
        }
    }

    // See ExtraChallengeCounterPopupView::PlaceCounterAt.
    void PlaceCounterAt(const Engine::RectTransform* parentCounter) {
        if (PopupView* view = this->View()) {
            view->PlaceCounterAt(parentCounter);
        }
    }

protected:
    // The counter starts at `shown`; without the view's coins it stays
    // hidden and `_coins` null.
    void StartCounter(std::int32_t shown, bool showActualValue) {
        PopupView* view = this->View();
        if (!view || !view->Coins) {
            return;
        }
        _coins = std::make_shared<Coins::AnimatedCoinsValueProvider>(
            std::make_shared<Coins::ActualCoinsValueProvider>(view->Coins), shown);
        if (showActualValue) {
            _coins->SetShowActualValue(true);
        }
        if (auto* counter = view->CoinsCounter.Get()) {
            counter->OnInit(std::any(Coins::CoinsCounterData{_coins, view->Localization}));
        }
    }
    void SubscribeCounter() {
        if (PopupView* view = this->View()) {
            if (auto* counter = view->CoinsCounter.Get()) {
                counter->OnSubscribe();
            }
        }
    }

    std::shared_ptr<Coins::AnimatedCoinsValueProvider> _coins;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
