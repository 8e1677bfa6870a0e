#pragma once

#include "core/runtime/DateTime.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/windows/widgets/banners/VaneBannerId.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::VaneUI::Banners {

class IBannerView;

// What a carousel knows of one banner; the kit reads only WasShownBefore.
struct BannerData {
    BannerData(std::int32_t priority, bool wasShownBefore, VaneBannerId bannerId, std::uint32_t startDate)
        : Priority(priority), WasShownBefore(wasShownBefore), BannerId(bannerId), StartDate(startDate) {}
    virtual ~BannerData() = default;

    std::int32_t Priority;
    bool WasShownBefore;
    VaneBannerId BannerId;
    std::uint32_t StartDate;
};

// A banner with a countdown to TimerTarget (seconds since 1970, UTC), its
// unit texts read from Localization.
struct VaneBannerTimerData : BannerData {
    VaneBannerTimerData(std::int32_t priority, bool wasShownBefore, VaneBannerId bannerId,
                        std::uint32_t startDate, std::uint32_t timerTarget)
        : BannerData(priority, wasShownBefore, bannerId, startDate), TimerTarget(timerTarget) {}

    std::uint32_t TimerTarget;
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();
    // The target on the UTC clock.
    Core::DateTime TimerTargetDateTime() const {
        return Core::DateTime::FromTicks(Core::DateTime::UnixEpochTicks +
                                             TimerTarget * Core::TimeSpan::TicksPerSecond,
                                         Core::DateTimeKind::Utc);
    }
};

// What makes a banner: its data and the view template to copy.
struct BannerCreationData {
    std::shared_ptr<BannerData> Data;
    std::function<IBannerView*()> ViewTemplateGetter;
};

enum class BannerViewState : std::int32_t {
    Undefined = 0,
    Showing = 1,
    Shown = 2,
    Hiding = 3,
    Hidden = 4,
    Destroying = 5,
};

// How a banners provider asks for a banner to be made or to go.
using BannerShowRequestDelegate = std::function<void(const BannerCreationData&)>;
using BannerHideRequestDelegate = std::function<void(const VaneBannerId&)>;

class IBannersProvider {
public:
    virtual ~IBannersProvider() = default;
};

class IBannerHolder {
public:
    virtual ~IBannerHolder() = default;
};

class IBannerAnimations {
public:
    virtual ~IBannerAnimations() = default;
    virtual void Dispose() = 0;
};

} // namespace Corvane::VaneUI::Banners
