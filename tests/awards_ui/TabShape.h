#pragma once

#include "awards/ui/tabs/AwardsTabItems.h"

#include <string>
#include <variant>
#include <vector>

namespace Corvane::Awards::UI::Testing {

// The items as text: "16 H 16 [3] 30 [1] 24" (spaces, H for a header, with
// its text when `headerTexts`, a row as its number of awards in brackets,
// Empty or Retry for a message row).
inline std::string Shape(const std::vector<TabItem>& items, bool headerTexts = false) {
    std::string out;
    for (const TabItem& item : items) {
        out += out.empty() ? "" : " ";
        if (const int* space = std::get_if<int>(&item)) {
            out += std::to_string(*space);
        } else if (const auto* header = std::get_if<HeaderItem>(&item)) {
            out += "H" + (headerTexts ? header->Text : std::string());
        } else if (const auto* row = std::get_if<AwardsRowData>(&item)) {
            out += "[" + std::to_string(row->Awards.size()) + "]";
        } else {
            out += std::get<MessageRowItem>(item).Kind == TabContent::Empty ? "Empty" : "Retry";
        }
    }
    return out;
}

} // namespace Corvane::Awards::UI::Testing
