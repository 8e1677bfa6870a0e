#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Tallyrun::Data {
class GameTimeManager;
}

namespace Corvane::Tallyrun {

// An elapsed-time label: "MM:SS" of the board time, minutes not capped
// (100 minutes show "100:00").
class Timer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<Timer>& d);
    static std::string FormatSeconds(std::int32_t seconds);

    // Authored in templates.
    void SetTimeText(Engine::TextComponent* text) { _timeText = text; }
    // The manager must outlive the subscription (UnSubscribe, or this
    // behaviour's end).
    void Subscribe(Data::GameTimeManager& gameTimeManager);
    void UnSubscribe();

private:
    Engine::Handle<Engine::TextComponent> _timeText;
    Data::GameTimeManager* _gameTimeManager = nullptr;
    Base::Subscription _subscription;
};

} // namespace Corvane::Tallyrun
