/*
 * Gives the settings, sub-settings and about views their runtime behaviour: updating the unread
 * counter and the privacy entry, passing show, hide and unload on to embedded content, and
 * dropping button listeners. DescribeCopy names the handles that belong to a view's copy
 * description, so a new handle member has to be added there too. Handles may be empty, and they
 * are checked before use. In the sub-settings view the base class goes first on init and show, and
 * last on hide.
 */
#include "menus/windows/SettingsWindowViews.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/me/MeSettingsWindowContent.h"
#include "menus/windows/AboutContent.h"
#include "menus/windows/SettingsServices.h"

#include <string>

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
        .Reference(&SettingsWindowView::DeveloperButton)
        .Reference(&SettingsWindowView::DoneButton)
        .Reference(&SettingsWindowView::TicketsCounter)
        .Reference(&SettingsWindowView::TicketsCounterText);
}

// The text and the badge are separate handles, so either may be missing without stopping the
// other. A count of 0 or -2 leaves an empty string, and 3 gives "3".
void SettingsWindowView::SetZendeskUnreadMessageCount(int count) {
    if (TicketsCounterText)
        TicketsCounterText->SetText(count < 1 ? std::string() : std::to_string(count));
    if (TicketsCounter)
        TicketsCounter->SetActive(count >= 1);
}

void SettingsWindowView::SetPrivacyPreferencesKey(const std::string& key) {
    Localization::LocalizedTextTextField* field = PrivacyPreferencesText.Get();
    // A key that arrives while the view is inactive is dropped, not remembered, so the caller has
    // to send it again once the view is shown.
    if (!field || !gameObject()->activeInHierarchy())
        return;
    if (field->Key != key)
        field->SetKeyProperty(key);
    // Started even when the key is unchanged, so each call on a shown view measures the entry
    // again.
    StartCoroutine(FitPrivacyEntry());
}

Engine::Routine SettingsWindowView::FitPrivacyEntry() {
    co_yield nullptr;
    // The handles are resolved after the wait, because a raw pointer taken before it could be
    // stale by now.
    UI::VaneButton* entry = PrivacyPreferencesButton.Get();
    Localization::LocalizedTextTextField* field = PrivacyPreferencesText.Get();
    auto* text = field ? field->GetComponent<Engine::TextComponent>() : nullptr;
    if (!entry || !text)
        co_return;
    // The text's own preferred height, not its rect's: the label fills the
    // entry, so its rect would grow the entry at every show.
    const float height = text->preferredHeight() + PrivacyEntryMargins;
    // The rect and, where there is one, the layout element get the same height, so a layout pass
    // that reads the preferred height agrees with the rect. A text 20 high gives 20 + 23.58 =
    // 43.58.
    Engine::RectTransform* rect = entry->rectTransform();
    rect->SetSizeDelta({rect->sizeDelta().x, height});
    if (auto* layout = entry->GetComponent<Engine::LayoutElement>())
        layout->SetPreferredHeight(height);
}

void SettingsWindowView::OnUnsubscribe() {
    // A button added to the view has to join this list as well, or its listeners outlive the
    // unsubscribe.
    for (UI::VaneButton* button :
         {SubSettingsButton.Get(), HelpButton.Get(), MyTicketsButton.Get(), HowToButton.Get(),
          MiniGameButton.Get(), AboutGameButton.Get(), PrivacyPreferencesButton.Get(),
          PrivacyRightsButton.Get(), DeveloperButton.Get(), DoneButton.Get()}) {
        if (button)
            button->UnsubscribeAll();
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
    if (!Content)
        return;
    // The window's switches are the Me page's, over the same services.
    const auto services = SettingsServices::Find();
    // Without services the content is still initialised, but with an empty std::any in place of
    // the pages.
    Content->OnInit(services ? std::any(services->Pages) : std::any());
}

void SubSettingsWindowView::ShowLogic(std::function<void()> onComplete) {
    // The callback is moved into the base call, so it must not be used after this line.
    AbstractWindowView::ShowLogic(std::move(onComplete));
    if (Content)
        Content->ShowLogic();
}

void SubSettingsWindowView::HideLogic(std::function<void()> onComplete) {
    if (Content)
        Content->HideLogic();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void SubSettingsWindowView::OnUnsubscribe() {
    if (Content)
        Content->OnUnsubscribe();
    for (UI::VaneButton* button : {BackButton.Get(), DoneButton.Get()}) {
        if (button)
            button->UnsubscribeAll();
    }
}

void SubSettingsWindowView::OnUnload() {
    if (Content)
        Content->OnUnload();
}

void AboutWindowView::DescribeCopy(Engine::CopyDescription<AboutWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&AboutWindowView::VersionText)
        .Reference(&AboutWindowView::Links)
        .Reference(&AboutWindowView::BackButton);
}

void AboutWindowView::OnUnsubscribe() {
    if (BackButton)
        BackButton->UnsubscribeAll();
    if (Links)
        Links->Unsubscribe();
}

} // namespace Corvane::Tallyrun::Menus
