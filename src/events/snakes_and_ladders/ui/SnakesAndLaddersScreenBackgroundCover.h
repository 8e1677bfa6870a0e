#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::VaneUI {
class SafeAreaContent;
}

// The event screen's top and bottom covers, grown by the safe area's
// margins so that nothing of the board shows behind a notch or the home
// bar. The safe area outlives the cover.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersScreenBackgroundCover final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenBackgroundCover>& d);

    Engine::Handle<Engine::RectTransform> _topCoverRt;
    Engine::Handle<Engine::RectTransform> _bottomCoverRt;
    float _constTopSize = 146;
    float _constBottomSize = 90;

    void Show(const VaneUI::SafeAreaContent* safeArea);
    void ConfigureCoverSizes();
    void OnOrientationChanged() { ConfigureCoverSizes(); }

private:
    const VaneUI::SafeAreaContent* _safeArea = nullptr;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
