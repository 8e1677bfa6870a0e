/*
 * Builds the module's analytics events, each as one chain: Create names the event, the Add calls
 * append its parameters and Send passes it on with a label naming the function. The functions
 * share no state, so they need no order of calls. In the basic avatars code, unlocks report
 * through AvatarGet; the catalog code reports data it refuses through SendGameHandledException.
 */
#include "avatars/core/AvatarsAnalytics.h"

#include "core/api/CorvaneAnalytics.h"

namespace Corvane::Avatars::AvatarsAnalytics {

using Platform::CorvaneAnalytics;

namespace {

// The flag exists because the events spell types differently: for one basic avatar, AvatarGet
// sends "Basic" and AvatarChange sends "basic". The views point at string literals, so they stay
// valid for as long as the program runs.
std::string_view TypeName(AvatarType type, bool lowerCase) {
    switch (type) {
    case AvatarType::None:
        return lowerCase ? "none" : "None";
    case AvatarType::Basic:
        return lowerCase ? "basic" : "Basic";
    case AvatarType::Special:
        return lowerCase ? "special" : "Special";
    case AvatarType::General:
        return lowerCase ? "general" : "General";
    }
    // Reached only by a value outside the enumerators above, which yields an empty name.
    return {};
}

} // namespace

void Screen(std::string_view screen, std::string_view placement) {
    CorvaneAnalytics::Create("avatar_screen")
        .AddParam("screen", screen)
        .AddParam("placement", placement)
        .Send(false, "AvatarsAnalytics.Screen");
}

void Action(std::string_view type, std::string_view action, std::int64_t avatarId) {
    CorvaneAnalytics::Create("avatar_screen_action")
        .AddParam("type", type)
        .AddParam("action", action)
        .AddOptionalParam("avatar_id", avatarId >= 0, avatarId)
        .Send(false, "AvatarsAnalytics.Action");
}

// TryUnlock passes an empty loType, so the events of basic avatars earned by progress carry no
// "lo_type".
void AvatarGet(std::uint32_t id, std::uint32_t score, AvatarType type, std::string_view loType) {
    CorvaneAnalytics::Create("avatar_get")
        .AddParam("avatar_id", id)
        .AddParam("avatar_score", score)
        .AddParam("type", TypeName(type, false))
        .AddOptionalParam("lo_type", !loType.empty(), loType)
        .Send(false, "AvatarsAnalytics.AvatarGet");
}

void AvatarChange(std::uint32_t id, std::uint32_t previousId, AvatarType type) {
    CorvaneAnalytics::Create("avatar_change")
        .AddParam("avatar_id", id)
        .AddParam("previous_id", previousId)
        .AddParam("type", TypeName(type, true))
        .Send(false, "AvatarsAnalytics.AvatarChange");
}

void SendGameHandledException(std::string_view source, std::string_view reason,
                              std::optional<std::string_view> object,
                              std::optional<std::string_view> message) {
    CorvaneAnalytics::Create("game_handled_exception")
        .AddParam("module", ModuleName)
        .AddParam("version", ModuleVersion)
        .AddParam("source", source)
        .AddParam("reason", reason)
        .AddParamIfNotNull("object", object)
        .AddParamIfNotNull("message", message)
        .Send(false, "AvatarsAnalytics.SendGameHandledException");
}

} // namespace Corvane::Avatars::AvatarsAnalytics
