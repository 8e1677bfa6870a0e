#pragma once

#include "base/Exceptions.h"
#include "engine/Behaviour.h"

namespace Corvane::Utils {

// The hidden host, kept across scene loads, on which code that is no scene
// object runs routines.
class RoutineManager : public Engine::Behaviour {
public:
    // The existing host, made on first use (an object named "RoutineManager").
    static RoutineManager* Instance();
    Engine::Coroutine StartCor(Engine::Routine routine) { return StartCoroutine(std::move(routine)); }
    void StopCor(const Engine::Coroutine& routine) { StopCoroutine(routine); }
};

// Offered to callers; nothing throws it.
class RoutineManagerException : public Base::Exception {
public:
    RoutineManagerException() : Base::Exception("Routine manager error.") {}
    explicit RoutineManagerException(const std::string& message) : Base::Exception(message) {}
    RoutineManagerException(const std::string& message, const std::exception&) : Base::Exception(message) {}
};

} // namespace Corvane::Utils
