#include "menus/banners/BannerAppStateSender.h"

#include "platform/api/IAdsManagerTallyrun.h"

namespace Corvane::Tallyrun::UI::Banners {

void BannerAppStateSender::TrackUserAction() {
    if (_ads) {
        _ads->TrackUserAction();
    }
}

} // namespace Corvane::Tallyrun::UI::Banners
