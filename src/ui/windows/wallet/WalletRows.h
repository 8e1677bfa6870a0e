#pragma once

#include "engine/Object.h"
#include "engine/Vector2.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
class Transform;
} // namespace Corvane::Engine

// The rows that the wallet card lays its chips in and the collect screen its
// badges: `perRow` items to a row, left to right, rows from the top down.
namespace Corvane::VaneUI::Wallet::WalletRows {

using Rows = std::vector<Engine::Handle<Engine::RectTransform>>;

// Rows for `count` items: kept when there are as many as needed, else all
// made anew from `rowTemplate` under `parent` (each as its first child when
// `asFirstChild`). Answers the number of rows.
int Update(Rows& rows, Engine::RectTransform* rowTemplate, Engine::Transform* parent, std::size_t count,
           int perRow, bool asFirstChild);

// Places item i at the next place of its row, with the gaps of `space`
// (x between items, y between rows): `item(i, row)` answers the item's root
// rectangle at its current size, or null to skip it. Each row becomes as
// wide as its items and as high as the highest. Answers the rows' height.
float Place(const Rows& rows, std::size_t count, int perRow, Engine::Vector2 space,
            const std::function<Engine::RectTransform*(std::size_t, Engine::RectTransform*)>& item);

} // namespace Corvane::VaneUI::Wallet::WalletRows
