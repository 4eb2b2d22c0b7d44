#pragma once

namespace zorvan {

/// The two modes that screens are laid out for.
enum class Orientation { Portrait, Landscape };

}  // namespace zorvan
