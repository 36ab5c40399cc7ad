#pragma once

#include <string>

namespace app {
class Application;
} // namespace app

// The title list: the titles that the open viewer lists in its current
// display order, one per line, written to "TITLE.TXT" in the network's log
// folder and opened in the editor.
namespace logread {

inline constexpr const char* kTitleListFile = "TITLE.TXT";

// The path of the title list of the active network.
std::string TitleListPath(const app::Application& app);

// The main window's title-list command. An existing list is replaced (the
// old one goes to the trash first) or continued, as the user answers; a
// list that cannot go to the trash or be written stays as it was and the
// editor is not started.
void WriteTitleList(app::Application& app);

} // namespace logread
