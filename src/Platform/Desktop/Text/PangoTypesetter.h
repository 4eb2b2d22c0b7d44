#pragma once

#include <memory>
#include <string>

#include "Platform/Typesetter.h"

namespace zorvan::platform {

/// Sets text in the installed fonts with Pango and Cairo. The font settings are read and `usualFont`, the families
/// that most paragraphs are set in, is loaded in the background, so open it early.
std::unique_ptr<Typesetter> OpenTypesetter(std::string usualFont = {});

}  // namespace zorvan::platform
