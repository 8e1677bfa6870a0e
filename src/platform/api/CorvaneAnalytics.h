#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "platform/api/IAnalyticsBuilderPool.h"

// The analytics event builder every module reports through:
//
//     CorvaneAnalytics::Create("game_handled_exception")
//         .AddParam("module", "serializer")
//         .AddParam("reason", "serialize_error")
//         .Send(false, "SendGameHandledException");
//
// Builders come from the pool that the platform bridge installs at app load
// (tests install a recording one). Until a pool is installed every event is
// dropped, so code below the bridge may report at any time without checking.
namespace Corvane::Platform {

class CorvaneAnalytics {
public:
    virtual ~CorvaneAnalytics() = default;

    // Takes a builder for the event name. The reference stays valid until
    // Send; the caller must not touch the builder after Send.
    static CorvaneAnalytics& Create(std::string_view eventId);

    // Adds one parameter with a text value and returns the same builder.
    virtual CorvaneAnalytics& AddParam(std::string_view key, std::string_view value) = 0;

    // Sends the event (with the consent parameters only when asked) and hands
    // the builder back to its pool. callerName only appears in validation
    // reports of the implementation.
    virtual void Send(bool withConsentParams, std::string_view callerName) = 0;

    // Installs the pool that Create takes builders from and returns the one
    // it replaces; null uninstalls. A pool must outlive every builder it has
    // handed out, so install at start-up (or per test), not while events are
    // being built.
    static std::shared_ptr<IAnalyticsBuilderPool> SetPool(std::shared_ptr<IAnalyticsBuilderPool> pool);
    static std::shared_ptr<IAnalyticsBuilderPool> Pool();

private:
    struct PoolSlot {
        std::mutex Mutex;
        std::shared_ptr<IAnalyticsBuilderPool> Pool;
    };
    static PoolSlot& Slot();
};

namespace Detail {

// Stands in for a builder while no pool is installed: keeps nothing, so one
// shared instance serves every thread.
class DroppingAnalytics final : public CorvaneAnalytics {
public:
    CorvaneAnalytics& AddParam(std::string_view, std::string_view) override { return *this; }
    void Send(bool, std::string_view) override {}
};

} // namespace Detail

inline CorvaneAnalytics::PoolSlot& CorvaneAnalytics::Slot() {
    static PoolSlot slot;
    return slot;
}

inline std::shared_ptr<IAnalyticsBuilderPool>
CorvaneAnalytics::SetPool(std::shared_ptr<IAnalyticsBuilderPool> pool) {
    PoolSlot& slot = Slot();
    const std::lock_guard lock(slot.Mutex);
    slot.Pool.swap(pool);
    return pool;
}

inline std::shared_ptr<IAnalyticsBuilderPool> CorvaneAnalytics::Pool() {
    PoolSlot& slot = Slot();
    const std::lock_guard lock(slot.Mutex);
    return slot.Pool;
}

inline CorvaneAnalytics& CorvaneAnalytics::Create(std::string_view eventId) {
    if (const std::shared_ptr<IAnalyticsBuilderPool> pool = Pool()) {
        return pool->GetFromPool(eventId);
    }
    static Detail::DroppingAnalytics dropping;
    return dropping;
}

} // namespace Corvane::Platform
