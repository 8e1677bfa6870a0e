// The event modules, in the game's order.
constexpr std::array EventModules = {
    EventModuleInstaller{"alpha", &Events::Alpha::InstallAlpha},
    // EventModuleInstaller{"old", &Events::Old::InstallOld},
    EventModuleInstaller{"beta", &Events::Beta::InstallBeta},
};
