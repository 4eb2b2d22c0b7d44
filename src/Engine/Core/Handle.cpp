/*
 * Raises the exception that dereferencing an empty `Handle` ends in.
 */
#include "Engine/Core/Handle.h"

#include <stdexcept>

namespace zorvan {

void ThrowEmptyHandle() {
    throw std::logic_error("A handle was used that is not set or whose target is gone");
}

}  // namespace zorvan
