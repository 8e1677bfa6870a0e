/*
 * Keeps each group's members sorted and works out from them where a button stands in its block and
 * which empty spaces appear. Visibility is not stored: each query walks the group and asks the
 * controls, so an answer holds only until a control is shown or hidden. Removal looks a model up
 * by its current GroupId, which therefore must not change between Add and Remove.
 */
#include "ui/elements/me_window/MeWindowGroupsController.h"

#include "ui/elements/me_window/MeWindowControl.h"

#include <algorithm>

namespace Corvane::UiElements {

namespace {

bool IsShown(const MeWindowElementModelPtr& member) {
    const MeWindowControl* control = member->Control();
    return control && control->IsShown();
}

bool IsButton(const MeWindowElementModel& member) {
    const MeWindowControl* control = member.Control();
    return control && control->IsButton();
}

int GroupOf(const MeWindowElementModel& model) {
    return model.Settings ? model.Settings->GroupId : 0;
}

} // namespace

void MeWindowGroupsController::Add(const MeWindowElementModelPtr& model) {
    if (!model || GroupOf(*model) < 1)
        return;
    Members& members = _groups[GroupOf(*model)];
    // A model without settings counts as group 0 and has already returned, so Settings can be
    // dereferenced here.
    const int order = model->Settings->GroupOrder;
    // Stops at the first strictly greater order: adding a 2 to 1, 2, 5 stops at the 5 and gives 1,
    // 2, 2, 5. With none greater, the model goes to the end.
    const auto later =
        std::find_if(members.begin(), members.end(),
                     [order](const MeWindowElementModelPtr& m) { return m->Settings->GroupOrder > order; });
    members.insert(later, model);
}

void MeWindowGroupsController::Remove(const MeWindowElementModel& model) {
    const auto group = _groups.find(GroupOf(model));
    if (group == _groups.end())
        return;
    // A group that loses its last member stays in the map, so HasGroup then returns an empty list
    // rather than null.
    std::erase_if(group->second, [&model](const MeWindowElementModelPtr& m) { return m.get() == &model; });
}

const MeWindowGroupsController::Members*
MeWindowGroupsController::HasGroup(const MeWindowElementModel& model) const {
    if (GroupOf(model) < 1)
        return nullptr;
    const auto group = _groups.find(GroupOf(model));
    return group == _groups.end() ? nullptr : &group->second;
}

bool MeWindowGroupsController::IsOneVisibleElementInGroup(const MeWindowElementModel& model) const {
    const Members* members = HasGroup(model);
    // An element without a group stands alone and gets true; a group with no shown member counts 0
    // and gets false.
    return !members || std::count_if(members->begin(), members->end(), IsShown) == 1;
}

bool MeWindowGroupsController::IsFirstVisibleElement(const MeWindowElementModel& model) const {
    const Members* members = HasGroup(model);
    if (!members)
        return false;
    const auto first = std::find_if(members->begin(), members->end(), IsShown);
    return first != members->end() && first->get() == &model;
}

bool MeWindowGroupsController::IsLastVisibleElement(const MeWindowElementModel& model) const {
    const Members* members = HasGroup(model);
    if (!members)
        return false;
    const auto last = std::find_if(members->rbegin(), members->rend(), IsShown);
    return last != members->rend() && last->get() == &model;
}

bool MeWindowGroupsController::IsLastVisibleElement(const Members& members, std::size_t index) {
    // The cap keeps the start within the list; for the last index the range is empty and the
    // answer is true.
    return std::none_of(members.begin() + static_cast<std::ptrdiff_t>(std::min(index + 1, members.size())),
                        members.end(), IsShown);
}

void MeWindowGroupsController::UpdateGroupLineVisibility(const MeWindowElementModel& model) {
    const Members* found = HasGroup(model);
    if (!found || !IsButton(model))
        return;
    // The walk shows and hides members; it must not see the list change.
    const Members members = *found;
    bool afterButton = false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        MeWindowControl* control = members[i]->Control();
        if (!control)
            continue;
        if (!control->IsButton()) {
            if (!afterButton || IsLastVisibleElement(members, i)) {
                // A space is unsubscribed before it hides and subscribed after it shows, so it is
                // not subscribed while hidden.
                control->Unsubscribe();
                control->HideLogic();
            } else {
                control->ShowLogic();
                control->Subscribe();
            }
        }
        // Read after the space was updated: in button, space, space, button, the first space shows
        // and clears the flag, so the second hides. A hidden member leaves the flag as it was.
        if (control->IsShown())
            afterButton = control->IsButton();
    }
}

} // namespace Corvane::UiElements
