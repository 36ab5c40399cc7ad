#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/NetSettings.h"

namespace app {

// One message of the message table (MessageTable).
struct Message {
    std::int64_t pos = 1;  // gMsgPos: 1-based byte offset where showing starts
    std::string title;     // gMsgTitle: the TitleLine
    int kind = 0;          // gMsgKind: MsgKind
    std::string boardName; // gMsgBoardName: long board name (hosts MASH and 絵理香K版)
    std::string srcFile;   // gMsgSrcFile: the log of a search hit
};

// The process-wide values of one program run. Every window reaches them
// through the application; a test builds a fresh set with each application.
struct Shared {
    // Program folder and fixed files.
    std::string gAppPath; // ends in "/"
    std::string gWinDir;
    std::string gWorkFile;
    std::string gComposeFile;
    std::string gHelpFile;
    std::string gUnknownId;

    // Registry settings (section "CFG"); the keys, their kinds and their
    // defaults are declared in Registry.cpp, which gives them these values.
    std::string gQuoteMark;  // "Mark"
    int gTrimQuoted{};       // "InyouSpace"
    std::string gHonorific;  // "San"
    std::string gEditorPath; // "Editor"
    std::string gReplyHead1; // "HEDER_M1" ... "HEDER_M4"
    std::string gReplyHead2;
    std::string gReplyHead3;
    std::string gReplyHead4;
    int gReplyHeadBoard{};  // "HEDER_BN"
    int gReplyHeadNoHide{}; // "HEDER_NO"
    int gReplyHeadIdHide{}; // "HEDER_ID"
    std::string gBodyMark1; // "ARTIC_M1" ... "ARTIC_M3"
    std::string gBodyMark2;
    std::string gBodyMark3;
    int gBodyMarkOff1{}; // "ARTIC1" ... "ARTIC3"
    int gBodyMarkOff2{};
    int gBodyMarkOff3{};

    // The active network.
    std::string gNetName;
    std::string gNetFile;
    std::string gNetBase;
    std::string gIdlPath;
    std::string gBodPath;
    std::string gPotPath;
    std::string gDohPath;
    int gNetActive = 0;
    // Its settings: host program, list headers, handle, upload file, log
    // folder, quoting style, footer, and the list auto-update switches the
    // registry holds too. Their defaults are those of the ".NET" keys.
    NetSettings gNet;

    // The browsed folder (there is no process-wide current folder) and the
    // one to return to when the log chooser is cancelled or a log closed.
    std::string gCurDir;
    std::string gSavedDrive;
    std::string gSavedDir;

    // Main-window state.
    int gSearchViewOpen = 0;
    int gButtonHeight = 10;
    int gLogLoaded = 0;
    int gViewMode = 0;
    int gTreeBuilt = 0;
    int gNewLogRead = 0;

    // ---- Network configuration and board lists ----

    // ---- Log reading and search ----

    // The message table (MessageTable) of the last read or search: message
    // i in log order. A read empties it first; it stays until the next read.
    std::vector<Message> gMessages;
    int MsgCount() const { return static_cast<int>(gMessages.size()); } // gMsgCount

    // Running state of a read.
    std::string gCurBoard;     // the running 8-byte board field
    std::string gCurBoardName; // the running long board name (hosts 6 and 7)
    std::string gCurLogPath;   // the log loaded: its path, resolved when it was chosen
    std::string gPrevLogName;  // the log name held by the last-read pointer

    // ---- Message viewer ----

    // ---- Response and article writer ----

    // Footer line 2 as last built (an alignment setting outside 0 to 2
    // keeps it); "" until the first signature.
    std::string gFooterLine2;
    // The CP932 bytes of the non-ASCII lines the writers put into the
    // composition file in this run, while it stands: the hand-over tells by
    // them whether an editor turned the file into UTF-8. Empty after a
    // restart.
    std::vector<std::string> writtenCompositionLines;

    // ---- Mail addressing ----

    // ---- Mail writer ----
};

} // namespace app
