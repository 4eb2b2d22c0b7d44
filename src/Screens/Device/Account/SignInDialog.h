#pragma once

#include "Platform/Desktop/Accounts/LocalAccount.h"

namespace zorvan {

/// The local account's dialog. It lies over the game, takes all input, and asks for a name and a photo's address.
void ShowSignInDialog(const platform::AccountDetails& details, platform::LocalAccount::Answer answer);

}  // namespace zorvan
