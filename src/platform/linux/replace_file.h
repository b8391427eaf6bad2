#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace platform {

// Puts `text` in place of the file `name` in `folder` in one step. The text goes into a fresh
// temporary file beside it, created under an unpredictable name that must not exist yet, so that
// nothing planted in the folder (a link to another file, in particular) is ever written through;
// it gets its mode, reaches the disk and is renamed over the old file, and the folder's entry
// reaches the disk too. The file gets `mode` less the creation mask (and never write access for
// others), less what the person took away from the group and others on the old file. Temporaries of ours left by a run
// that was killed (plain files of this user under our pattern) are removed first; links are neither followed nor
// removed. Gives whether the file was replaced; on failure the old file stays as it was and no temporary is left.
bool ReplaceFileInFolder(const std::filesystem::path& folder, const std::string& name, const std::string& text,
                         mode_t mode);

}  // namespace platform
