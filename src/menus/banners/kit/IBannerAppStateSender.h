#pragma once

namespace Corvane::BannerScrolling {

// Told whenever the player lets go of the strip.
class IBannerAppStateSender {
public:
    virtual ~IBannerAppStateSender() = default;
    virtual void TrackUserAction() = 0;
};

} // namespace Corvane::BannerScrolling
