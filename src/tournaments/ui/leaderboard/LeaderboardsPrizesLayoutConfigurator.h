#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayout.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Tournaments::UI {

// Sizes and places the prize strip in the band above the boards: centred at
// its preferred width, or stretched with side margins when `Root` is too
// narrow, at the device kind's height over the band's bottom.
class LeaderboardsPrizesLayoutConfigurator : public Engine::Behaviour {
public:
    static constexpr float DefaultPreferredSize = 359;

    static void DescribeCopy(Engine::CopyDescription<LeaderboardsPrizesLayoutConfigurator>& d);

    // `root` decides by its width; both outlive this.
    void Setup(Engine::RectTransform* strip, Engine::RectTransform* root,
               float preferredSize = DefaultPreferredSize);
    void ConfigureView(bool areAvatarsEnabled);
    void SetContainerAnchorsAndWidth();
    void SetContainerPosition(bool areAvatarsEnabled);
    // The screen's kind now: phone, or tablet by orientation.
    static LeaderboardsLayoutKind CurrentKind();

private:
    Engine::Handle<Engine::RectTransform> _avatarsPrizeContainer;
    Engine::Handle<Engine::RectTransform> _root;
    float _preferredSize = DefaultPreferredSize;
};

} // namespace Corvane::Tallyrun::Tournaments::UI
