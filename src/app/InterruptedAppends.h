#pragma once

#include <string>
#include <vector>

#include "app/AppendJournal.h"

namespace app {

class Application;

// The journal of the program folder ("TOMAL97.JNL"), with the run's write
// probe.
AppendJournal ProgramJournal(Application& app);

// What settling needs of this program: the trash of the platform; the names
// each kind of operation appends to (the upload file of a registered
// network, its mark file, a file of the cut folder, their folders taken
// where the system takes them; such a name may be a link, which the
// settling follows only to the file the append reached) and the one it
// retires (a hand-over's composition file);
// the bytes an operation appended made again by the subsystem that made
// them (Hooks::journalSources); the files none of them may reach (the
// files the program keeps, app/KeptFiles.h, and the log a cut or a mark
// reads).
SettleContext SettleContextOf(Application& app);

// Whether the operation of the journal's kind appends to the file at path
// (where the name leads, through links and "..").
bool MayTouch(Application& app, std::string_view kind, const std::string& path);
// Whether the operation of the journal's kind retires the file at path: the
// program folder's composition file, for a hand-over.
bool MayRetire(Application& app, std::string_view kind, const std::string& path);

// Settles the journal an interrupted operation left in the program folder
// and tells the user what was found, unless the operation had simply
// completed without a file to retire. True when no journal is left; false
// when one could not be settled, so nothing more may be appended:
// unsettled then names its operation as the user is told of it
// ("ログの分割"). *named is set when what was told names the composition
// file.
bool SettleInterruptedAppends(Application& app, std::string* unsettled = nullptr, bool* named = nullptr);

// Settles the journal of the operation just made: one whose every append
// is whole (recorded so, or found so) completes, the file to retire going
// when it still holds `retiring` (what the operation read of it), and the
// journal; the user is told only what went wrong, or what was found of an
// operation that did not finish. True when no journal is left; *whole, when
// given, is set when every append was found whole (the operation
// completed, whatever became of the file to retire).
bool FinishAppends(Application& app, AppendJournal& journal, std::string_view retiring, bool* whole = nullptr);

} // namespace app
