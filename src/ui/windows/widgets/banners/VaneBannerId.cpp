/*
 * Joins the three parts of an id into one labelled line, system first, item last.
 */
#include "ui/windows/widgets/banners/VaneBannerId.h"

#include "base/Format.h"

namespace Corvane::VaneUI::Banners {

std::string VaneBannerId::ToString() const {
    return Base::Format("System: {0}, Subsystem: {1}, Item: {2}", SystemId, SubsystemId, ItemId);
}

} // namespace Corvane::VaneUI::Banners
