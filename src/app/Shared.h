#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace app {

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

    // Registry settings.
    std::string gQuoteMark = ">";
    int gTrimQuoted = 0;
    std::string gHonorific = "さん";
    std::string gEditorPath = "xdg-open";
    int gAutoIdList = 1;
    int gAutoBoardList = 1;
    std::string gReplyHead1;
    std::string gReplyHead2;
    std::string gReplyHead3;
    std::string gReplyHead4;
    int gReplyHeadBoard = 0;
    int gReplyHeadNoHide = 0;
    int gReplyHeadIdHide = 0;
    std::string gBodyMark1;
    std::string gBodyMark2;
    std::string gBodyMark3;
    int gBodyMarkOff1 = 0;
    int gBodyMarkOff2 = 0;
    int gBodyMarkOff3 = 0;

    // Footer of the active network.
    int gSignAlign = 1;
    std::string gSignText1;
    std::string gSignText2;
    std::string gSignText3;
    std::string gSignText4;
    int gFooterOn1 = 1;
    int gFooterOn2 = 1;
    int gFooterOn3 = 1;

    // The active network.
    std::string gNetName;
    std::string gNetFile;
    std::string gNetBase;
    std::string gIdlPath;
    std::string gBodPath;
    std::string gPotPath;
    std::string gDohPath;
    int gNetActive = 0;
    int gHostType = 0;
    std::array<std::string, 8> gListHeader;
    std::string gTopMenuMark;
    std::string gHandle;
    std::string gUploadFile;
    std::string gLogDir;
    std::string gLogMask;
    int gCoprSel = 0;
    int gReadModeSysop = 0;
    int gGroupMail = 1;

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

    // Dialog results.
    int gDialogOk = 0;

    // ---- Network configuration and board lists ----

    // The host program and list headers the registration dialogs, the
    // board-header test and the header editor work on: their own copy, so
    // the active network's values change only when a network is activated.
    int gDraftHostType = 0;
    std::array<std::string, 8> gDraftListHeader;
    int gHederCaller = 0;     // 0: the view-and-change dialog, 1: the add dialog
    std::string gTestLogFile; // the sample log of the board-header test

    // Board lists: the row being edited in the maintenance list, and the
    // results of the board selection (with gDialogOk).
    int gEditIndex = 0;
    std::string gSelBoard;
    std::string gSelBoardLevel;

    // ---- Log reading and search ----

    // The message table of the last read or search: element i is message
    // i in log order. Only elements below gMsgCount are valid; the others
    // keep whatever an earlier read left there.
    std::vector<std::int64_t> gMsgPos;      // 1-based byte offset where showing starts
    std::vector<std::string> gMsgTitle;     // TitleLine
    std::vector<int> gMsgKind;              // MsgKind
    std::vector<std::string> gMsgBoardName; // long board name (hosts 6 and 7)
    std::vector<std::string> gMsgSrcFile;   // the log of each search hit
    int gMsgCount = 0;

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

    // ---- Mail addressing ----

    // ---- Mail writer ----
};

} // namespace app
