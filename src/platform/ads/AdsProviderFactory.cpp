/*
 * Creates the adverts provider and hands its ownership to the caller; GetImplementation, which
 * AdsManager uses, simply forwards to CreateAndroidProvider.
 */
#include "platform/ads/AdsProviderFactory.h"

#include "platform/ads/AdsProviderAndroid.h"

namespace Corvane::Platform::AdsProviderFactory {

std::unique_ptr<IAdsProvider> GetImplementation() {
    return CreateAndroidProvider();
}

std::unique_ptr<IAdsProvider> CreateAndroidProvider() {
    return std::make_unique<AdsProviderAndroid>();
}

} // namespace Corvane::Platform::AdsProviderFactory
