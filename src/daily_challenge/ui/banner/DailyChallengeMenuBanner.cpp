/*
 * Keeps one card at a time for the menu's strip. PlaceIn replaces the card, and the other calls
 * are forwarded to it, doing nothing when there is none.
 */
#include "daily_challenge/ui/banner/DailyChallengeMenuBanner.h"

#include "daily_challenge/ui/banner/DailyChallengeBannerTemplate.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengeMenuBanner::PlaceIn(Engine::RectTransform& slot) {
    // The earlier slot's card may already have gone with its menu; one that still exists is
    // destroyed so that two cards never answer for the same banner.
    if (DailyChallengeBannerController* old = _card.Get()) {
        Engine::Object::Destroy(old->gameObject());
    }
    // A slot not yet laid out can report no width, so 160 is used instead.
    const float width = slot.rect().width > 0 ? slot.rect().width : 160;
    DailyChallengeBannerController* card = DailyChallengeBannerTemplate::Build(slot, width);
    card->SetSession(_session);
    _card = card;
}

void DailyChallengeMenuBanner::OnInitialize() {
    if (DailyChallengeBannerController* card = _card.Get()) {
        card->OnInitialize();
    }
}

void DailyChallengeMenuBanner::Subscribe() {
    if (DailyChallengeBannerController* card = _card.Get()) {
        card->Subscribe();
    }
}

void DailyChallengeMenuBanner::Unsubscribe() {
    if (DailyChallengeBannerController* card = _card.Get()) {
        card->Unsubscribe();
    }
}

void DailyChallengeMenuBanner::Show() {
    if (DailyChallengeBannerController* card = _card.Get()) {
        card->Show();
    }
}

void DailyChallengeMenuBanner::Hide() {
    if (DailyChallengeBannerController* card = _card.Get()) {
        card->Hide();
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge
