#pragma once

#include <string>
#include <string_view>

namespace zorvan {

class Driver;

/// Carries out one line of the `drive` protocol and returns the answer, one line of JSON. A bad command changes
/// nothing.
std::string Answer(Driver& driver, std::string_view line);

}  // namespace zorvan
