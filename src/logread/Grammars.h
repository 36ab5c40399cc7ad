#pragma once

#include <memory>

#include "app/HostType.h"
#include "logread/LogParser.h"

// One grammar per host program, each built where its blocks are defined so
// that the frame's main loop is compiled together with them.
namespace logread {

std::unique_ptr<HostGrammar> MakeBigModelGrammar(); // host 0
std::unique_ptr<HostGrammar> MakePidiusGrammar();   // host 1
std::unique_ptr<HostGrammar> MakeKtbbsGrammar();    // host 2
std::unique_ptr<HostGrammar> MakeRtbbsGrammar();    // host 3
std::unique_ptr<HostGrammar> MakeVsGrammar();       // host 4
std::unique_ptr<HostGrammar> MakeNiftyGrammar();    // host 5
std::unique_ptr<HostGrammar> MakeMashGrammar();     // host 6
std::unique_ptr<HostGrammar> MakeErikaKGrammar();   // host 7

// The grammar of a host program.
std::unique_ptr<HostGrammar> MakeGrammar(app::HostType hostType);

} // namespace logread
