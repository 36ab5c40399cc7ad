#pragma once

#include <string>

namespace app {

class Application;

// Starts the editor of the "Editor" setting on the file, the path its one
// argument, without a shell and without waiting. A failed start is reported
// naming the setting; false then.
bool StartEditor(Application& app, const std::string& path);

} // namespace app
