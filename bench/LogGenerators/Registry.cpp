#include "LogGenerators/Registry.h"

#include "LogGenerators/Generators.h"

const std::vector<LogGenerator>& LogGenerators()
{
    // clang-format off
    static const std::vector<LogGenerator> generators = {
        {0, "BigModel", GenerateBigModelLog},
        {1, "Pidius", GeneratePidiusLog},
        {2, "Ktbbs", GenerateKtbbsLog},
        {3, "Rtbbs", GenerateRtbbsLog},
        {4, "Vs", GenerateVsLog},
        {5, "Nifty", GenerateNiftyLog},
        {6, "Mash", GenerateMashLog},
        {7, "ErikaK", GenerateErikaKLog},
    };
    // clang-format on
    return generators;
}
