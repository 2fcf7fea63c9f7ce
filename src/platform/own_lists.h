// The folder of the player's own word lists, which the game lists beside its bundled ones and the
// list editor saves into: where the system keeps a user's own application data.
#pragma once

#include <string>

namespace platform {

// The folder's path, without a trailing separator; it need not exist yet. On POSIX
// $XDG_DATA_HOME/lexomat/Daten when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/lexomat/Daten; on Windows Lexomat\Daten in the user's roaming application
// data folder (%APPDATA%), whatever XDG_DATA_HOME says. Empty when the system names no such folder.
std::u16string ownListsFolder();

} // namespace platform
