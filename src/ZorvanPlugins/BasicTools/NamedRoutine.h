#pragma once

#include <string>

#include "Engine/Scene/Routine.h"

namespace zorvan {

/// The handle of a routine, with a name to find it by.
struct NamedRoutine {
    std::string Name;
    RoutineHandle Routine;
};

}  // namespace zorvan
