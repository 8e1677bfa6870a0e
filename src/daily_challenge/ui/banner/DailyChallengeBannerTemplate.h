#pragma once

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeBannerController;

namespace DailyChallengeBannerTemplate {

// The banner's card over the whole of `slot`, in the current theme's
// colours: today's date, the progress ring with its star and the button
// (the whole card takes the tap). The card still needs its session.
DailyChallengeBannerController* Build(Engine::RectTransform& slot, float contentWidth);

} // namespace DailyChallengeBannerTemplate
} // namespace Corvane::Tallyrun::DailyChallenge
