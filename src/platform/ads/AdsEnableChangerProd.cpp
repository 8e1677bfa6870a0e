/*
 * Connects the switches of the four advert kinds to the IAdsProvider. The getters ask the provider
 * directly, while the setters go through SetAdState, so until OnInitialized has run a getter does
 * not reflect a request that is still kept.
 */
#include "platform/ads/AdsEnableChangerProd.h"

#include "platform/ads/IAdsProvider.h"

namespace Corvane::Platform {

bool AdsEnableChangerProd::IsBannerEnable() const {
    return AdsProvider().IsBannerEnable();
}
bool AdsEnableChangerProd::IsInterstitialEnable() const {
    return AdsProvider().IsInterstitialEnable();
}
bool AdsEnableChangerProd::IsRewardedEnable() const {
    return AdsProvider().IsRewardedEnable();
}
bool AdsEnableChangerProd::IsCrossPromoEnable() const {
    return AdsProvider().IsCrossPromoEnable();
}

void AdsEnableChangerProd::SetIsBannerEnable(bool value) {
    // The value is captured by copy because the action may run later. Calls with true and then
    // false before initialisation leave one kept action, and the provider receives only false.
    SetAdState([this, value] { AdsProvider().SetIsBannerEnable(value); }, SetBannerStateAfterInit);
}
void AdsEnableChangerProd::SetIsInterstitialEnable(bool value) {
    SetAdState([this, value] { AdsProvider().SetIsInterstitialEnable(value); },
               SetInterstitialStateAfterInit);
}
void AdsEnableChangerProd::SetIsRewardedEnable(bool value) {
    SetAdState([this, value] { AdsProvider().SetIsRewardedEnable(value); }, SetRewardedStateAfterInit);
}
void AdsEnableChangerProd::SetIsCrossPromoEnable(bool value) {
    SetAdState([this, value] { AdsProvider().SetIsCrossPromoEnable(value); }, SetCrossPromoStateAfterInit);
}

} // namespace Corvane::Platform
