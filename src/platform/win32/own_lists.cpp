// The folder of the player's own word lists on Windows: in the user's roaming application data
// folder, the known folder where Windows keeps a user's own files of a program (and which roams
// with the user's profile); XDG_DATA_HOME is a variable of other systems and means nothing here.
#include "own_lists.h"

#include "win32util.h"

#include <knownfolders.h>
#include <shlobj.h>

namespace platform {
namespace {

void freeTaskMemory(PWSTR text) { CoTaskMemFree(text); }
PWSTR noTaskMemory() { return nullptr; }
// A text the shell allocated for us.
using TaskText = Owned<PWSTR, freeTaskMemory, noTaskMemory>;

} // namespace

std::u16string ownListsFolder()
{
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path);
    const TaskText owned(path); // the shell's text is freed also when the call failed
    if (FAILED(result))
        return {};
    // A known folder's path ends without a separator.
    return std::u16string(reinterpret_cast<const char16_t *>(path)) + u"\\Lexomat\\Daten";
}

} // namespace platform
