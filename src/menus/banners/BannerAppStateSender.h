#pragma once

#include "menus/banners/kit/IBannerAppStateSender.h"

#include <memory>

namespace Corvane::Platform {
class IAdsManagerTallyrun;
}

namespace Corvane::Tallyrun::UI::Banners {

// Tells the adverts manager that the player let go of the strip; without
// one, nothing.
class BannerAppStateSender final : public BannerScrolling::IBannerAppStateSender {
public:
    explicit BannerAppStateSender(std::shared_ptr<Platform::IAdsManagerTallyrun> ads)
        : _ads(std::move(ads)) {}
    void TrackUserAction() override;

private:
    const std::shared_ptr<Platform::IAdsManagerTallyrun> _ads;
};

} // namespace Corvane::Tallyrun::UI::Banners
