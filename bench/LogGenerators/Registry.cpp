#include "LogGenerators/Registry.h"

#include "LogGenerators/Generators.h"

const std::vector<LogGenerator>& LogGenerators()
{
    static const std::vector<LogGenerator> generators = {
        {0, "BigModel", GenerateBigModelLog},
        {2, "Ktbbs", GenerateKtbbsLog},
        {3, "Rtbbs", GenerateRtbbsLog},
        {4, "Vs", GenerateVsLog},
    };
    return generators;
}
