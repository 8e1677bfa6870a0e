#include <gtest/gtest.h>

#include <memory>

#include "base/Exceptions.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeVaneAppController.h"
#include "menus/me/VaneZendeskParametersSetter.h"

namespace Corvane::Tallyrun::ModulesImplementation {
namespace {

TEST(VaneZendeskParametersSetter, GivesTheTicketsTheCuidOnce) {
    auto desk = std::make_shared<Fakes::FakeSupportDesk>();
    auto app = std::make_shared<Fakes::FakeVaneAppController>();
    app->SetCuid("cuid-42");
    VaneZendeskParametersSetter setter(desk, app);
    EXPECT_TRUE(desk->Fields.empty()) << "nothing before the desk is ready";
    setter.Initialize();
    setter.Initialize();
    EXPECT_EQ(desk->Fields, (std::map<std::string, std::string>{{"360012974318", "cuid-42"}}));
    EXPECT_EQ(desk->FieldWrites, 1);
    EXPECT_THROW(VaneZendeskParametersSetter(nullptr, app), Base::ArgumentNullException);
    EXPECT_THROW(VaneZendeskParametersSetter(desk, nullptr), Base::ArgumentNullException);
}

} // namespace
} // namespace Corvane::Tallyrun::ModulesImplementation
