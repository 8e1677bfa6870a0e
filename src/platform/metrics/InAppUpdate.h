#pragma once

// The native in-app update plugin: whether a downloaded update waits, and
// the request to install it. Nothing in the game asks yet.
namespace Corvane::Platform::InAppUpdate {

bool IsUpdateReadyToInstall();
// True when the plugin started the installation.
bool TryToInstallUpdate();

} // namespace Corvane::Platform::InAppUpdate
