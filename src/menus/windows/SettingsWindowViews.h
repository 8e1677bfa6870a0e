#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"

#include <functional>

namespace Corvane::Engine {
class GameObject;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizedTextTextField;
}
namespace Corvane::Tallyrun::ModulesImplementation {
class MeSettingsWindowContent;
}

namespace Corvane::Tallyrun::Menus {

class AboutContent;

// The settings window's list (templates fill the members): the entry into
// the sub-settings, support, privacy, how to play, the mini game, about,
// the unread-replies counter on my tickets, and done.
class SettingsWindowView final : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "menus.settings";

    static void DescribeCopy(Engine::CopyDescription<SettingsWindowView>& d);

    Engine::Handle<UI::VaneButton> SubSettingsButton;
    Engine::Handle<UI::VaneButton> HelpButton;
    Engine::Handle<UI::VaneButton> MyTicketsButton;
    Engine::Handle<UI::VaneButton> HowToButton;
    Engine::Handle<UI::VaneButton> MiniGameButton;
    Engine::Handle<UI::VaneButton> AboutGameButton;
    Engine::Handle<UI::VaneButton> PrivacyPreferencesButton;
    Engine::Handle<Localization::LocalizedTextTextField> PrivacyPreferencesText;
    Engine::Handle<UI::VaneButton> PrivacyRightsButton;
    // Hidden unless the window was opened with a developer page.
    Engine::Handle<UI::VaneButton> DeveloperButton;
    Engine::Handle<UI::VaneButton> DoneButton;
    Engine::Handle<Engine::GameObject> TicketsCounter;
    Engine::Handle<Engine::TextComponent> TicketsCounterText;

    // What the privacy-preferences entry's height adds to its text's.
    static constexpr float PrivacyEntryMargins = 23.58f;

    // The counter hides below 1, else shows the count.
    void SetZendeskUnreadMessageCount(int count);
    // While the view is shown: the privacy-preferences entry takes the key,
    // and a frame later, once its text has laid out, its height becomes the
    // text's preferred height plus the margins (the width stays).
    void SetPrivacyPreferencesKey(const std::string& key);

protected:
    // Every button's listeners go.
    void OnUnsubscribe() override;

private:
    Engine::Routine FitPrivacyEntry();
};

// The sub-settings window: the sound, vibration and auto-lock switches of
// the Me screen's settings page, a back and a done button.
class SubSettingsWindowView final : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "menus.sub_settings";

    static void DescribeCopy(Engine::CopyDescription<SubSettingsWindowView>& d);

    Engine::Handle<ModulesImplementation::MeSettingsWindowContent> Content;
    Engine::Handle<UI::VaneButton> BackButton;
    Engine::Handle<UI::VaneButton> DoneButton;

    void Init() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;

protected:
    void OnUnsubscribe() override;
    void OnUnload() override;
};

// The about window: the game's name and version and the links that are
// set; left by back only.
class AboutWindowView final : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "menus.about";

    static void DescribeCopy(Engine::CopyDescription<AboutWindowView>& d);

    Engine::Handle<Engine::TextComponent> VersionText;
    Engine::Handle<AboutContent> Links;
    Engine::Handle<UI::VaneButton> BackButton;

protected:
    void OnUnsubscribe() override;
};

} // namespace Corvane::Tallyrun::Menus
