/*
 * Makes row objects for a number of items and computes where the items and rows go. Update has to
 * run before Place, which fills only the rows it is given and creates none. Both raise perRow to
 * at least 1, so the division is defined and they agree on which row an item belongs to.
 */
#include "ui/windows/wallet/WalletRows.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::VaneUI::Wallet::WalletRows {

int Update(Rows& rows, Engine::RectTransform* rowTemplate, Engine::Transform* parent, std::size_t count,
           int perRow, bool asFirstChild) {
    const std::size_t n = static_cast<std::size_t>(std::max(1, perRow));
    // Rounds up: 7 items at 3 to a row give (7 + 2) / 3 = 3 rows, and 0 items give none.
    const std::size_t wanted = (count + n - 1) / n;
    if (rows.size() == wanted) {
        return static_cast<int>(wanted);
    }
    for (const auto& row : rows) {
        if (auto* r = row.Get()) {
            Engine::Object::Destroy(r->gameObject());
        }
    }
    rows.clear();
    // Without a template no row is made and the answer is 0.
    for (std::size_t i = 0; i < wanted && rowTemplate; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(rowTemplate->gameObject(), parent);
        copy->SetActive(true);
        if (asFirstChild) {
            copy->transform()->SetAsFirstSibling();
        }
        rows.emplace_back(copy->rectTransform());
    }
    return static_cast<int>(rows.size());
}

float Place(const Rows& rows, std::size_t count, int perRow, Engine::Vector2 space,
            const std::function<Engine::RectTransform*(std::size_t, Engine::RectTransform*)>& item) {
    using Edge = Engine::RectTransform::Edge;
    const std::size_t n = static_cast<std::size_t>(std::max(1, perRow));
    float y = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Engine::RectTransform* row = rows[r].Get();
        if (!row) {
            continue;
        }
        // Rows left empty by a termination are (0, 0) and keep their gap.
        const std::size_t end = std::min((r + 1) * n, count);
        float x = 0;
        float h = 0;
        for (std::size_t i = r * n; i < end; ++i) {
            Engine::RectTransform* root = item(i, row);
            if (!root) {
                continue;
            }
            const float w = root->rect().width;
            const float ih = root->rect().height;
            root->SetInsetAndSizeFromParentEdge(Edge::Left, x, w);
            root->SetInsetAndSizeFromParentEdge(Edge::Top, 0, ih);
            // The gap goes between items, not after the last: three items 96 wide with a gap of 8
            // give 304.
            x += w + (i + 1 < end ? space.x : 0);
            h = std::max(h, ih);
        }
        row->SetSizeDelta({x, h});
        // Down is negative: below a first row 36 high with a gap of 8, the second sits at -44.
        row->SetAnchoredPosition({0, -y});
        y += h + (r + 1 < rows.size() ? space.y : 0);
    }
    return y;
}

} // namespace Corvane::VaneUI::Wallet::WalletRows
