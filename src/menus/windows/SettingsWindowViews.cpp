#include "menus/windows/SettingsWindowViews.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/me/MeSettingsWindowContent.h"
#include "menus/windows/SettingsServices.h"

namespace Corvane::Tallyrun::Menus {

void SettingsWindowView::DescribeCopy(Engine::CopyDescription<SettingsWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&SettingsWindowView::SubSettingsButton)
        .Reference(&SettingsWindowView::HelpButton)
        .Reference(&SettingsWindowView::MyTicketsButton)
        .Reference(&SettingsWindowView::HowToButton)
        .Reference(&SettingsWindowView::MiniGameButton)
        .Reference(&SettingsWindowView::AboutGameButton)
        .Reference(&SettingsWindowView::PrivacyPreferencesButton)
        .Reference(&SettingsWindowView::PrivacyPreferencesText)
        .Reference(&SettingsWindowView::PrivacyRightsButton)
        .Reference(&SettingsWindowView::DoneButton)
        .Reference(&SettingsWindowView::TicketsCounter)
        .Reference(&SettingsWindowView::TicketsCounterText);
}

void SettingsWindowView::SetZendeskUnreadMessageCount(int count) {
    if (TicketsCounterText) TicketsCounterText->SetText(count < 1 ? std::string() : std::to_string(count));
    if (TicketsCounter) TicketsCounter->SetActive(count >= 1);
}

void SettingsWindowView::OnUnsubscribe() {
    for (UI::VaneButton* button :
         {SubSettingsButton.Get(), HelpButton.Get(), MyTicketsButton.Get(), HowToButton.Get(), MiniGameButton.Get(),
          AboutGameButton.Get(), PrivacyPreferencesButton.Get(), PrivacyRightsButton.Get(), DoneButton.Get()}) {
        if (button) button->UnsubscribeAll();
    }
}

void SubSettingsWindowView::DescribeCopy(Engine::CopyDescription<SubSettingsWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&SubSettingsWindowView::Content)
        .Reference(&SubSettingsWindowView::BackButton)
        .Reference(&SubSettingsWindowView::DoneButton);
}

void SubSettingsWindowView::Init() {
    AbstractWindowView::Init();
    if (!Content) return;
    // The window's switches are the Me page's, over the same services.
    const auto services = SettingsServices::Find();
    Content->OnInit(services ? std::any(services->Pages) : std::any());
}

void SubSettingsWindowView::ShowLogic(std::function<void()> onComplete) {
    AbstractWindowView::ShowLogic(std::move(onComplete));
    if (Content) Content->ShowLogic();
}

void SubSettingsWindowView::HideLogic(std::function<void()> onComplete) {
    if (Content) Content->HideLogic();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void SubSettingsWindowView::OnUnsubscribe() {
    if (Content) Content->OnUnsubscribe();
    for (UI::VaneButton* button : {BackButton.Get(), DoneButton.Get()}) {
        if (button) button->UnsubscribeAll();
    }
}

void SubSettingsWindowView::OnUnload() {
    if (Content) Content->OnUnload();
}

void AboutWindowView::DescribeCopy(Engine::CopyDescription<AboutWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&AboutWindowView::VersionText)
        .Reference(&AboutWindowView::BackButton);
}

void AboutWindowView::OnUnsubscribe() {
    if (BackButton) BackButton->UnsubscribeAll();
}

} // namespace Corvane::Tallyrun::Menus
