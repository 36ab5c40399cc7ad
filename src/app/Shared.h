#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/NetSettings.h"

namespace app {

// One message of the message table (MessageTable).
struct Message {
    std::int64_t pos = 1;  // 1-based byte offset where showing starts
    std::string title;     // the title line
    int kind = 0;          // MsgKind
    std::string boardName; // long board name (hosts MASH and 絵理香K版)
    std::string srcFile;   // the log of a search hit
    // The pass of the log's reader that recorded the message: where the
    // line the main loop read stands (its list header, its trigger line),
    // and where the next line the main loop read after the pass stands, so
    // that every line from pos up to it is one the reader took for the
    // message. 0 where not known: the pass began at pos, and took what the
    // message's copy holds.
    std::int64_t passStart = 0;
    std::int64_t passEnd = 0;
};

// The composition file of the program folder (which ends in "/"): the file
// the editor gets, and the one file a hand-over retires.
inline std::string CompositionFileIn(const std::string& programFolder)
{
    return programFolder + "TOMAL97文章作成中.WRK";
}

// The program's own records in the program folder, beside the composition
// file: what it knows of the composition, and of the upload files it left.
inline constexpr const char* kCompositionRecordName = "TOMAL97.EVD";
inline constexpr const char* kUploadStatesName = "TOMAL97.UPS";

// The process-wide values of one program run. Every window reaches them
// through the application; a test builds a fresh set with each application.
struct Shared {
    // Program folder and fixed files.
    std::string programFolder;     // ends in "/"
    std::string systemFolder;      // where the editor browse starts
    std::string workFile;          // "TOMAL97.WRK"
    std::string compositionFile;   // the composition handed to the editor
    std::string helpFile;          // "TOMAL97.HLP"
    std::string unknownBoardField; // "????????": the board field before the first board line

    // Registry settings (section "CFG"); the keys, their kinds and their
    // defaults are declared in Registry.cpp, which gives them these values.
    std::string quoteMark;  // "Mark"
    int trimQuoted{};       // "InyouSpace"
    std::string honorific;  // "San"
    std::string editorPath; // "Editor"
    std::string replyHead1; // "HEDER_M1" ... "HEDER_M4"
    std::string replyHead2;
    std::string replyHead3;
    std::string replyHead4;
    int replyHeadBoard{};      // "HEDER_BN": 0 board key, 1 board name, 2 none
    int replyHeadHideNumber{}; // "HEDER_NO"
    int replyHeadHideId{};     // "HEDER_ID"
    std::string bodyMark1;     // "ARTIC_M1" ... "ARTIC_M3"
    std::string bodyMark2;
    std::string bodyMark3;
    int bodyMarkOff1{}; // "ARTIC1" ... "ARTIC3"
    int bodyMarkOff2{};
    int bodyMarkOff3{};

    // The active network: its name in the list, its files, its settings.
    std::string netName;
    std::string netFile;        // its ".NET" file name
    std::string netBaseName;    // its base name (the log cutter's folder)
    std::string idListPath;     // ".IDL"
    std::string boardListPath;  // ".BOD"
    std::string pointerPath;    // ".POT", the last-read pointer
    std::string groupIndexPath; // ".DOH"
    int netActive = 0;          // 1 once a network was activated
    // Its settings: host program, list headers, handle, upload file, log
    // folder, quoting style, footer, and the list auto-update switches the
    // registry holds too. Their defaults are those of the ".NET" keys.
    NetSettings netSettings;

    // The browsed folder (there is no process-wide current folder) and the
    // one to return to when the log chooser is cancelled or a log closed.
    std::string browsedFolder;
    std::string savedDrive;
    std::string savedFolder;

    // Main window and viewers.
    int searchViewerOpen = 0;    // 1 while the search-results viewer is open
    int viewerButtonHeight = 10; // height of the viewer buttons (mm)
    int logLoaded = 0;           // 1 while a log or a search result is open
    int displayOrder = 0;        // 0 access, 1 board, 2 response tree
    int treeBuilt = 0;           // 1 once the tree list is filled
    int offerMissingEntries = 0; // a complete read the viewer has not offered yet

    // The message table (MessageTable) of the last read or search: message
    // i in log order. A read empties it first; it stays until the next read.
    std::vector<Message> messages;
    int MessageCount() const { return static_cast<int>(messages.size()); }

    // Running state of a read.
    std::string currentBoardField; // the running 8-byte board field
    std::string currentBoardName;  // the running long board name (hosts 6 and 7)
    std::string logPath;           // the log loaded: its path, resolved when it was chosen
    std::string pointerLogName;    // the log name held by the last-read pointer

    // Compositions. Footer line 2 as last built (an alignment setting
    // outside 0 to 2 keeps it); "" until the first signature.
    std::string footerLine2;
};

} // namespace app
