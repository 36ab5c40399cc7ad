/*
 * Maps each host type to the factory of its grammar; a host type outside the eight cases gets
 * null, and the chooser's read then parses nothing and finds no messages.
 */
#include "logread/Grammars.h"

namespace logread {

std::unique_ptr<HostGrammar> MakeGrammar(app::HostType hostType)
{
    using app::HostType;
    switch (hostType) {
    case HostType::BigModel: return MakeBigModelGrammar();
    case HostType::Pidius: return MakePidiusGrammar();
    case HostType::Ktbbs: return MakeKtbbsGrammar();
    case HostType::Rtbbs: return MakeRtbbsGrammar();
    case HostType::Vs: return MakeVsGrammar();
    case HostType::Nifty: return MakeNiftyGrammar();
    case HostType::Mash: return MakeMashGrammar();
    case HostType::ErikaK: return MakeErikaKGrammar();
    }
    // Reached only by a value that none of the cases names.
    return nullptr;
}

} // namespace logread
