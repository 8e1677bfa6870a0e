#pragma once

namespace Corvane::Tallyrun::GameUi {

// Turns the board's pointer events into the game's cell signals while
// subscribed.
class IBoardViewInput {
public:
    virtual ~IBoardViewInput() = default;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
};

} // namespace Corvane::Tallyrun::GameUi
