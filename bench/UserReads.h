#pragma once

#include "LogGenerators/Registry.h"

namespace bench {

// The read as the user meets it, for one host: from OK in the log chooser
// to the filled viewer, headless on the ui model and, when the Qt front end
// is built, in the real program on Qt's offscreen platform. Each reports
// "parser_ratio", its time over the parser loop's over the same log.
void RegisterUserReads(const LogGenerator& generator);
// The Qt one alone (QtReadBench.cpp).
void RegisterQtRead(const LogGenerator& generator);

} // namespace bench
