/*
 * Passes the banners adapter's show and hide requests on through its own two events, turning a
 * hide's event type and id into a kit banner id, and reads the visible list from the adapter on
 * demand.
 */
#include "events/framework/ui/banners/ClientEventsBannersProvider.h"

#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/banners/BannerMetaUtils.h"

namespace Corvane::Tallyrun::Events::Core {

ClientEventsBannersProvider::ClientEventsBannersProvider(EventsController& events)
    : _eventsController(&events) {
    SubControllerBannersAdapter& adapter = events.BannersAdapter();
    _showRequests = adapter.NewBannerRequestShow().Subscribe(
        [this](const std::shared_ptr<const BannerCreationData>& data) {
            // The event hands out a reference, so a null record is dropped here.
            if (data) {
                _onShow(*data);
            }
        });
    _hideRequests = adapter.BannerRequestHide().Subscribe([this](std::uint32_t type, std::uint32_t id) {
        _onHide(BannerMetaUtils::CreateVaneBannerId(_eventsController->BannerSystemId(), type, id));
    });
}

std::vector<std::shared_ptr<const VaneUI::Banners::BannerCreationData>>
ClientEventsBannersProvider::GetVisibleBanners() const {
    // A missing list comes back as an empty vector.
    return _eventsController->BannersAdapter().GetVisibleBannersNew().value_or(
        SubControllerBannersAdapter::NewBannerList{});
}

} // namespace Corvane::Tallyrun::Events::Core
