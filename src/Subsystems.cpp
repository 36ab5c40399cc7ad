#include "Subsystems.h"

#include "network/Install.h"

void InstallSubsystems(Application& app) { InstallNetwork(app); }
