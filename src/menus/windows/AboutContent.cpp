/*
 * Reads the about page's links from JSON and wires them to the page's buttons. ReadAboutLinks
 * produces the AboutLinks that Subscribe takes; Subscribe hides the buttons without a web link and
 * gives the others a press handler, which starts OpenNextFrame. Subscribe doesn't clear earlier
 * listeners, so Unsubscribe belongs between two calls.
 */
#include "menus/windows/AboutContent.h"

#include "core/utils/ApplicationUtils.h"
#include "engine/GameObject.h"
#include "session/api/platform/IGameAnalyticsSender.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Menus {

Base::Result<AboutLinks, AboutLinksFailure> ReadAboutLinks(std::string_view json) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which is told apart
    // from valid JSON of the wrong kind, such as [].
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded())
        return Base::Fail(AboutLinksFailure::NotJson, "the about links are not JSON");
    if (!root.is_object())
        return Base::Fail(AboutLinksFailure::BadShape, "the about links need a JSON object");
    AboutLinks links;
    // Pairs each key with the member it fills, so a new link needs its row here.
    const std::pair<const char*, std::string AboutLinks::*> fields[] = {
        {"StoreLink", &AboutLinks::StoreLink},
        {"CorvaneUrl", &AboutLinks::CorvaneUrl},
        {"CorvaneFacebookUrlApp", &AboutLinks::CorvaneFacebookUrlApp},
        {"CorvaneFacebookUrlWeb", &AboutLinks::CorvaneFacebookUrlWeb},
        {"TermsUrl", &AboutLinks::TermsUrl},
        {"PrivacyPolicyUrl", &AboutLinks::PrivacyPolicyUrl},
        {"LicensesUrl", &AboutLinks::LicensesUrl},
    };
    for (const auto& [key, field] : fields) {
        const auto found = root.find(key);
        if (found == root.end())
            continue;
        // Null counts as a wrong type too: {"TermsUrl": null} fails the whole read, while leaving
        // the key out gives an empty link.
        if (!found->is_string()) {
            return Base::Fail(AboutLinksFailure::BadShape,
                              std::string("the about link ") + key + " is not a text");
        }
        links.*field = found->get<std::string>();
    }
    return links;
}

void AboutContent::DescribeCopy(Engine::CopyDescription<AboutContent>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AboutContent::MoreGamesButton)
        .Reference(&AboutContent::VisitCorvaneButton)
        .Reference(&AboutContent::FacebookButton)
        .Reference(&AboutContent::TermsButton)
        .Reference(&AboutContent::PrivacyPolicyButton)
        .Reference(&AboutContent::LicensesButton);
}

void AboutContent::Subscribe(const AboutLinks& links,
                             std::shared_ptr<Platform::IGameAnalyticsSender> analytics,
                             std::function<void()> clickSound) {
    // One row per button; only the Facebook row carries an app link. The action is the name sent
    // to analytics.
    struct Entry {
        UI::VaneButton* button;
        std::string appLink;
        std::string webLink;
        const char* action;
    };
    const Entry entries[] = {
        {MoreGamesButton.Get(), {}, links.StoreLink, "other_games"},
        {VisitCorvaneButton.Get(), {}, links.CorvaneUrl, "visit"},
        {FacebookButton.Get(), links.CorvaneFacebookUrlApp, links.CorvaneFacebookUrlWeb, "facebook"},
        {TermsButton.Get(), {}, links.TermsUrl, "terms_of_service"},
        {PrivacyPolicyButton.Get(), {}, links.PrivacyPolicyUrl, "privacy_policy"},
        {LicensesButton.Get(), {}, links.LicensesUrl, "licenses"},
    };
    for (const Entry& entry : entries) {
        if (!entry.button)
            continue;
        // Sets the state both ways, so a button hidden by an earlier call shows again once its
        // link is filled.
        entry.button->gameObject()->SetActive(!entry.webLink.empty());
        if (entry.webLink.empty())
            continue;
        const bool licenses = entry.button == LicensesButton.Get();
        // Everything is captured by value, because the table is gone when the press comes and the
        // caller's links may be too.
        entry.button->Subscribe([this, analytics, clickSound, licenses, app = entry.appLink,
                                 web = entry.webLink, action = std::string(entry.action)] {
            if (clickSound)
                clickSound();
            if (analytics) {
                // The licences button sends two events: its own, then the common screen action.
                if (licenses)
                    analytics->SendSettingsLicensesButtonClicked();
                analytics->SendGScreenAction(Placement, action, std::nullopt, {}, {}, {}, {});
            }
            StartCoroutine(OpenNextFrame(app, web));
        });
    }
}

void AboutContent::Unsubscribe() {
    for (UI::VaneButton* button : {MoreGamesButton.Get(), VisitCorvaneButton.Get(), FacebookButton.Get(),
                                   TermsButton.Get(), PrivacyPolicyButton.Get(), LicensesButton.Get()}) {
        if (button)
            button->UnsubscribeAll();
    }
}

// Takes the links by value so that the coroutine owns them across the wait; references could
// dangle by the time it resumes.
Engine::Routine AboutContent::OpenNextFrame(std::string appLink, std::string webLink) {
    // Gives up one frame, so the click sound and the analytics calls come before the link opens.
    co_yield nullptr;
    Corvane::Utils::ApplicationUtils::OpenURL(appLink, webLink);
}

} // namespace Corvane::Tallyrun::Menus
