/*
 * Runs the about page from the services handed over in OnInit, which must come before OnSubscribe
 * and ShowLogic for them to have an effect. Subscribing wires the links, and showing rebuilds the
 * version line.
 */
#include "menus/me/MeAboutWindowContent.h"

#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "menus/windows/AboutContent.h"
#include "ui/helpers/StringExtensions.h"

namespace Corvane::Tallyrun::ModulesImplementation {

void MeAboutWindowContent::DescribeCopy(Engine::CopyDescription<MeAboutWindowContent>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&MeAboutWindowContent::VersionText)
        .Reference(&MeAboutWindowContent::Links);
}

void MeAboutWindowContent::OnInit(const std::any& data) {
    // The pointer form of any_cast gives null on another type instead of throwing, so foreign data
    // or a null pointer leaves _services as it was.
    if (const auto* services = std::any_cast<std::shared_ptr<MePageServices>>(&data); services && *services) {
        _services = *services;
    }
}

void MeAboutWindowContent::OnSubscribe() {
    if (!Links)
        return;
    if (_services) {
        Links->Subscribe(_services->Links, _services->Analytics, _services->PlayClickSound);
    } else {
        // Without services the links are still subscribed, with no targets, analytics or click
        // sound.
        Links->Subscribe({}, nullptr, nullptr);
    }
}

void MeAboutWindowContent::OnUnsubscribe() {
    if (Links)
        Links->Unsubscribe();
}

void MeAboutWindowContent::ShowLogic() {
    gameObject()->SetActive(true);
    if (!VersionText)
        return;
    const MePageServices none;
    const MePageServices& services = _services ? *_services : none;
    // A language without the key still shows the number.
    std::string format = services.Localization->GetValueByKey(VersionKey);
    // With "Version {0}" and version 1.4 the line reads "Version 1.4"; a text that is just its key
    // has no slot and becomes "{0}", giving "1.4".
    if (format.find("{0}") == std::string::npos)
        format = "{0}";
    VersionText->SetText(UI::StringExtensions::FixArabic(*services.Localization,
                                                         Base::Format(format, services.Version), false));
}

void MeAboutWindowContent::HideLogic() {
    gameObject()->SetActive(false);
}

} // namespace Corvane::Tallyrun::ModulesImplementation
