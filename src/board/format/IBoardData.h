#pragma once

namespace Corvane::Tallyrun::Gameplay {

// A fixed board handed to a game instead of generated stages (a daily
// challenge day, the remote first-session board). Callers tell the kinds
// apart by type.
class IBoardData {
public:
    virtual ~IBoardData() = default;

protected:
    IBoardData() = default;
    IBoardData(const IBoardData&) = default;
    IBoardData& operator=(const IBoardData&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
