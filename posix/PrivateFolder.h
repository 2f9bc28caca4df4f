// The one way a program makes a folder of its own: created with mode 0700, readable by the user
// only, and checked before anything is put into it.
#pragma once

#include "posix/WriteFault.h"

#include <string>

namespace qel {

// How strictly the folder that is there at the end is checked.
enum class TFolderCheck {
    // A folder, following links: a folder the user made or linked keeps its own mode.
    IsFolder,
    // A folder itself (no link), owned by this user, that no other user may enter: a place
    // that others could reach first, such as the temporary folder.
    UserAlone,
};

// Creates the folder and those above it that are missing, each with mode 0700; folders that
// exist are left as they are. Then checks the folder; nothing when it passes, else the path
// and the reason.
TWriteResult MakePrivateFolders(const std::string& folder,
                                TFolderCheck check = TFolderCheck::IsFolder);

} // namespace qel
