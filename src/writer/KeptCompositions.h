#pragma once

#include <optional>
#include <string>
#include <vector>

#include "writer/CompositionEvidence.h"

namespace app {
class Application;
} // namespace app

// A composition goes only to the upload file of the network it was written
// for (its record, CompositionEvidence.h): one with the same settings file
// and the same host. One the composition file holds when another network
// is in use is kept apart, where no writer and no hand-over reaches it: it
// is renamed into a folder of its own under "WRKKEEP" in the program folder
// ("WRKKEEP/<settings-file name>/", with its record beside it under the
// names it had), and renamed back into the composition file when its
// network is in use again and the composition file is free. There it goes
// in front of that network's next composition, as any leftover does.
//
// A composition no registered network takes (its network deleted, its
// settings file now of another host, its host not recorded by the version
// before) goes to no upload file on its own: it is kept under
// "WRKKEEP/不明/" ("不明-2", ...), from where nothing comes back, and the
// user is told where it is and to copy it where it belongs. So is one of
// unknown network (its record lost, or written before networks were
// recorded), except while at most one network is registered, when it
// counts as the network's in use. A network's deletion, and the start,
// set apart so every composition whose network is no longer registered,
// saying where each one waits; from then on no registration of its
// settings file brings it back. Nothing is set apart while it cannot be
// told whether its network is registered (the network list or its
// settings file is there but cannot be read: a folder, a FIFO, a device in
// its place), nor moved on account of a record there that cannot be read,
// or of something in a composition's place that is no regular file: such
// a one stays, and the start names it.
//
// Each move writes the record at the composition's new place first, then
// renames the composition: a kill at any instant leaves the composition
// whole in one place, with its record beside it, and a record without a
// composition tells nothing. The composition file is not moved while an
// append journal is left, whose hand-over may still retire it.
namespace writer {

// A composition kept apart: where it waits, its record, and whether it is
// in the place of those no network takes. Something there that cannot be
// read (the composition no regular file, its record there but unreadable:
// a folder, a FIFO, a device in its place) is told in `unreadable`, naming
// it; such a one stays where it is and is only told of.
struct KeptComposition {
    std::string path;
    CompositionRecord record;
    bool unclaimed = false;
    std::string unreadable;
};

// The compositions kept apart, in the order of their folders' names.
std::vector<KeptComposition> KeptCompositions(app::Application& app);

// The network in use, as a composition records it; nothing while none is.
std::optional<CompositionNetwork> NetworkInUse(const app::Application& app);

// Whether a composition with that record goes to the upload file of the
// network in use.
bool GoesWithNetworkInUse(app::Application& app, const CompositionRecord& record);

// What becomes of a composition that stays in the composition file, for
// the user: it goes in front of the next composition written on its
// network (nothing: the network in use, as with one network) and out with
// it.
std::string GoesOutText(const std::optional<CompositionNetwork>& network);

// Makes the composition file hold only what goes to the network in use: a
// composition of another network (or of unknown network, among several)
// is kept apart, and a composition kept apart for the network in use comes
// back into the composition file when it is free. The user is told of each
// move, where the text now waits and how it goes out; `writing` (a writer
// is about to add its composition) adds to a move that failed that the new
// composition is not written, and why. False when the composition file
// still holds another network's composition (a move failed, and was told).
bool GatherComposition(app::Application& app, bool writing);

// After a network was deleted: every composition of a network no longer
// registered (the composition file's and those kept apart) is set apart
// for the user to copy, and the user is told where each waits, in one
// message; nothing when there is none.
void SetAsideCompositionsOfDeletedNetworks(app::Application& app);

// What the start tells of the compositions the last run left, after
// setting apart those of networks no longer registered as a deletion
// does: the composition file (unless `named`, it having been named already
// by the settling of an interrupted hand-over, which left it to be told of
// its network only) and those kept apart, each with where it waits and how
// it goes out; "" when there are none.
std::string LeftCompositionsText(app::Application& app, bool named);

} // namespace writer
