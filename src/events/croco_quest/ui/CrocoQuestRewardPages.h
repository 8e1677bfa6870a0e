#pragma once

#include "events/framework/ui/popups/CommonRewardPages.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The reward popup's pages of a croco event: the framework's page list.
template <class Page> using CrocoQuestRewardPages = Core::CommonRewardPages<Page>;

} // namespace Corvane::Tallyrun::Events::CrocoQuest
