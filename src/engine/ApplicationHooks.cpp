/*
 * Connects the program's platform helpers and the project context lookup to the host. Install
 * hands over callbacks that capture nothing and look up the current host each time they run, so
 * they go on working when another host becomes current. Opening a link and going to the background
 * end in events, which leave the visible effect to their listeners.
 */
#include "engine/ApplicationHooks.h"

#include "core/di/ProjectContext.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/TemplateRegistry.h"

#include <memory>

namespace Corvane::Engine {

void ApplicationHooks::OpenUrl(const std::string& url) {
    _urlOpenRequested.Invoke(url);
}

namespace {

// The object's project context component, shared with the object.
std::shared_ptr<Core::DI::ProjectContext> ProjectContextOn(GameObject* go, bool includeInactive) {
    for (Component* c : go->GetComponentsInChildren<Component>(includeInactive)) {
        if (auto* context = dynamic_cast<Core::DI::ProjectContext*>(c)) {
            // Shares the component's own ownership count but points at its ProjectContext part, so
            // holding the result keeps the component's memory.
            return std::shared_ptr<Core::DI::ProjectContext>(c->shared_from_this(), context);
        }
    }
    return nullptr;
}

std::shared_ptr<Core::DI::ProjectContext> FindProjectContext() {
    Gamehost* host = Gamehost::CurrentOrNull();
    if (host == nullptr) {
        return nullptr;
    }
    // Kept roots come first, so a context there wins over one among the other roots.
    for (const auto& roots : {host->GetKeptRootGameObjects(), host->GetRootGameObjects()}) {
        for (GameObject* root : roots) {
            if (auto found = ProjectContextOn(root, false)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<Core::DI::ProjectContext> MakeProjectContext() {
    Gamehost* host = Gamehost::CurrentOrNull();
    const auto view = TemplateRegistry::Find("ProjectContext");
    if (host == nullptr || !view) {
        return nullptr;
    }
    GameObject* made = Instantiate(*view, nullptr, {DeviceKind::Phone, host->orientation()});
    // Inactive components count here, unlike in the scene lookup, so a template made inactive
    // still yields its context.
    return made ? ProjectContextOn(made, true) : nullptr;
}

} // namespace

void ApplicationHooks::Install() {
    Utils::ApplicationPlatform platform;
    platform.Reachability = [] {
        Gamehost* host = Gamehost::CurrentOrNull();
        return host ? host->applicationHooks().Reachability()
                    : Utils::NetworkReachability::ReachableViaLocalAreaNetwork;
    };
    platform.GoToBackground = [] {
        if (Gamehost* host = Gamehost::CurrentOrNull()) {
            host->applicationHooks().GoToBackground(*host);
        }
    };
    platform.OpenUrl = [](const std::string& url) {
        if (Gamehost* host = Gamehost::CurrentOrNull()) {
            host->applicationHooks().OpenUrl(url);
        }
    };
    platform.Quit = [] {
        if (Gamehost* host = Gamehost::CurrentOrNull()) {
            host->Quit();
        }
    };
    Utils::ApplicationUtils::SetPlatform(std::move(platform));
    Core::DI::ProjectContext::SetSceneLookup(&FindProjectContext);
    Core::DI::ProjectContext::SetTemplate(&MakeProjectContext);
}

void ApplicationHooks::GoToBackground(Gamehost& host) {
    // The event comes last: its listeners run after the host was told of the lost focus and the
    // pause.
    host.SetFocus(false);
    host.SetPaused(true);
    _backgroundRequested.Invoke();
}

} // namespace Corvane::Engine
