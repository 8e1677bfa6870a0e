#pragma once

#include "engine/Object.h"
#include "menus/me/MePageServices.h"
#include "ui/windows/AbstractWindowContent.h"

#include <memory>

namespace Corvane::Engine {
class TextComponent;
}
namespace Corvane::Tallyrun::Menus {
class AboutContent;
}

namespace Corvane::Tallyrun::ModulesImplementation {

// The AboutGame entry's page: the game's name and its version, written as
// the text of "about_app_version" ("Version {0}") each time it shows, and
// the links that are set.
class MeAboutWindowContent final : public VaneUI::AbstractWindowContent {
public:
    static constexpr const char* VersionKey = "about_app_version";

    static void DescribeCopy(Engine::CopyDescription<MeAboutWindowContent>& d);

    Engine::Handle<Engine::TextComponent> VersionText;
    Engine::Handle<Menus::AboutContent> Links;

    // `data` holds a shared_ptr<MePageServices> (the version, the links,
    // the analytics and the click sound).
    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override {}
    void OnOrientationChanged() override {}

private:
    std::shared_ptr<MePageServices> _services;
};

} // namespace Corvane::Tallyrun::ModulesImplementation
