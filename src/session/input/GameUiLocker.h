#pragma once

#include "session/api/IGameUiLocker.h"
#include "session/api/ISignalsToViewSender.h"

#include <memory>
#include <unordered_set>

namespace Corvane::Tallyrun::Gameplay {

// The game's lock over board input (see IGameUiLocker), sending BlockUi to
// the views.
class GameUiLocker final : public IGameUiLocker {
public:
    // A null sender throws ArgumentNullException("sender").
    explicit GameUiLocker(std::shared_ptr<ISignalsToViewSender> sender);

    bool IsLocked() const override { return !_sources.empty(); }
    void Lock(const void* source) override;
    void Unlock(const void* source) override;
    void UnlockAll() override;

private:
    std::unordered_set<const void*> _sources;
    std::shared_ptr<ISignalsToViewSender> _sender;
};

} // namespace Corvane::Tallyrun::Gameplay
