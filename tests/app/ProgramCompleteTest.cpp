// The program is whole: after the subsystems are installed, every command of
// the main window, every hook between the subsystems and every button of the
// two message viewers has its handler.
#include "app/MainWindow.h"
#include "support/AppFixture.h"
#include "ui/CommandButton.h"

namespace {

class ProgramCompleteTest : public AppFixture {};

TEST_F(ProgramCompleteTest, EveryCommandHookAndViewerButtonIsHandled)
{
    Launch();
    // The bindings name every member: a member added to Commands or Hooks
    // stops this test from building until it is checked here too.
    auto& [openLog, closeLog, quit, checkUploadFile, editUploadFile, newArticle, newMail, networkList, displayOrder,
           cutLog, search, moveToEnds, copyToClipboard, titleList, environmentSettings, maintenance, loadWindow] =
        app->commands;
    for (const app::Command* c : {&openLog,        &closeLog,        &quit,           &checkUploadFile,
                                  &editUploadFile, &newArticle,      &newMail,        &networkList,
                                  &displayOrder,   &cutLog,          &search,         &moveToEnds[0],
                                  &moveToEnds[1],  &copyToClipboard, &titleList,      &environmentSettings,
                                  &maintenance[0], &maintenance[1],  &maintenance[2], &maintenance[3]})
        EXPECT_TRUE(c->Available()) << c - &openLog;
    EXPECT_TRUE(loadWindow);

    auto& [showNetworkList, rewriteNetFile, networkActivated, networkDeleted, markFilePath, openHeaderTest, logViewer,
           searchResultsViewer, viewerCommands, offerMissingIds, registeredNetworks, journalSources, leftCompositions] =
        app->hooks;
    EXPECT_TRUE(showNetworkList && rewriteNetFile && networkDeleted && markFilePath && openHeaderTest && logViewer &&
                searchResultsViewer && offerMissingIds && registeredNetworks && leftCompositions);
    for (const std::string_view kind : {app::kHandOverJournal, app::kLogCutJournal, app::kMarkJournal})
        EXPECT_TRUE(journalSources.contains(kind) && journalSources.find(kind)->second) << kind;
    EXPECT_FALSE(viewerCommands.empty());
    EXPECT_FALSE(networkActivated.empty());

    for (ui::Form* viewer : {&logViewer(), &searchResultsViewer()}) {
        int buttons = 0;
        for (ui::Control* control : viewer->Controls()) {
            auto* button = dynamic_cast<ui::CommandButton*>(control);
            if (!button) continue;
            ++buttons;
            EXPECT_TRUE(button->onClick) << viewer->Name() << " " << button->Name();
            EXPECT_TRUE(button->Enabled()) << viewer->Name() << " " << button->Name();
        }
        EXPECT_EQ(buttons, 6) << viewer->Name();
    }
}

} // namespace
