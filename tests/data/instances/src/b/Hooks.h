/*
 * Keeps a std::function in a static member and in a function's static local, beside static
 * functions that only return something.
 */
#pragma once

namespace Demo {

class Hooks {
public:
    static std::function<void()> Make();
    static Hooks& Instance();

private:
    static std::function<void()> _hook;
};

inline void Install() {
    static std::function<void()> installed;
    Hooks::Instance();
}

} // namespace Demo
