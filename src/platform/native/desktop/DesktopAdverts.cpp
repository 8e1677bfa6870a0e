#include "platform/native/desktop/DesktopAdverts.h"

#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"

#include <cmath>

namespace Corvane::Platform {

namespace {

// Above every canvas of the game.
constexpr int AdvertSortingOrder = 32767;
constexpr int BannerSortingOrder = 32766;

const char* MessageOf(DesktopAdverts::Kind kind) {
    switch (kind) {
    case DesktopAdverts::Kind::Interstitial:
        return "CAInterstitialStateChanged";
    case DesktopAdverts::Kind::Rewarded:
        return "CARewardedStateChanged";
    case DesktopAdverts::Kind::CrossPromo:
        return "CCrossPromoCallbackChanged";
    }
    return "";
}

Engine::GameObject* MakeCanvas(const char* name, int sortingOrder) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    // One canvas unit is one pixel: the banner is sized in the plugin's pixels.
    go->AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
    // Kept across scene loads, so a scene change during an advert cannot remove the placeholder
    // before it has sent its end.
    Engine::Object::DontDestroyOnLoad(go);
    return go;
}

Engine::TextComponent* MakeLabel(Engine::Transform* parent, float size) {
    Engine::GameObject* go = Engine::GameObject::Create("Label", parent);
    go->rectTransform()->Stretch();
    auto* text = go->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(size);
    text->SetAlignment(Engine::TextAlignmentOptions::Center);
    text->SetColor(Engine::Color::white());
    // Taps pass through the text to whatever graphic lies behind it.
    text->SetRaycastTarget(false);
    return text;
}

// The full-window placeholder: counts down on real time and ends itself,
// or ends early on a tap or Escape from its second frame on (the tap that
// led to the show must not close it).
class AdvertPlaceholder final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AdvertPlaceholder>& d) { d.Base<Engine::Behaviour>(); }

    // Must be called before the first Update that is to count: without an owner Update does
    // nothing, and Show needs the label.
    void Begin(DesktopAdverts* owner, std::string placement, float seconds, Engine::TextComponent* label) {
        _owner = owner;
        _placement = std::move(placement);
        _left = seconds;
        _label = label;
        Show();
    }

protected:
    void Update() override {
        if (!_owner) {
            return;
        }
        // _armed is still false in the first Update, so a press seen in that frame is ignored.
        const bool early = _armed && (Engine::Input::GetMouseButtonDown(0) ||
                                      Engine::Input::GetKeyDown(Engine::KeyCode::Escape) ||
                                      (Engine::Input::touchCount() > 0 &&
                                       Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began));
        _armed = true;
        // Unscaled time, so a game paused by a zero time scale does not stop the countdown.
        _left -= Engine::Time::unscaledDeltaTime();
        if (early || _left <= 0) {
            DesktopAdverts* owner = _owner;
            // Cleared before the call, so a further Update of this object cannot report the end
            // twice.
            _owner = nullptr;
            // A tap in the very frame the time runs out counts as played to the end: with _left at
            // -0.01 the argument is false, and a rewarded advert can still complete.
            owner->OnAdvertEnded(early && _left > 0);
            return;
        }
        Show();
        // A window's loop runs no frame while nothing changes; the countdown must go on.
        Engine::Gamehost::Current().RequestFrame();
    }

private:
    void Show() {
        // Rounded up, so 2.1 seconds left shows 3 and 0 appears only when the time is over. The
        // text is set again only when this whole number changes.
        const int seconds = static_cast<int>(std::ceil(std::max(_left, 0.f)));
        if (seconds != _shown) {
            _shown = seconds;
            _label->SetText("advert\n" + _placement + "\n" + std::to_string(seconds));
        }
    }

    DesktopAdverts* _owner = nullptr;
    std::string _placement;
    float _left = 0;
    // No countdown value is negative, so the first Show() sets the text in any case.
    int _shown = -1;
    bool _armed = false;
    Engine::TextComponent* _label = nullptr;
};

} // namespace

DesktopAdverts::DesktopAdverts(Emit emit, float seconds, RewardedEnd rewardedEnd)
    : _emit(std::move(emit)), _seconds(seconds), _rewardedEnd(rewardedEnd) {}

