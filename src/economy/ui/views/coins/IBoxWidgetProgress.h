#pragma once

#include "economy/api/CoinsFinishedGamesProgress.h"

#include <cstdint>

namespace Corvane::Tallyrun::Coins {

// How far a box card's counter has come; Value and GetPreviousProgress are
// fractions of Target (0..1 in practice; the card clamps them).
class IBoxWidgetProgress {
public:
    virtual ~IBoxWidgetProgress() = default;
    virtual std::int32_t Target() const = 0;
    virtual std::int32_t Current() const = 0;
    virtual float Value() const = 0;
    virtual bool HasReachedTarget() const = 0;
    virtual float GetPreviousProgress() const = 0;
};

// The coin box's finished games as a card's progress.
class FinishedGamesBoxProgress final : public IBoxWidgetProgress {
public:
    explicit FinishedGamesBoxProgress(CoinsFinishedGamesProgress progress) : _progress(progress) {}
    std::int32_t Target() const override { return _progress.Target(); }
    std::int32_t Current() const override { return _progress.Current(); }
    float Value() const override { return _progress.Value(); }
    bool HasReachedTarget() const override { return _progress.HasReachedTarget(); }
    float GetPreviousProgress() const override { return _progress.GetPreviousProgress(); }

private:
    CoinsFinishedGamesProgress _progress;
};

} // namespace Corvane::Tallyrun::Coins
