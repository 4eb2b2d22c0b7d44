#pragma once

#include <memory>

#include "Platform/Typesetter.h"

namespace zorvan::platform {

/// Sets text in the installed fonts with Pango and Cairo. The fonts are first looked at for the first paragraph, and
/// their settings are read beforehand in the background, so open it early.
std::unique_ptr<Typesetter> OpenTypesetter();

}  // namespace zorvan::platform
