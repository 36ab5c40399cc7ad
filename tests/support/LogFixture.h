#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/AppFixture.h"

namespace logread {
class LogChooser;
}
namespace viewer {
class LogViewer;
class SearchResultsViewer;
} // namespace viewer

// List header k of a BIG-Model network registered with the defaults.
const std::string& BigModelHeader(int k);

// A started program with an active network (the settings that activation
// sets, set directly), a log folder, and the road from the open command
// through the log chooser into the viewer.
class LogFixture : public AppFixture {
protected:
    void SetUp() override;

    // Sets the active network's values and switches the main window into
    // the state of an active network without a log.
    void ActivateNetwork(app::HostType hostType, int readModeSysop = 0);

    // The main window's commands whose windows come with other parts of the
    // program, as if they were there: their items then follow the host and
    // the state alone.
    void InstallLaterCommands();

    std::string LogDir() const { return dir.path() + "logs/"; }
    std::string PotPath() const;
    // Writes a log of CP932 lines (line end: CR LF) into the log folder;
    // returns its path.
    std::string WriteLog(const std::string& name, const std::vector<std::string>& lines,
                         const std::string& lineEnd = "\r\n");

    // The open command: the chooser shows, the name is typed, OK pressed.
    void ReadLog(const std::string& name);
    // Queues the chooser's part of that (for windows the read opens after it).
    void ChooseLog(const std::string& name);
    // The viewer of the read log, nullptr when it is not open.
    viewer::LogViewer* Viewer();
    // The titles of the message table.
    std::vector<std::string> Titles() const;

    // The main window with a viewer open (log cutter and display orders as
    // given), and with an active network and no log.
    void ExpectLogOpenMenus(bool logCut, bool modes);
    void ExpectNetworkActiveMenus();

    // One hit of a search: the log it is in, where its text starts, its
    // TitleLine and kind.
    struct Hit {
        std::string log;
        std::int64_t pos;
        std::string title;
        int kind = 0;
    };
    // The viewer of search results with the hits as the search leaves them
    // (the message table, each hit's log, both lists, the first entries
    // selected, the main window's menus); nullptr when it is not installed.
    viewer::SearchResultsViewer* ShowHits(const std::vector<Hit>& hits);
};

// The lines of a BIG-Model message: list header k, info line, empty line, text.
std::vector<std::string> BigModelMessage(int kind, const std::string& number, const std::string& sender,
                                         const std::string& title, const std::vector<std::string>& text = {"本文"});
// An info line: number, date, time, sender, two blanks, title.
std::string InfoLine(const std::string& number, const std::string& sender, const std::string& title);
