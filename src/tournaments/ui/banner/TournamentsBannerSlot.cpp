/*
 * Creates a banner inside a given slot and forwards the strip's calls to it. The banner is held by
 * a handle that every call tests, because the slot's scene can take it away at any time. AttachTo
 * comes first, then Initialize; calls made earlier are dropped, not queued.
 */
#include "tournaments/ui/banner/TournamentsBannerSlot.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "tournaments/ui/banner/TournamentsBanner.h"

namespace Corvane::Tallyrun::Tournaments {

void TournamentsBannerSlot::AttachTo(Engine::RectTransform& slot) {
    Engine::GameObject* object = Engine::GameObject::Create("TournamentsBanner", &slot);
    object->rectTransform()->Stretch();
    auto* banner = object->AddComponent<TournamentsBanner>();
    // The banner's OnInitialize looks for its root in these services, so they are set before
    // anyone can reach the banner through `_banner`.
    banner->SetServices(_services);
    // A later slot replaces the handle, so calls go to the newest banner.
    _banner = banner;
}

void TournamentsBannerSlot::Initialize() {
    if (TournamentsBanner* banner = _banner.Get()) {
        banner->Initialize();
    }
}

void TournamentsBannerSlot::SetIsBannerAllowed(bool allowed) {
    if (TournamentsBanner* banner = _banner.Get()) {
        banner->SetIsBannerAllowed(allowed);
    }
}

void TournamentsBannerSlot::Show() {
    if (TournamentsBanner* banner = _banner.Get()) {
        banner->Show();
    }
}

void TournamentsBannerSlot::Hide() {
    if (TournamentsBanner* banner = _banner.Get()) {
        banner->Hide();
    }
}

void TournamentsBannerSlot::Subscribe() {
    if (TournamentsBanner* banner = _banner.Get()) {
        banner->Subscribe();
    }
}

void TournamentsBannerSlot::Unsubscribe() {
    if (TournamentsBanner* banner = _banner.Get()) {
        banner->Unsubscribe();
    }
}

bool TournamentsBannerSlot::IsActiveAndEnabled() const {
    // The banner's own switch: the strip keeps its slot off until the
    // banner answers, so the slot's state cannot count.
    const TournamentsBanner* banner = _banner.Get();
    // False without a live banner, with its component disabled, or without a root.
    return banner && banner->enabled() && banner->GetRoot() && banner->GetRoot()->activeSelf();
}

} // namespace Corvane::Tallyrun::Tournaments
