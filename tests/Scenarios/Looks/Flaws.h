#pragma once

#include <string>
#include <vector>

namespace zorvan {

/// What a designer would object to on the screen as it is now, a line each: a text that overflows its box, breaks a
/// word, is untranslated, leaves the screen or is too small, and a tap target that is too small.
std::vector<std::string> FlawsOnScreen();

}  // namespace zorvan
