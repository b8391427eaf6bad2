#pragma once

namespace program {

// Qt ends the program with a fatal message and an abort (a core dump) when it can open no display:
// DISPLAY unset, no server behind it, an unknown QT_QPA_PLATFORM. Called before the application
// object is made, this makes such an end a plain message and exit status 1. Every other message,
// and a fatal one once the application has started, goes on as before.
void ExitPlainlyWhenNoDisplayOpens();

}  // namespace program
