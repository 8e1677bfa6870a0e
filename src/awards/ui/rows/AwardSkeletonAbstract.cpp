/*
 * Switches a placeholder's moving shine on and off by enabling its image, and lists the members
 * that a copied skeleton takes over.
 */
#include "awards/ui/rows/AwardSkeletonAbstract.h"

#include "engine/GameObject.h"

namespace Corvane::Awards::UI {

void AwardSkeletonAbstract::DescribeCopy(Engine::CopyDescription<AwardSkeletonAbstract>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AwardSkeletonAbstract::ImgMove)
        .Reference(&AwardSkeletonAbstract::Background)
        .Field(&AwardSkeletonAbstract::From)
        .Field(&AwardSkeletonAbstract::To)
        .Field(&AwardSkeletonAbstract::Duration)
        .Field(&AwardSkeletonAbstract::Delay);
}

void AwardSkeletonAbstract::Activate() {
    if (Engine::Image* shine = ImgMove.Get()) {
        shine->SetEnabled(true);
    }
}

// `fully` has no effect at this level; derived skeletons use it to hide their own placeholder.
void AwardSkeletonAbstract::Deactivate(bool fully) {
    (void)fully;
    if (Engine::Image* shine = ImgMove.Get()) {
        shine->SetEnabled(false);
    }
}

} // namespace Corvane::Awards::UI
