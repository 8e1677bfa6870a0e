#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupVc.h"

#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/windows/IWindowsManager.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersNoDicePopupVc::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersNoDicePopupVc>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&SnakesAndLaddersNoDicePopupVc::_title)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_text)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_buttonText)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_getButton)
        .Reference(&SnakesAndLaddersNoDicePopupVc::_closeButton);
}

void SnakesAndLaddersNoDicePopupVc::Open(const SnakesAndLaddersNoDicePopupSettings& settings) { _settings = settings; }

void SnakesAndLaddersNoDicePopupVc::ShowLogic(std::function<void()> onComplete) {
    const std::pair<Engine::TextComponent*, const std::string*> texts[] = {
        {_title.Get(), &_settings.Title}, {_text.Get(), &_settings.Text}, {_buttonText.Get(), &_settings.Button}};
    for (const auto& [field, text] : texts) {
        if (field) {
            field->SetText(*text);
        }
    }
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void SnakesAndLaddersNoDicePopupVc::OnSubscribe() {
    if (Engine::Button* get = _getButton.Get()) {
        _getClick = get->onClick().Subscribe([this] { OnGetClick(); });
    }
    if (Engine::Button* close = _closeButton.Get()) {
        _closeClick = close->onClick().Subscribe([this] { OnCloseClick(); });
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape([this] { OnCloseClick(); });
    }
}

void SnakesAndLaddersNoDicePopupVc::OnUnsubscribe() {
    _getClick.Reset();
    _closeClick.Reset();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape({});
    }
}

void SnakesAndLaddersNoDicePopupVc::Close() {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Close(::Corvane::Core::TypeKey::Of<SnakesAndLaddersNoDicePopupVc>(), true);
    }
}

void SnakesAndLaddersNoDicePopupVc::OnGetClick() {
    // Copies: closing may hand this window another opening's settings.
    const auto sound = _settings.SoundsClick;
    const auto onGet = _settings.OnGetClick;
    if (sound) {
        sound();
    }
    Close();
    if (onGet) {
        onGet();
    }
}

void SnakesAndLaddersNoDicePopupVc::OnCloseClick() {
    if (const auto sound = _settings.SoundsClick) {
        sound();
    }
    Close();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
