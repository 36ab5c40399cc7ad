#include "Subsystems.h"

#include "addressing/Install.h"
#include "app/InstallApp.h"
#include "logread/Install.h"
#include "mailwriter/Install.h"
#include "network/Install.h"
#include "network/InstallHeaderTest.h"
#include "viewer/Install.h"
#include "writer/Install.h"

void InstallSubsystems(Application& app)
{
    InstallApp(app);
    InstallNetwork(app);
    InstallHeaderTest(app);
    InstallLogread(app);
    InstallViewer(app);
    InstallAddressing(app);
    InstallWriter(app);
    InstallMailwriter(app);
}
