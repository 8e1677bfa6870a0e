#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Platform {

// What the desktop host draws for the adverts host.json turns on: a
// full-window placeholder on top of every canvas ("advert", its placement
// and the seconds left, counting down in real time) and a banner strip.
// Main thread only: the bridge's calls come from there.
class DesktopAdverts {
public:
    enum class Kind { Interstitial, Rewarded, CrossPromo };
    // How a rewarded advert ends when it plays out: "completed" before
    // "closed", or "closed" alone.
    enum class RewardedEnd { Complete, Fail };
    // Sends a native message (name, JSON text) on the host's thread.
    using Emit = std::function<void(std::string message, std::string data)>;

    DesktopAdverts(Emit emit, float seconds, RewardedEnd rewardedEnd);
    ~DesktopAdverts();
    DesktopAdverts(const DesktopAdverts&) = delete;
    DesktopAdverts& operator=(const DesktopAdverts&) = delete;

    // Sends "shown", plays the placeholder and sends what ends it. A tap or
    // Escape ends it early, a rewarded one then without "completed".
    // Without a running engine it plays out at once. One at a time: a show
    // while one plays is refused (false).
    bool Play(Kind kind, const std::string& placement);
    bool IsPlaying() const { return _playingNow; }

    // A strip of `heightPx` at the window's bottom (top), lifted by
    // `insetPx`; it replaces a strip already shown.
    void ShowBanner(const std::string& placement, bool top, std::int32_t heightPx, std::int32_t insetPx);
    void HideBanner();
    bool IsBannerShown() const { return static_cast<bool>(_banner); }

    // Called by the placeholder when it ends; `early` when a tap or Escape ended it.
    void OnAdvertEnded(bool early);

private:
    void Send(const char* state) const;

    Emit _emit;
    float _seconds;
    RewardedEnd _rewardedEnd;
    Kind _playing = Kind::Interstitial;
    bool _playingNow = false;
    // Weak: a host that ends takes its objects with it.
    Engine::Handle<Engine::GameObject> _advert;
    Engine::Handle<Engine::GameObject> _banner;
};

} // namespace Corvane::Platform
