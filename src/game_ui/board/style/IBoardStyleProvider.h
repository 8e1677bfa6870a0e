#pragma once

#include "game_ui/board/style/IBoardStyle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::GameUi {

// What a cell's style may depend on: its digit and the add step that made it.
struct CellStyleMeta {
    std::int32_t Number = 0;
    std::int32_t Generation = 0;

    friend bool operator==(const CellStyleMeta&, const CellStyleMeta&) = default;
};

struct CellStyleMetaHash {
    std::size_t operator()(const CellStyleMeta& meta) const noexcept {
        return std::hash<std::int64_t>{}((static_cast<std::int64_t>(meta.Number) << 32) ^
                                         static_cast<std::uint32_t>(meta.Generation));
    }
};

// Hands each cell its style.
class IBoardStyleProvider {
public:
    virtual ~IBoardStyleProvider() = default;

    // The board's own style: grid, borders and every cell without a style of
    // its own. Never null.
    virtual const std::shared_ptr<IBoardStyle>& Base() const = 0;
    // Never null.
    virtual std::shared_ptr<IBoardStyle> GetCellStyle(CellStyleMeta meta) = 0;
};

// Gives the game scene its one provider.
class IBoardStyleProviderCreator {
public:
    virtual ~IBoardStyleProviderCreator() = default;
    // Built on the first call; the same object afterwards.
    virtual const std::shared_ptr<IBoardStyleProvider>& GetBoardStyleProvider() = 0;
};

} // namespace Corvane::Tallyrun::GameUi
