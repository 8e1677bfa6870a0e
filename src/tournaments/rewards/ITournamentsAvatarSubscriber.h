#pragma once

namespace Corvane::Tallyrun::Tournaments {

// A view that shows avatars: a late load for a destroyed one is dropped.
class ITournamentsAvatarSubscriber {
public:
    virtual ~ITournamentsAvatarSubscriber() = default;
    virtual bool WasDestroyed() const = 0;
};

} // namespace Corvane::Tallyrun::Tournaments
