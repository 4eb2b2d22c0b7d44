#pragma once

namespace zorvan {

/// Whether the player is owed the consent question and the privacy screens.
struct EuUserCheck {
    /// Asks the device every time. A check that fails answers true.
    static bool isEuUser();
};

}  // namespace zorvan
