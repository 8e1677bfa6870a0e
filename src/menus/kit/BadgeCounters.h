#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "menus/kit/IBadgeCountSource.h"

#include <cstdint>
#include <memory>

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Platform {
class IVaneZendesk;
}

namespace Corvane::Tallyrun::UI {

// A badge with a count: the number badge for 1 to 99, the overflow badge
// instead from 100, neither below 1. Its sources are bound by the screen
// that owns it; while enabled it follows their events (raised on the main
// thread). Without any of its three template objects it shows nothing.
class BadgeCounter : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BadgeCounter>& d);
    static constexpr std::int32_t MaxVisibleValue = 99;

    Engine::Handle<Engine::GameObject> _counter;
    Engine::Handle<Engine::GameObject> _counterFull;
    Engine::Handle<Engine::TextComponent> _text;

protected:
    // `skipsUnchanged`: a value equal to the last one shown is ignored.
    explicit BadgeCounter(bool skipsUnchanged) : _skipsUnchanged(skipsUnchanged) {}
    void OnEnable() override;
    void OnDisable() override;
    // Subscribes to the sources and applies the current value.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    void Apply(std::int32_t value);
    // Re-subscribes after a source was bound while enabled.
    void Rebind();

private:
    bool _skipsUnchanged;
    std::int32_t _lastCount = -1;
};

// Unwatched awards.
class AwardsCounter final : public BadgeCounter {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsCounter>& d);
    AwardsCounter() : BadgeCounter(false) {}
    // The source must outlive the binding (null unbinds).
    void Bind(std::shared_ptr<IBadgeCountSource> awards);

protected:
    void Subscribe() override;
    void Unsubscribe() override { _changed.Reset(); }

private:
    std::shared_ptr<IBadgeCountSource> _awards;
    Base::Subscription _changed;
};

// Unread support-desk replies; asks the desk for a fresh count when enabled.
class ZendeskCounter final : public BadgeCounter {
public:
    static void DescribeCopy(Engine::CopyDescription<ZendeskCounter>& d);
    ZendeskCounter() : BadgeCounter(true) {}
    void Bind(std::shared_ptr<Platform::IVaneZendesk> supportDesk);

protected:
    void Subscribe() override;
    void Unsubscribe() override { _updated.Reset(); }

private:
    std::shared_ptr<Platform::IVaneZendesk> _supportDesk;
    Base::Subscription _updated;
};

// Unwatched awards and unread replies together, re-read on either event.
class AwardsAndZendeskCounter final : public BadgeCounter {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsAndZendeskCounter>& d);
    AwardsAndZendeskCounter() : BadgeCounter(true) {}
    void Bind(std::shared_ptr<IBadgeCountSource> awards, std::shared_ptr<Platform::IVaneZendesk> supportDesk);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Refresh();

    std::shared_ptr<IBadgeCountSource> _awards;
    std::shared_ptr<Platform::IVaneZendesk> _supportDesk;
    Base::Subscription _awardsChanged;
    Base::Subscription _updated;
};

} // namespace Corvane::Tallyrun::UI
