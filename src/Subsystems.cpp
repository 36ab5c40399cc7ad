/*
 * Calls each subsystem's install function on one application, in a fixed order: the application's
 * own first, then networking and its header test, log reading, viewing, addressing, writing and
 * mail writing.
 */
#include "Subsystems.h"

#include "addressing/Install.h"
#include "app/InstallApp.h"
#include "logread/Install.h"
#include "mailwriter/Install.h"
#include "network/Install.h"
#include "network/InstallHeaderTest.h"
#include "viewer/Install.h"
#include "writer/Install.h"

void InstallSubsystems(app::Application& app)
{
    app::InstallApp(app);
    network::InstallNetwork(app);
    network::InstallHeaderTest(app);
    logread::InstallLogread(app);
    viewer::InstallViewer(app);
    addressing::InstallAddressing(app);
    writer::InstallWriter(app);
    mailwriter::InstallMailwriter(app);
}
