/*
 * Adds placeholders for an icon and for a group of texts to the base shine. A Deactivate that is
 * not full stops the shine but leaves the still placeholder visible; a full one hides that as
 * well.
 */
#include "awards/ui/rows/AwardSkeletons.h"

#include "engine/RectTransform.h"
#include "engine/Sprite.h"

namespace Corvane::Awards::UI {

void AwardSkeletonMainIcon::DescribeCopy(Engine::CopyDescription<AwardSkeletonMainIcon>& d) {
    d.Base<AwardSkeletonAbstract>()
        .Field(&AwardSkeletonMainIcon::Sprite)
        .Reference(&AwardSkeletonMainIcon::Mask)
        .Field(&AwardSkeletonMainIcon::PlaceholderType)
        .Field(&AwardSkeletonMainIcon::Size);
}

void AwardSkeletonMainIcon::Activate() {
    if (Engine::Image* background = Background.Get()) {
        // Without a Size the background keeps its present dimensions.
        if (Size) {
            background->rectTransform()->SetSizeDelta(*Size);
        }
        background->SetSprite(Sprite);
        background->SetType(PlaceholderType);
        background->SetEnabled(true);
    }
    if (Engine::GameObject* mask = Mask.Get()) {
        mask->SetActive(true);
    }
    AwardSkeletonAbstract::Activate();
}

void AwardSkeletonMainIcon::Deactivate(bool fully) {
    AwardSkeletonAbstract::Deactivate(fully);
    // The mask goes off in both cases, unlike the background below.
    if (Engine::GameObject* mask = Mask.Get()) {
        mask->SetActive(false);
    }
    if (Engine::Image* background = Background.Get(); background && fully) {
        background->SetEnabled(false);
        // Activate sets the picture again from Sprite, so the skeleton can be shown anew after
        // this.
        background->SetSprite(nullptr);
    }
}

void AwardSkeletonTexts::DescribeCopy(Engine::CopyDescription<AwardSkeletonTexts>& d) {
    d.Base<AwardSkeletonAbstract>().Reference(&AwardSkeletonTexts::Root);
}

void AwardSkeletonTexts::Activate() {
    AwardSkeletonAbstract::Activate();
    if (Engine::GameObject* root = Root.Get()) {
        root->SetActive(true);
    }
}

void AwardSkeletonTexts::Deactivate(bool fully) {
    // Root stays active unless `fully` is set, so only the shine stops then.
    if (Engine::GameObject* root = Root.Get(); root && fully) {
        root->SetActive(false);
    }
    AwardSkeletonAbstract::Deactivate(fully);
}

} // namespace Corvane::Awards::UI
