/*
 * Starts an advert only when the manager exists, is enabled and has the placement ready, then
 * turns the end of the advert's task into a state event.
 */
#include "ui/helpers/InterstitialAdverts.h"

#include "core/tasks/DetachedTasks.h"
#include "session/api/platform/IAdsManagerTallyrun.h"

namespace Corvane::Tallyrun::UI {

InterstitialAdverts::InterstitialAdverts(std::shared_ptr<Platform::IAdsManagerTallyrun> ads)
    : _ads(std::move(ads)) {}

InterstitialAdverts::~InterstitialAdverts() = default;

bool InterstitialAdverts::Show(const std::string& placement) {
    if (!_ads || !_ads->IsInterstitialEnable() || !_ads->IsInterstitialReady(placement)) {
        return false;
    }
    Core::Tasks::Task<> shown = _ads->ShowInterstitialAdAsync(placement);
    // The weak pointer expires with this object, so a continuation that runs after destruction
    // never touches the captured `this`.
    shown.ContinueWith([this, alive = std::weak_ptr<int>(_alive)](const Core::Tasks::Task<>&) {
        if (!alive.expired()) {
            _stateChanged.Invoke(Platform::AdState::closed);
        }
    });
    Core::Tasks::Forget(shown);
    return true;
}

} // namespace Corvane::Tallyrun::UI
