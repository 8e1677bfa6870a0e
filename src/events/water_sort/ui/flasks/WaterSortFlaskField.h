#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "events/water_sort/game/IWaterSortFlaskViews.h"
#include "events/water_sort/sounds/WaterSortSounds.h"
#include "events/water_sort/ui/flasks/WaterSortFlasksLayout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class EaseCurve;
class GameObject;
class Image;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

struct WaterSortEventLevelProgressDataModel;
class WaterSortFlaskMeshEffect;
class WaterSortFlaskSplashBehaviour;
class WaterSortFlaskStreamBehaviour;
class WaterSortStarParticleSystemBehaviour;

// The flask views of the level in play on the event screen's field: one
// tappable view per flask ("Flask0", "Flask1", ... under the field), its
// layers drawn from the bottom up in the palette by its liquid's mesh
// effect, clipped to the glass, a stopper on a completed
// flask, and the lift, lowering, refusal shake, pour and field refresh the
// pour game asks for. The field object is the screen's: its destruction
// ends every animation here without a further call. Main thread.
class WaterSortFlaskField final : public IWaterSortFlaskViews {
public:
    using PlaySound = std::function<void(Sounds)>;

    // `field` holds the views and `overlay` (inactive at rest) covers it
    // during a refresh; `playSound` may be empty.
    WaterSortFlaskField(Engine::RectTransform* field, Engine::Image* overlay,
                        std::vector<std::uint32_t> palette, WaterSortFlasksLayoutSettings settings,
                        PlaySound playSound);
    ~WaterSortFlaskField() override;
    WaterSortFlaskField(const WaterSortFlaskField&) = delete;
    WaterSortFlaskField& operator=(const WaterSortFlaskField&) = delete;

    // The field values of the device kind in use, for the next Show.
    void SetSettings(const WaterSortFlasksLayoutSettings& settings) { _settings = settings; }
    // Makes the views of `level` (kept anew when the number of flasks
    // changes) on a field of `size`, placed and drawn.
    void Show(std::shared_ptr<WaterSortEventLevelProgressDataModel> level, Engine::Vector2 size);
    // The liquid of `flask`'s view, or null.
    const WaterSortFlaskMeshEffect* Liquid(int flask) const;
    // The pour tilts in degrees by the number of layers left in the pouring
    // flask (a fuller flask takes the last); empty keeps the current ones.
    void SetLayersAngles(std::vector<float> degrees);
    // The tilt of a pour from a flask of `layers` towards `direction`.
    float GetAngleForAnimation(std::size_t layers, int direction) const;
    // Each view's tap calls `onClick` with its flask index; Unsubscribe
    // removes them all.
    void Subscribe(std::function<void(int)> onClick);
    void Unsubscribe();
    // +1 when `flask` stands in the left half of the field, else -1.
    int GetDirectionForFlask(int flask) const;
    std::size_t Count() const { return _views.size(); }

    // IWaterSortFlaskViews
    void Lift(int flask) override;
    void Lower(int flask, float seconds, bool withSound) override;
    void Shake(int flask) override;
    float Pour(const WaterSortPourAnimation& pour) override;
    bool IsBusy(int flask) const override;
    bool IsLiquidBusy(int flask) const override;
    void Refresh() override;
    void PlayFieldRefresh(float delaySeconds, std::function<void()> midpoint,
                          std::function<void()> done) override;
    void CancelFieldRefresh() override;
    void FinishAnimations() override;

    static constexpr float MoveSeconds = 0.15f;
    static constexpr float ShakeStepSeconds = 0.07f;
    static constexpr float TiltSeconds = 0.3f;
    static constexpr float LayerSeconds = 0.3f;
    static constexpr float RefreshHalfSeconds = 0.5f;
    static constexpr float RefreshDip = 8;

private:
    struct View {
        Engine::Handle<Engine::RectTransform> Rect;
        Engine::Handle<Engine::GameObject> Stopper;
        Engine::Handle<WaterSortFlaskMeshEffect> Liquid;
        // Where its liquid ends, for a stream falling into it.
        Engine::Handle<Engine::RectTransform> Top;
        Engine::Handle<WaterSortFlaskStreamBehaviour> Stream;
        // Made at the first pour onto its liquid.
        Engine::Handle<WaterSortFlaskSplashBehaviour> Splash;
        // Made at its first completion.
        Engine::Handle<WaterSortStarParticleSystemBehaviour> Stars;
        Engine::Vector2 Rest;
        Engine::Sequence Own;
        bool LiquidBusy = false;
    };

    void Rebuild(std::size_t count);
    void Draw(int flask);
    void SetVolume(int flask, float volume);
    // Kills the view's running sequence, completing it, and starts `next`.
    void Replace(int flask, Engine::Sequence next);
    View* At(int flask);
    const View* At(int flask) const;
    void Play(Sounds sound) const;
    Engine::Color ColorOf(std::uint32_t colour) const;
    // The stream from `source` into `target`, started after the tilt;
    // answers its start phase, after which the target begins to rise.
    float StartStream(Engine::Sequence& side, View& source, const View& target,
                      const WaterSortPourAnimation& pour, int direction, float seconds);
    void AppendClosing(Engine::Sequence& fill, int flask);
    // Liquid falling onto liquid splashes where it lands, from `at` seconds.
    void AddSplash(Engine::Sequence& fill, int flask, float at, std::uint32_t colour);

    Engine::Handle<Engine::RectTransform> _field;
    Engine::Handle<Engine::Image> _overlay;
    std::vector<std::uint32_t> _palette;
    std::vector<float> _layersAngles{70};
    WaterSortFlasksLayoutSettings _settings;
    PlaySound _playSound;
    std::shared_ptr<const Engine::EaseCurve> _ease;
    std::shared_ptr<WaterSortEventLevelProgressDataModel> _level;
    WaterSortFieldPlacement _placement;
    std::vector<View> _views;
    std::vector<Base::Subscription> _taps;
    Engine::Sequence _refresh;
    Engine::Vector2 _fieldRest;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