DesktopAdverts::~DesktopAdverts() {
    if (Engine::GameObject* advert = _advert.Get()) {
        Engine::Object::Destroy(advert);
    }
    if (Engine::GameObject* banner = _banner.Get()) {
        Engine::Object::Destroy(banner);
    }
}

void DesktopAdverts::Send(const char* state) const {
    _emit(MessageOf(_playing), std::string(R"({"state":")") + state + R"("})");
}

// True means the advert was accepted, and "shown" has then been sent. The kind must be stored
// before Send, which picks the message name from it.
bool DesktopAdverts::Play(Kind kind, const std::string& placement) {
    if (_playingNow) {
        return false;
    }
    _playing = kind;
    _playingNow = true;
    Send("shown");
    // With no engine there is no frame to count down in, so the end follows at once as a full
    // play.
    if (!Engine::Gamehost::CurrentOrNull()) {
        OnAdvertEnded(false);
        return true;
    }
    Engine::GameObject* advert = MakeCanvas("DesktopAdvert", AdvertSortingOrder);
    _advert = advert;
    Engine::GameObject* screen = Engine::GameObject::Create("Screen", advert->transform());
    screen->rectTransform()->Stretch();
    // Opaque and a raycast target: the game under it is neither seen nor touched.
    screen->AddComponent<Engine::Graphic>()->SetColor(Engine::Color::FromBytes(0x20, 0x20, 0x28));
    Engine::TextComponent* label = MakeLabel(screen->transform(), 48);
    advert->AddComponent<AdvertPlaceholder>()->Begin(this, placement, _seconds, label);
    return true;
}

// The playing flag falls before the messages go out, so a handler that asks on receiving "closed"
// finds the next show possible.
void DesktopAdverts::OnAdvertEnded(bool early) {
    _playingNow = false;
    if (Engine::GameObject* advert = _advert.Get()) {
        Engine::Object::Destroy(advert);
    }
    _advert = nullptr;
    // The reward goes out ahead of "closed", and only for a rewarded advert that ran its time with
    // the Complete setting.
    if (_playing == Kind::Rewarded && !early && _rewardedEnd == RewardedEnd::Complete) {
        Send("completed");
    }
    Send("closed");
}

void DesktopAdverts::ShowBanner(const std::string& placement, bool top, std::int32_t heightPx,
                                std::int32_t insetPx) {
    HideBanner();
    if (!Engine::Gamehost::CurrentOrNull()) {
        return;
    }
    Engine::GameObject* banner = MakeCanvas("DesktopBanner", BannerSortingOrder);
    _banner = banner;
    Engine::GameObject* strip = Engine::GameObject::Create("Strip", banner->transform());
    Engine::RectTransform* rect = strip->rectTransform();
    // Anchors and pivot share one edge, so the inset is measured from it and its sign turns for
    // the top. At the bottom, a height of 100 with an inset of 30 covers 30 to 130 pixels; at the
    // top it hangs from 30 below the edge.
    const float edge = top ? 1.f : 0.f;
    rect->SetAnchorMin({0, edge});
    rect->SetAnchorMax({1, edge});
    rect->SetPivot({0.5f, edge});
    rect->SetSizeDelta({0, static_cast<float>(heightPx)});
    rect->SetAnchoredPosition({0, top ? -static_cast<float>(insetPx) : static_cast<float>(insetPx)});
    strip->AddComponent<Engine::Graphic>()->SetColor(Engine::Color::FromBytes(0xF2, 0xC9, 0x4C));
    // The text takes two fifths of the strip's height, 20 for a strip of 50, but at least 10 so
    // that a thin strip stays readable.
    Engine::TextComponent* label = MakeLabel(strip->transform(), std::max(10.f, heightPx * 0.4f));
    label->SetColor(Engine::Color::FromBytes(0x20, 0x20, 0x28));
    label->SetText("banner " + placement);
}

void DesktopAdverts::HideBanner() {
    if (Engine::GameObject* banner = _banner.Get()) {
        Engine::Object::Destroy(banner);
    }
    _banner = nullptr;
}

} // namespace Corvane::Platform
