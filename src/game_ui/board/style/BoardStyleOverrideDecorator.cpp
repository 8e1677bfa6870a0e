/*
 * Answers style queries from a map of replaced colours and passes the rest to the wrapped style.
 * Decorators can be stacked, and a query travels inwards until some layer has the key. The store
 * variant is the same decorator with two entries filled in at construction, and GetBoardStyle
 * chooses whether to put it around the base style.
 */
#include "game_ui/board/style/BoardStyleOverrideDecorator.h"

#include "base/Exceptions.h"
#include "game_ui/board/style/AbScriptableBoardStyle.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"

namespace Corvane::Tallyrun::GameUi {

BoardStyleOverrideDecorator::BoardStyleOverrideDecorator(std::shared_ptr<IBoardStyle> defaultStyle)
    : _default(std::move(defaultStyle)) {
    // Tests the member, since the parameter has already been moved from.
    if (!_default) {
        throw Base::ArgumentNullException("default");
    }
}

Engine::Color BoardStyleOverrideDecorator::GetColor(BoardStyleColorKey key) const {
    if (const auto found = Override.find(key); found != Override.end()) {
        return found->second;
    }
    return _default->GetColor(key);
}

Engine::Color BoardStyleOverrideDecorator::GetDefaultColor(BoardStyleColorKey key) const {
    // Override is left out on purpose: consulting it here would make it impossible to get back to
    // the undecorated colour.
    return _default->GetDefaultColor(key);
}

const std::shared_ptr<const Engine::EaseCurve>& BoardStyleOverrideDecorator::ShakeAnimation() const {
    return _default->ShakeAnimation();
}

const std::vector<std::shared_ptr<Engine::Sprite>>& BoardStyleOverrideDecorator::Numbers() const {
    // A replacement that is set but empty still counts and hides the wrapped style's sprites.
    return NumbersOverride ? *NumbersOverride : _default->Numbers();
}

StoreBoardStyleDecorator::StoreBoardStyleDecorator(std::shared_ptr<IBoardStyle> defaultStyle)
    : BoardStyleOverrideDecorator(std::move(defaultStyle)) {
    // The base constructor has already rejected a null style by the time these entries are
    // written.
    Override[BoardStyleColorKey::ClosedTextColor] = Engine::Color(0, 0, 0, 0.2f);
    Override[BoardStyleColorKey::NewAddAnimationScanColor] =
        Engine::Color(46 / 255.0f, 134 / 255.0f, 237 / 255.0f, 1);
}

AbScriptableBoardStyle::AbScriptableBoardStyle(std::shared_ptr<ScriptableBoardStyle> styleWithoutStore)
    : _styleWithoutStore(std::move(styleWithoutStore)) {
    if (!_styleWithoutStore) {
        throw Base::ArgumentNullException("styleWithoutStore");
    }
}

std::shared_ptr<IBoardStyle> AbScriptableBoardStyle::GetBoardStyle(bool useStoreStyle) const {
    if (useStoreStyle) {
        // Each call makes a separate decorator, so overrides written into one do not show in
        // another, though both share the wrapped style.
        return std::make_shared<StoreBoardStyleDecorator>(_styleWithoutStore);
    }
    return _styleWithoutStore;
}

} // namespace Corvane::Tallyrun::GameUi
