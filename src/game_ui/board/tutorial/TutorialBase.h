#pragma once

#include "base/Event.h"

namespace Corvane::Tallyrun::GameUi {

// One tutorial: started once, completed once (by itself or by a skip),
// disposed with its game scene. Main thread only.
class TutorialBase {
public:
    TutorialBase() = default;
    TutorialBase(const TutorialBase&) = delete;
    TutorialBase& operator=(const TutorialBase&) = delete;
    virtual ~TutorialBase() = default;

    // Raised once by Complete, after the tutorial's own completion work.
    Base::Event<TutorialBase&>& Completed() { return _completed; }

    virtual void Start() = 0;
    // Runs OnComplete, raises Completed, then Clear.
    void Complete();
    // Forgets every Completed subscriber.
    virtual void Clear() { _completed.Clear(); }
    virtual void Dispose() {}

protected:
    virtual void OnComplete() = 0;

private:
    Base::Event<TutorialBase&> _completed;
};

} // namespace Corvane::Tallyrun::GameUi
