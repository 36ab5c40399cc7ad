#pragma once

#include <string>

#include "app/AppendJournal.h"

namespace app {

class Application;

// The journal of the program folder ("TOMAL97.JNL"), with the run's write
// probe.
AppendJournal ProgramJournal(Application& app);

// Settles the journal an interrupted operation left in the program folder
// (the file to retire goes to the trash through the platform) and tells the
// user what was found, unless the operation had simply completed. True when
// no journal is left; false when one could not be settled, so nothing more
// may be appended: unsettled then names its operation as the user is told
// of it ("ログの分割").
bool SettleInterruptedAppends(Application& app, std::string* unsettled = nullptr);

} // namespace app
