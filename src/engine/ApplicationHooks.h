#pragma once

#include "base/Event.h"
#include "core/utils/ApplicationUtils.h"

#include <string>

namespace Corvane::Engine {

class Gamehost;

// What the program's platform helpers do in this engine. The host installs
// them when it is made, and they act on the host current at the call:
// - ApplicationUtils::Quit quits the host (the window closes, a headless run
//   ends at the end of the frame); GoToBackground loses focus and pauses as a
//   phone does and raises backgroundRequested (the window minimises);
//   OpenURL raises urlOpenRequested (the window opens http and https links in
//   the browser); IsInternetConnection reads Reachability.
// - ProjectContext's scene lookup finds an active project context component
//   among the loaded objects; its template is the registered view template
//   named "ProjectContext".
// With no host current they do nothing, and the network reads as reachable.
class ApplicationHooks {
public:
    // Installs the hooks; the host does this when it is made.
    static void Install();

    Utils::NetworkReachability Reachability() const { return _reachability; }
    void SetReachability(Utils::NetworkReachability value) { _reachability = value; }
    Base::Event<const std::string&>& urlOpenRequested() { return _urlOpenRequested; }
    Base::Event<>& backgroundRequested() { return _backgroundRequested; }
    // The window was minimised or restored by the player or the desktop
    // (a phone's app going to the background and coming back).
    Base::Event<>& windowMinimised() { return _windowMinimised; }
    Base::Event<>& windowRestored() { return _windowRestored; }

    void OpenUrl(const std::string& url);
    void GoToBackground(Gamehost& host);

private:
    Utils::NetworkReachability _reachability = Utils::NetworkReachability::ReachableViaLocalAreaNetwork;
    Base::Event<const std::string&> _urlOpenRequested;
    Base::Event<> _backgroundRequested;
    Base::Event<> _windowMinimised;
    Base::Event<> _windowRestored;
};

} // namespace Corvane::Engine
