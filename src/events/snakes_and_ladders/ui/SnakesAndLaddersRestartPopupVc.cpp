#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupVc.h"

#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/windows/IWindowsManager.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersRestartPopupVc::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersRestartPopupVc>& d) {
    d.Base<Core::CommonEventCorePopupVcBase>()
        .Reference(&SnakesAndLaddersRestartPopupVc::_textTitle)
        .Reference(&SnakesAndLaddersRestartPopupVc::_textDescription)
        .Reference(&SnakesAndLaddersRestartPopupVc::_textOk)
        .Reference(&SnakesAndLaddersRestartPopupVc::_textToEvent)
        .Reference(&SnakesAndLaddersRestartPopupVc::_buttonOk)
        .Reference(&SnakesAndLaddersRestartPopupVc::_buttonToEvent);
}

void SnakesAndLaddersRestartPopupVc::Open(const SnakesAndLaddersRestartPopupSettings& settings) {
    _settings = settings;
    IsRealHide = false;
    if (_settings.OnOpen) {
        _settings.OnOpen();
    }
}

void SnakesAndLaddersRestartPopupVc::ShowLogic(std::function<void()> onComplete) {
    const std::pair<Engine::TextComponent*, const std::string*> texts[] = {{_textTitle.Get(), &_settings.Title},
                                                                          {_textDescription.Get(), &_settings.Text},
                                                                          {_textOk.Get(), &_settings.Ok},
                                                                          {_textToEvent.Get(), &_settings.ToEvent}};
    for (const auto& [field, text] : texts) {
        if (field) {
            field->SetText(*text);
        }
    }
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
}

void SnakesAndLaddersRestartPopupVc::OnSubscribe() {
    if (Engine::Button* ok = _buttonOk.Get()) {
        _okClick = ok->onClick().Subscribe([this] { OnClickOk(); });
    }
    if (Engine::Button* toEvent = _buttonToEvent.Get()) {
        _toEventClick = toEvent->onClick().Subscribe([this] { OnClickToEvent(); });
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape([this] { OnClickOk(); });
    }
}

void SnakesAndLaddersRestartPopupVc::OnUnsubscribe() {
    _okClick.Reset();
    _toEventClick.Reset();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape({});
    }
}

void SnakesAndLaddersRestartPopupVc::OnRealClose() {
    // A copy: the action may open a window that reuses this one.
    if (const auto onClosed = _settings.OnClosed) {
        onClosed();
    }
}

void SnakesAndLaddersRestartPopupVc::Sound() const {
    if (_settings.SoundsClick) {
        _settings.SoundsClick();
    }
}

void SnakesAndLaddersRestartPopupVc::OnClickOk() {
    Sound();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Close(::Corvane::Core::TypeKey::Of<SnakesAndLaddersRestartPopupVc>(), true);
    }
}

void SnakesAndLaddersRestartPopupVc::OnClickToEvent() {
    Sound();
    if (const auto onToEvent = _settings.OnToEventClick) {
        onToEvent();
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
