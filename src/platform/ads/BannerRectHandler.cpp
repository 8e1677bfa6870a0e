/*
 * Passes the screen area of the component's own RectTransform to the adverts module as the banner
 * rectangle.
 */
#include "platform/ads/BannerRectHandler.h"

#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "platform/ads/AdsManager.h"

namespace Corvane::Platform {

void BannerRectHandler::DescribeCopy(Engine::CopyDescription<BannerRectHandler>& d) {
    d.Base<Engine::Behaviour>();
}

void BannerRectHandler::Apply(IAdsImplementation& adsManager) const {
    // Measured at the moment of the call, so a later layout change needs another Apply.
    adsManager.SetBannerNormalizedRect(AdsManager::GetNativeAdPos(*rectTransform()), false);
}

} // namespace Corvane::Platform
