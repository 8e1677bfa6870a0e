#pragma once

#include "base/Result.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/helpers/VaneButton.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Platform {
class IGameAnalyticsSender;
}

namespace Corvane::Tallyrun::Menus {

// The about page's six links (`assets/settings/about_links.json`). An empty
// link hides its button; the social page opens its web link, so an empty
// web link hides it whatever the app link.
struct AboutLinks {
    std::string StoreLink;
    std::string CorvaneUrl;
    std::string CorvaneFacebookUrlApp;
    std::string CorvaneFacebookUrlWeb;
    std::string TermsUrl;
    std::string PrivacyPolicyUrl;
    std::string LicensesUrl;

    friend bool operator==(const AboutLinks&, const AboutLinks&) = default;
};

enum class AboutLinksFailure { NotJson, BadShape };

// Reads {"StoreLink": TEXT, ...} with the members' names as keys; a missing
// key is an empty link, unknown keys are ignored, a key that is not a text
// is an error.
Base::Result<AboutLinks, AboutLinksFailure> ReadAboutLinks(std::string_view json);

// The link buttons of the about window and the Me screen's about page.
// Templates fill the buttons.
class AboutContent final : public Engine::Behaviour {
public:
    static constexpr const char* Placement = "about";

    static void DescribeCopy(Engine::CopyDescription<AboutContent>& d);

    Engine::Handle<UI::VaneButton> MoreGamesButton;
    Engine::Handle<UI::VaneButton> VisitCorvaneButton;
    Engine::Handle<UI::VaneButton> FacebookButton;
    Engine::Handle<UI::VaneButton> TermsButton;
    Engine::Handle<UI::VaneButton> PrivacyPolicyButton;
    Engine::Handle<UI::VaneButton> LicensesButton;

    // Shows the buttons whose link is set and hooks them: a press plays the
    // click sound, sends the screen action ("other_games", "visit",
    // "facebook", "terms_of_service", "privacy_policy", "licenses"; the
    // licences' own event first) and opens its link a frame later. Any
    // argument may be empty.
    void Subscribe(const AboutLinks& links, std::shared_ptr<Platform::IGameAnalyticsSender> analytics,
                   std::function<void()> clickSound);
    // Every button's listeners go.
    void Unsubscribe();

private:
    Engine::Routine OpenNextFrame(std::string appLink, std::string webLink);
};

} // namespace Corvane::Tallyrun::Menus
