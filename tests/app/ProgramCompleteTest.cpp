// The program is whole: after the subsystems are installed, every command of
// the main window, every hook between the subsystems and every button of the
// two message viewers has its handler.
#include "app/MDIForm1.h"
#include "support/AppFixture.h"
#include "ui/CommandButton.h"

namespace {

class ProgramCompleteTest : public AppFixture {};

TEST_F(ProgramCompleteTest, EveryCommandHookAndViewerButtonIsHandled)
{
    Launch();
    // The bindings name every member: a member added to Commands or Hooks
    // stops this test from building until it is checked here too.
    auto& [File_Open, File_Close, Exit, CHK, ED_CALL, Board_Sel, Mail_Id, Set, MODE, LOG_CUT, FIND_MN, TOPEND,
           CLIP_COPY, TITLE_MN, CFG, MENTE, loadWindow] = app->commands;
    for (const app::Command* c : {&File_Open, &File_Close, &Exit,     &CHK,      &ED_CALL,   &Board_Sel, &Mail_Id,
                                  &Set,       &MODE,       &LOG_CUT,  &FIND_MN,  &TOPEND[0], &TOPEND[1], &CLIP_COPY,
                                  &TITLE_MN,  &CFG,        &MENTE[0], &MENTE[1], &MENTE[2],  &MENTE[3]})
        EXPECT_TRUE(c->Available()) << c - &File_Open;
    EXPECT_TRUE(loadWindow);

    auto& [showNetworkList, NET_FILE_WRITE, networkActivated, markFilePath, openHeaderTest, Form1, K_FORM,
           viewerCommands, ADD_ID] = app->hooks;
    EXPECT_TRUE(showNetworkList && NET_FILE_WRITE && markFilePath && openHeaderTest && Form1 && K_FORM && ADD_ID);
    EXPECT_FALSE(viewerCommands.empty());
    EXPECT_FALSE(networkActivated.empty());

    for (ui::Form* viewer : {&Form1(), &K_FORM()}) {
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
