/*
 * Forwards the player's action on the strip to the adverts manager when there is one.
 */
#include "menus/banners/BannerAppStateSender.h"

#include "session/api/platform/IAdsManagerTallyrun.h"

namespace Corvane::Tallyrun::UI::Banners {

void BannerAppStateSender::TrackUserAction() {
    if (_ads) {
        _ads->TrackUserAction();
    }
}

} // namespace Corvane::Tallyrun::UI::Banners
