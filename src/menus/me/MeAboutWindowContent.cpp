#include "menus/me/MeAboutWindowContent.h"

#include "base/Format.h"
#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "l10n/api/ILocalizationController.h"

namespace Corvane::Tallyrun::ModulesImplementation {

void MeAboutWindowContent::DescribeCopy(Engine::CopyDescription<MeAboutWindowContent>& d) {
    d.Base<Engine::Behaviour>().Reference(&MeAboutWindowContent::VersionText);
}

void MeAboutWindowContent::OnInit(const std::any& data) {
    if (const auto* services = std::any_cast<std::shared_ptr<MePageServices>>(&data); services && *services) {
        _version = (*services)->Version;
    }
}

void MeAboutWindowContent::ShowLogic() {
    gameObject()->SetActive(true);
    if (!VersionText) return;
    const auto localization = Localization::ILocalizationController::Instance();
    // A language without the key still shows the number.
    std::string format = localization ? localization->GetValueByKey(VersionKey) : std::string();
    if (format.find("{0}") == std::string::npos) format = "{0}";
    VersionText->SetText(Base::Format(format, _version));
}

void MeAboutWindowContent::HideLogic() { gameObject()->SetActive(false); }

} // namespace Corvane::Tallyrun::ModulesImplementation
