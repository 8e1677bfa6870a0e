/*
 * Puts the daily challenge's banner into a strip slot and passes the strip's calls on to it. On
 * show and hide the slot object is switched first, then the banner is told, and the matching event
 * is raised last, even when no banner is set.
 */
#include "menus/banners/adapters/DcBannerAdapter.h"

#include "daily_challenge/api/IDailyChallengeBanner.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::UI::Banners::DC {

void DcBannerAdapter::Initialize(const BannerScrolling::BannerData& data,
                                 DailyChallenge::IDailyChallengeBanner& banner,
                                 Engine::RectTransform* bannerContainer) {
    _data = data;
    _banner = &banner;
    _bannerContainer = bannerContainer;
    if (bannerContainer) {
        _banner->PlaceIn(*bannerContainer);
    }
    _banner->OnInitialize();
}

void DcBannerAdapter::Subscribe() {
    if (_banner) {
        _banner->Subscribe();
    }
}

void DcBannerAdapter::Unsubscribe() {
    if (_banner) {
        _banner->Unsubscribe();
    }
}

void DcBannerAdapter::Show() {
    if (_bannerContainer) {
        _bannerContainer->gameObject()->SetActive(true);
    }
    if (_banner) {
        // This runs again on each show, after the call in Initialize, so the banner's OnInitialize
        // has to bear being repeated.
        _banner->OnInitialize();
        _banner->Show();
    }
    _bannerShown(*this);
}

void DcBannerAdapter::Hide() {
    if (_bannerContainer) {
        _bannerContainer->gameObject()->SetActive(false);
    }
    if (_banner) {
        _banner->Hide();
    }
    _bannerHidden(*this);
}

} // namespace Corvane::Tallyrun::UI::Banners::DC
