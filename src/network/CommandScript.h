#pragma once

#include <string>
#include <vector>

namespace app {
class Application;
} // namespace app

namespace ui {
class Form;
}

namespace network {

// The folder a file dialog starts in for a path: its bytes up to and
// including the last "/" (the whole path when it ends in "/"); "" (the
// dialog's own default) when it holds no "/".
std::string StartFolderOf(const std::string& path);

// The names the command scripts are offered under, in the folder of the
// upload file.
inline constexpr const char* kUnreadClearFile = "DEL.TXT";
inline constexpr const char* kSearchListFile = "ACOMMAND.TXT";
inline constexpr const char* kUCommandFile = "UCOMMAND.TXT";

// How one command script is asked for and reported.
struct CommandScript {
    const char* dialogTitle;
    const char* fileName;    // the name proposed in the dialog
    const char* donePrefix;  // before the path in the report of success
    const char* failMessage; // when no file could be written
};

// Asks where to save the script (starting in the folder of the active
// network's upload file) and writes its lines there, replacing a file of
// that name. Tells the user where it went, or that it could not be written.
// A cancelled dialog writes nothing and says nothing. The owner shows the
// hourglass while the file is written. True when written.
bool SaveCommandScript(app::Application& app, ui::Form& owner, const CommandScript& script,
                       const std::vector<std::string>& lines);

} // namespace network
