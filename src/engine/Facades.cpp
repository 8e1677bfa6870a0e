/*
 * Gives engine code static access to time, screen, input, application and scenes by passing each
 * call to the current Gamehost. Nothing is stored here, so results and side effects are those of
 * the host that is current at the moment of the call.
 */
#include "engine/Application.h"
#include "engine/Gamehost.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace Corvane::Engine {

namespace {
// Looked up on each call and not cached, so a change of the current host takes effect at once.
Gamehost& H() { return Gamehost::Current(); }
} // namespace

float Time::deltaTime() { return H().deltaTime(); }
float Time::unscaledDeltaTime() { return H().unscaledDeltaTime(); }
float Time::timeScale() { return H().timeScale(); }
void Time::SetTimeScale(float value) { H().SetTimeScale(value); }
float Time::time() { return H().time(); }
// The same host clock that EventSystem uses to time repeated clicks.
float Time::unscaledTime() { return H().unscaledTime(); }
double Time::realtimeSinceStartup() { return H().realtimeSinceStartup(); }
int Time::frameCount() { return H().frameCount(); }

int Screen::width() { return H().screenWidth(); }
int Screen::height() { return H().screenHeight(); }
float Screen::dpi() { return H().dpi(); }
Rect Screen::safeArea() { return H().safeArea(); }
ScreenOrientation Screen::orientation() { return H().orientation(); }
void Screen::SetOrientation(ScreenOrientation value) { H().SetOrientation(value); }
// The four autorotate setters write straight into the host's settings, each changing one flag and
// leaving the other three as they were.
void Screen::SetAutorotateToPortrait(bool v) { H().autorotate().portrait = v; }
void Screen::SetAutorotateToPortraitUpsideDown(bool v) { H().autorotate().portraitUpsideDown = v; }
void Screen::SetAutorotateToLandscapeLeft(bool v) { H().autorotate().landscapeLeft = v; }
void Screen::SetAutorotateToLandscapeRight(bool v) { H().autorotate().landscapeRight = v; }
bool Screen::autorotateToPortrait() { return H().autorotate().portrait; }
bool Screen::autorotateToPortraitUpsideDown() { return H().autorotate().portraitUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return H().autorotate().landscapeLeft; }
bool Screen::autorotateToLandscapeRight() { return H().autorotate().landscapeRight; }

bool Input::GetKey(KeyCode key) { return H().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return H().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return H().GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return H().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return H().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return H().GetMouseButtonUp(button); }
Vector2 Input::mousePosition() { return H().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return H().mouseScrollDelta(); }
bool Input::multiTouchEnabled() { return H().multiTouchEnabled(); }
// EventSystem reads this for each pointer input: while it is off, input from pointers with an id
// other than 0 is dropped.
void Input::SetMultiTouchEnabled(bool value) { H().SetMultiTouchEnabled(value); }

int Application::targetFrameRate() { return H().targetFrameRate(); }
void Application::SetTargetFrameRate(int value) { H().SetTargetFrameRate(value); }
bool Application::isFocused() { return H().isFocused(); }
void Application::Quit() { H().Quit(); }
// Events are returned by reference, so subscribers attach to the host's own event and not to a
// copy.
Base::Event<>& Application::quitting() { return H().quitting(); }
Base::Event<bool>& Application::focusChanged() { return H().focusChanged(); }

// Scenes can be named by build index or by name; both overloads go to the host.
void SceneManager::LoadScene(int buildIndex) { H().LoadScene(buildIndex); }
void SceneManager::LoadScene(const std::string& name) { H().LoadScene(name); }
Scene SceneManager::GetActiveScene() { return H().activeScene(); }
Base::Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return H().sceneLoaded(); }
Base::Event<Scene>& SceneManager::sceneUnloaded() { return H().sceneUnloaded(); }

} // namespace Corvane::Engine
