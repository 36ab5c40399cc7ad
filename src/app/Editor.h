#pragma once

#include <string>

namespace app {

class Application;

// Starts the editor of the "Editor" setting on the file, the path its one
// argument, without a shell and without waiting for it to be closed (the
// title list, the compositions, the upload file). A start that fails, the
// editor missing or ending at once with a failure, is told naming the
// editor, the file and where the setting is made, followed by `kept` (what
// became of the file, when the caller has more to say); false then.
bool StartEditor(Application& app, const std::string& path, const std::string& kept = {});

} // namespace app
