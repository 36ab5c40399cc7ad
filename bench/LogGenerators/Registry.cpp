#include "LogGenerators/Registry.h"

#include "LogGenerators/Generators.h"

const std::vector<LogGenerator>& LogGenerators()
{
    static const std::vector<LogGenerator> generators = {
        {0, "BigModel", GenerateBigModelLog},
    };
    return generators;
}
