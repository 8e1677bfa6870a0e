#pragma once

#include "board/generators/IGenerator.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// What a tutorial changes of a game before it starts: the generator and the
// width of its first field, and whether the scene shows the intro tutorial's
// window in place of the game window. The tutorial puts its own in and the
// old ones back once the game has started. Main thread only.
class IGameStartSetup {
public:
    virtual ~IGameStartSetup() = default;

    virtual const std::shared_ptr<Generators::IGenerator>& Generator() const = 0;
    // A null generator throws ArgumentNullException("generator").
    virtual void SetGenerator(std::shared_ptr<Generators::IGenerator> generator) = 0;
    virtual std::int32_t Width() const = 0;
    virtual void SetWidth(std::int32_t width) = 0;
    virtual bool IsIntroTutorialUI() const = 0;
    virtual void SetIntroTutorialUI(bool isIntroTutorialUI) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
