#pragma once

#include "ui/helpers/RotatingObject.h"

namespace Corvane::Avatars {

// Turns its object about z at `_degreePerSecond` (180 unless set) without
// end while enabled; disabling pauses the turn where it is and enabling
// resumes it.
class AvatarsRotatingObject final : public Tallyrun::UI::RotatingObject {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsRotatingObject>& d) {
        d.Base<Tallyrun::UI::RotatingObject>();
    }
};

} // namespace Corvane::Avatars
