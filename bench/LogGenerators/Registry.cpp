/*
 * Lists each host's benchmark name and log generator in a function-local static that is built on
 * the first call. Every caller therefore walks the same eight entries in this order and can keep
 * pointers to them.
 */
#include "LogGenerators/Registry.h"

#include "LogGenerators/Generators.h"

const std::vector<LogGenerator>& LogGenerators()
{
    // clang-format off
    static const std::vector<LogGenerator> generators = {
        {app::HostType::BigModel, "BigModel", GenerateBigModelLog},
        {app::HostType::Pidius, "Pidius", GeneratePidiusLog},
        {app::HostType::Ktbbs, "Ktbbs", GenerateKtbbsLog},
        {app::HostType::Rtbbs, "Rtbbs", GenerateRtbbsLog},
        {app::HostType::Vs, "Vs", GenerateVsLog},
        {app::HostType::Nifty, "Nifty", GenerateNiftyLog},
        {app::HostType::Mash, "Mash", GenerateMashLog},
        {app::HostType::ErikaK, "ErikaK", GenerateErikaKLog},
    };
    // clang-format on
    return generators;
}
