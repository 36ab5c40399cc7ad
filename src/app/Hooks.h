#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/AppendJournal.h"
#include "app/NetSettings.h"
#include "ui/Forward.h"

namespace app {

// A sender ID of a read log that the network's ID list lacks, with the
// handle it is offered with.
struct MissingId {
    std::string id;
    std::string handle;
};

// What the main window and the subsystems below reach of the windows that
// belong to the subsystems built on top of them. Each subsystem installs its
// own when the program is assembled; the main window's commands get their
// actions the same way (Commands).
struct Hooks {
    std::function<void()> showNetworkList; // the network list, as a document window
    std::function<void()> rewriteNetFile;  // rewrite the active network's settings file
    // Run once a network has been activated: each subsystem that rewrites
    // files in folders of that network outside the ones start-up cleans (its
    // log folder, its cut logs) removes the temporaries a crash left of its
    // rewrites there; the writers keep another network's composition apart
    // and bring this network's back.
    std::vector<std::function<void()>> networkActivated;
    // Run once a network has been deleted from the network list: the
    // writers set apart the compositions no registered network takes any
    // more, and say where they wait.
    std::function<void()> networkDeleted;
    // Where the message viewers put the marked messages (the mark file
    // "TOMAL97.MRK"), which the exit command offers to clear.
    std::function<std::string()> markFilePath;
    // The board-header test, opened from a registration dialog: the test
    // works on the caller's draft and returns to it.
    std::function<void(ui::Form& caller)> openHeaderTest;
    // The two message viewers, for a read log and for search results:
    // created, loaded and shown on first use.
    std::function<ui::Form&()> logViewer;
    std::function<ui::Form&()> searchResultsViewer;
    // The buttons of the message viewers whose commands belong to the
    // writers: each installer is handed every viewer as it is built and sets
    // the handlers of its buttons (a button is on once it has one).
    std::vector<std::function<void(ui::Form& viewer)>> viewerCommands;
    // The ID-list addition dialog ("ＩＤリストに追加"), filled with one row per
    // ID and shown modally. While it is empty the viewer does not offer the
    // IDs a read log adds.
    std::function<void(const std::vector<MissingId>& ids)> offerMissingIds;
    // The settings of every registered network as their files hold them:
    // whose upload files and mark files an interrupted append may be
    // settled on.
    std::function<std::vector<NetSettings>()> registeredNetworks;
    // Per kind of operation the append journal records (kHandOverJournal,
    // kLogCutJournal, kMarkJournal): makes again, from the record, what the
    // operation appended, for the settling to compare with the files.
    std::map<std::string, std::function<bool(const JournalRecord&, const EmitAppended&)>, std::less<>> journalSources;
    // What the start tells of the compositions the last run left, each with
    // the network it was written for, once those no registered network
    // takes any more have been set apart ("" for none); named: the settling
    // of an interrupted hand-over has named the composition file already.
    std::function<std::string(bool named)> leftCompositions;
};

} // namespace app
