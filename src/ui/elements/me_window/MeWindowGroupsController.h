#pragma once

#include "ui/elements/me_window/MeWindowElementModel.h"

#include <map>
#include <vector>

namespace Corvane::UiElements {

// The members of each group, in ascending GroupOrder, so that the default
// buttons of a group draw as one rounded block and its empty spaces show
// only between shown buttons. "Shown" is the member control's IsShown.
class MeWindowGroupsController {
public:
    using Members = std::vector<MeWindowElementModelPtr>;

    // Ignored below group 1; equal orders keep the order of adding.
    void Add(const MeWindowElementModelPtr& model);
    void Remove(const MeWindowElementModel& model);
    // Null without a group.
    const Members* HasGroup(const MeWindowElementModel& model) const;

    bool IsOneVisibleElementInGroup(const MeWindowElementModel& model) const;
    bool IsFirstVisibleElement(const MeWindowElementModel& model) const;
    bool IsLastVisibleElement(const MeWindowElementModel& model) const;
    // No member after `index` is shown.
    static bool IsLastVisibleElement(const Members& members, std::size_t index);
    // Shows an empty space of the group exactly when the nearest shown
    // member before it is a button and a later member is shown.
    void UpdateGroupLineVisibility(const MeWindowElementModel& model);

private:
    std::map<int, Members> _groups;
};

} // namespace Corvane::UiElements
