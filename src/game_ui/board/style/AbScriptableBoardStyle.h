#pragma once

#include "game_ui/board/style/IBoardStyle.h"

#include <memory>

namespace Corvane::Tallyrun::GameUi {

class ScriptableBoardStyle;

// The style a scene refers to: the base style, with or without the store
// era's darker closed digits.
class AbScriptableBoardStyle {
public:
    explicit AbScriptableBoardStyle(std::shared_ptr<ScriptableBoardStyle> styleWithoutStore);

    const std::shared_ptr<ScriptableBoardStyle>& StyleWithoutStore() const { return _styleWithoutStore; }
    // The base style itself, or a new StoreBoardStyleDecorator around it.
    std::shared_ptr<IBoardStyle> GetBoardStyle(bool useStoreStyle) const;

private:
    std::shared_ptr<ScriptableBoardStyle> _styleWithoutStore;
};

} // namespace Corvane::Tallyrun::GameUi
