#pragma once

#include "platform/ads/IAdsProvider.h"

#include <memory>

namespace Corvane::Platform::AdsProviderFactory {

// Both give a new provider over the native adverts plugins.
std::unique_ptr<IAdsProvider> GetImplementation();
std::unique_ptr<IAdsProvider> CreateAndroidProvider();

} // namespace Corvane::Platform::AdsProviderFactory
