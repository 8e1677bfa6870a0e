#pragma once

#include "board/model/EdmondsBlossom.h"
#include "board/model/Reusable.h"

#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The working memory of a board's pair searches, kept by the board so that
// a search allocates nothing once the board has been searched at its size.
// Each buffer goes to one search at a time (see Utils::Reusable): the hint
// of one thread and the search of another never share one.
struct SearchWorkspace {
    // A walker's neighbour list.
    Tallyrun::Utils::Reusable<std::vector<int>> Neighbours;
    // The pairs of a board without rules, as cell indices.
    Tallyrun::Utils::Reusable<std::vector<std::pair<int, int>>> Found;
    // The disjoint-pair matching's arrays.
    Tallyrun::Utils::Reusable<Tallyrun::Utils::EdmondsBlossom> Matching;
};

} // namespace Corvane::Tallyrun::Gameplay
