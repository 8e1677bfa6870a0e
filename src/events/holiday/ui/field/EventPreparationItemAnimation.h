#pragma once

#include "engine/Color.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class Material;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationItem;

// How an item appears, is replaced and disappears. Every call builds a new
// playing tween for the caller to join into its own sequence; the item must
// outlive it (its picture is the tween's target, so a destroyed picture
// ends it). A show or replace of an object makes its own copy of
// `material` (with `shader`), carried only while the tween runs and freed
// when it ends or is killed. Main thread.
class EventPreparationItemAnimationBase {
public:
    explicit EventPreparationItemAnimationBase(EventPreparationItem& item) : _item(item) {}
    virtual ~EventPreparationItemAnimationBase() = default;

    EventPreparationItem& Item() const { return _item; }

    virtual Engine::Tween GetSimpleShowTween() = 0;
    virtual Engine::Tween GetSimpleHideTween() = 0;
    virtual Engine::Tween GetOldShowTween() = 0;
    virtual Engine::Tween GetOldHideTween() = 0;
    virtual Engine::Tween GetShowTween(const std::shared_ptr<Engine::Material>& material,
                                       const std::string& shader, float delay,
                                       std::function<void()> playEffect) = 0;
    virtual Engine::Tween GetHideTween(float delay, std::function<void()> playEffect) = 0;
    virtual Engine::Tween GetReplaceTween(const std::shared_ptr<Engine::Material>& material,
                                          const std::string& shader, float delay,
                                          std::function<void()> playEffect) = 0;

protected:
    // The picture's colour to `end` over `duration`.
    Engine::Tween ColorTo(Engine::Color end, float duration) const;
    // A tween that first sets the picture's alpha, then fades it to `end`.
    Engine::Tween FadeFrom(float startAlpha, Engine::Color end, float duration, float delay,
                           Engine::Ease ease) const;

private:
    EventPreparationItem& _item;
};

// A picture that pulses in and out, flashing through an overlay.
class EventPreparationItemAnimationObject final : public EventPreparationItemAnimationBase {
public:
    static constexpr Engine::Color OverlayColor = Engine::Color::FromBytes(207, 207, 207, 255);
    static constexpr Engine::Color FadeColor = Engine::Color::FromBytes(204, 204, 204, 204);

    using EventPreparationItemAnimationBase::EventPreparationItemAnimationBase;

    Engine::Tween GetSimpleShowTween() override;
    Engine::Tween GetSimpleHideTween() override;
    Engine::Tween GetOldShowTween() override;
    Engine::Tween GetOldHideTween() override;
    Engine::Tween GetShowTween(const std::shared_ptr<Engine::Material>& material, const std::string& shader,
                               float delay, std::function<void()> playEffect) override;
    Engine::Tween GetHideTween(float delay, std::function<void()> playEffect) override;
    Engine::Tween GetReplaceTween(const std::shared_ptr<Engine::Material>& material,
                                  const std::string& shader, float delay,
                                  std::function<void()> playEffect) override;

private:
    Engine::Tween Blink(bool startShown);
    // The first third of a show or replace: the copy goes on, the picture
    // fades in, grows and flashes.
    Engine::Sequence BeginShow(const std::shared_ptr<Engine::Material>& copy, float delay);
};

// A lighting's picture, which only fades.
class EventPreparationItemAnimationLighting final : public EventPreparationItemAnimationBase {
public:
    using EventPreparationItemAnimationBase::EventPreparationItemAnimationBase;

    Engine::Tween GetSimpleShowTween() override;
    Engine::Tween GetSimpleHideTween() override;
    Engine::Tween GetOldShowTween() override;
    Engine::Tween GetOldHideTween() override;
    Engine::Tween GetShowTween(const std::shared_ptr<Engine::Material>& material, const std::string& shader,
                               float delay, std::function<void()> playEffect) override;
    Engine::Tween GetHideTween(float delay, std::function<void()> playEffect) override;
    Engine::Tween GetReplaceTween(const std::shared_ptr<Engine::Material>& material,
                                  const std::string& shader, float delay,
                                  std::function<void()> playEffect) override;
};

} // namespace Corvane::Tallyrun::Events::Preparation
