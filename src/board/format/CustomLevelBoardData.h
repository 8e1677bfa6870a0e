#pragma once

#include "board/format/IBoardData.h"

#include <string>

namespace Corvane::Tallyrun::Gameplay {

// A board given as the Base64 text of the board format. The text is kept as
// given: the game decodes it with BoardDataSerializer when the game starts
// and falls back to a generated board when it does not read.
class CustomLevelBoardData final : public IBoardData {
public:
    explicit CustomLevelBoardData(std::string base64) : _base64(std::move(base64)) {}

    const std::string& Base64() const { return _base64; }

private:
    std::string _base64;
};

} // namespace Corvane::Tallyrun::Gameplay
