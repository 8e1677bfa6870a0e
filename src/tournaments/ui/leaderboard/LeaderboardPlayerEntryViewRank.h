#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace Corvane::Engine {
class CanvasGroup;
class Image;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments::UI {

struct PlayerEntryConfig;

// A row's place: its medal and number, and a second, stacked pair in a group
// of its own that a place change cross-fades to. At rest the second pair is
// transparent; any part may be missing.
class LeaderboardPlayerEntryViewRank : public Engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.4f;

    static void DescribeCopy(Engine::CopyDescription<LeaderboardPlayerEntryViewRank>& d);

    Engine::Handle<Engine::Image> _rankImage;
    Engine::Handle<Engine::TextComponent> _rankText;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::Image> _rankImageAnimated;
    Engine::Handle<Engine::TextComponent> _rankTextAnimated;
    Engine::Handle<Engine::CanvasGroup> _canvasGroupAnimated;

    Engine::TextComponent* RankText() const;
    Engine::TextComponent* RankTextAnimated() const;

    // The place `index` on the main pair, which shows alone again.
    void SetState(bool isRanked, int index, const PlayerEntryConfig& config);
    // The place `index` on the second pair, still transparent.
    void SetStateAnimated(bool isRanked, int index, const PlayerEntryConfig& config);
    // The main pair fades out while the second fades in; from zero, the main
    // pair is gone at once.
    Engine::Sequence CreateRankAlphaChangeAnimation(bool fromZeroFade);
};

} // namespace Corvane::Tallyrun::Tournaments::UI
