#pragma once

#include "App/Options/Options.h"

namespace zorvan {

/// The whole of a program's `main`. Returns the exit status: 2 for a bad option, 1 when the game cannot run here.
int Run(Program program, int argumentCount, char** arguments);

}  // namespace zorvan
