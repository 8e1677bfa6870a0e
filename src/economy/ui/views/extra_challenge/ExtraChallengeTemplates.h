#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::VaneUI {
class UiSceneSettings;
}
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}

namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Tallyrun::ExtraChallenge {
class ExtraChallengeGameWindowContent;
}

// The coin bet's popups as drawn object trees, registered by name.
namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeTemplates {

struct Sprites {
    std::shared_ptr<Engine::Sprite> Coin;  // a gold disc; may be null
    std::shared_ptr<Engine::Sprite> Panel; // the card and buttons, sliced; may be null
};

// The popups' templates under their names; their copies count `coins`
// (may be null: no counter), read their texts from `localization` and play
// the coin flight's sound through `sounds` (may be null: silent).
void Register(Sprites sprites, std::shared_ptr<Coins::ICoinsFacade> coins,
              std::shared_ptr<Localization::ILocalizationController> localization,
              std::shared_ptr<Sound::IPlaybackController> sounds = nullptr);
// The game window's progress bubbles under `parent`, hidden until the bet's
// content shows them; `rightToLeft` mirrors the line.
ExtraChallengeGameWindowContent* BuildGameWindowContent(Engine::Transform* parent, const Sprites& sprites,
                                                        bool rightToLeft);
// Adds the popups to the phone and tablet registries.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeTemplates
