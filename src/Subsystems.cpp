#include "Subsystems.h"

#include "addressing/Install.h"
#include "logread/Install.h"
#include "mailwriter/Install.h"
#include "network/Install.h"
#include "viewer/Install.h"
#include "writer/Install.h"

void InstallSubsystems(Application& app)
{
    InstallNetwork(app);
    InstallLogread(app);
    InstallViewer(app);
    InstallAddressing(app);
    InstallWriter(app);
    InstallMailwriter(app);
}
