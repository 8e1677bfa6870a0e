#pragma once

#include <functional>

namespace Corvane::UiElements {

// How a banner's root appears and goes. Each callback runs exactly once:
// when its operation completes, is cut short by a later one, or is
// finalised.
class IBannerAnimation {
public:
    virtual ~IBannerAnimation() = default;
    virtual void Show(bool animated, std::function<void()> callback) = 0;
    virtual void Hide(bool animated, std::function<void()> callback) = 0;
    // Completes a running animation now.
    virtual void DoFinalize() = 0;
};

} // namespace Corvane::UiElements
