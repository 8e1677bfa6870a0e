#pragma once

#include "events/framework/contract/EventsAdapters.h"
#include "platform/api/IBannerTypeProvider.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Binding {

// "custom" while the small banner variants are in use, else "standard".
class EventsAdapterBannerType final : public Core::IEventsAdapterBannerType {
public:
    // `provider` is required.
    explicit EventsAdapterBannerType(std::shared_ptr<const Platform::IBannerTypeProvider> provider)
        : _provider(std::move(provider)) {}

    std::string GetBannerType() override { return _provider->UseCustomBanners() ? "custom" : "standard"; }

private:
    std::shared_ptr<const Platform::IBannerTypeProvider> _provider;
};

} // namespace Corvane::Tallyrun::Events::Binding
