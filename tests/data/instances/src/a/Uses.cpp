#include "a/Uses.h"

namespace Demo {

// Empty: Texts::Instance() at each text.
void Show() {
    Texts::Instance().Print("Texts::Instance()");
    Print(Texts::Instance().Title(), Routines::Instance().Now());
    /* Texts::Instance() in a block comment */
}

} // namespace Demo
