#pragma once

namespace Corvane::Platform {

// The maker's cross-promotion at the start of a session.
class ICrossPromoController {
public:
    virtual ~ICrossPromoController() = default;
    // Shows it a second of real time from now, when it is still allowed
    // then; a call meanwhile starts the second again.
    virtual void ShowCrossPromo() = 0;
};

} // namespace Corvane::Platform
