/*
 * Connects the filtered rating window's view to the rate-us logic. Open stores the settings,
 * OnInit gives the view its localization callback, and OnSubscribe wires the buttons, whose
 * handlers all end in Answer. Answer plays the click, reports the choice, starts the native review
 * for five stars and closes the window.
 */
#include "platform/ui/rateus/RateUsFilteredWindowController.h"

#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "platform/rateus/INativeRateUsProvider.h"
#include "platform/rateus/RateUsController.h"
#include "platform/rateus/RateUsLocalizationFacade.h"
#include "session/api/l10n/IPlaybackController.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Platform {

using RateUsAnalytics::PopupAction;

void RateUsFilteredWindowController::Open(const RateUsWindowSettings& value) {
    _settings = value;
    // Without a view the settings are still kept, but no sorting order is applied.
    if (RateUsFilteredWindowView* view = View()) {
        view->SetSortingOrder(_settings.SortingOrder);
    }
}

void RateUsFilteredWindowController::OnInit() {
    if (RateUsFilteredWindowView* view = View()) {
        // The view's UpdateLayout returns early until this callback is set.
        view->UpdateLocalization = [this] { UpdateLocalization(); };
    }
}

void RateUsFilteredWindowController::OnSubscribe() {
    if (RateUsFilteredWindowView* view = View()) {
        view->SubscribeButtons([this] { OnYes(); }, [this] { OnNo(); }, [this] { OnClose(); });
    }
    // A handler that does nothing takes the escape key; OnUnsubscribe then replaces it with an
    // empty function.
    Manager()->SetOnEscape([] {});
}

void RateUsFilteredWindowController::OnUnsubscribe() {
    Manager()->SetOnEscape({});
}

void RateUsFilteredWindowController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    VaneUI::WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
    if (RateUsFilteredWindowView* view = View()) {
        view->UpdateLayout();
    }
}

void RateUsFilteredWindowController::UpdateLocalization() {
    RateUsFilteredWindowView* view = View();
    if (!view) {
        return;
    }
    for (Engine::TextComponent* text : view->Texts()) {
        if (!text) {
            continue;
        }
        // The facade's controllers are set before StartUp so that the text starts with the right
        // language and fonts. Without a facade the field starts with what it already has.
        if (auto* field = text->gameObject()->GetComponent<Localization::LocalizedTextTextField>()) {
            if (const RateUsLocalizationFacade* facade = _settings.LocalizationFacade) {
                field->SetLocalization(facade->CurrentController(), facade->CurrentFontsController());
            }
            field->StartUp();
        }
    }
}

void RateUsFilteredWindowController::OnYes() {
    Answer(PopupAction::stars5);
}

void RateUsFilteredWindowController::OnNo() {
    Answer(PopupAction::stars1);
}

void RateUsFilteredWindowController::OnClose() {
    Answer(PopupAction::close);
}

void RateUsFilteredWindowController::Answer(PopupAction action) {
    if (_sounds) {
        _sounds->PlaySound(ClickSound, 0);
    }
    RateUsController* prompt = _settings.Controller;
    RateUsLogicController* logic = prompt ? prompt->Controller() : nullptr;
    // Without a prompt or its logic controller nothing is reported or rated, yet the click still
    // sounds and the window still closes.
    if (logic) {
        // Sent before SetAsRated, so the event carries the success counter as it stood when the
        // player answered.
        RateUsAnalytics::SendActionEvent(logic->SuccessCounter(), RateUsAnalytics::Type::filtred,
                                         _settings.Placement, action);
        if (action == PopupAction::stars5) {
            // Rated whether or not the player then reviews.
            logic->SetAsRated();
            prompt->RateUsProvider().ShowRateDialog(RateUsController::ShowRateDelayMs);
        }
    }
    Manager()->Back();
}

} // namespace Corvane::Platform
