#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/MDIForm1.h"
#include "network/File_Cfg.h"
#include "network/NetFiles.h"
#include "support/AppFixture.h"

// An application over a temporary program folder, with helpers to lay out
// registered networks as the program writes them.
class NetworkFixture : public AppFixture {
protected:
    std::string Prog() const { return dir.path() + "prog/"; }
    std::string NetSet() const { return Prog() + "TMNETSET/"; }

    // "TOMAL97.NDB" with one line per (name, settings-file name).
    void WriteNetworkList(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        std::vector<std::string> lines;
        for (const auto& [name, file] : rows) lines.push_back(network::NetworkListLine(name, file));
        WriteBytes(Prog() + "TOMAL97.NDB", Cp932Lines(lines));
    }
    void WriteNetFile(const std::string& file, const std::vector<std::string>& lines)
    {
        WriteBytes(NetSet() + file, Cp932Lines(lines));
    }

    // Every command of the main window as if its window were built, so
    // that activation switches the items on by the host alone.
    void InstallAllCommands() { SetAllCommands(true); }
    // Every command of the main window as if none of their windows were.
    void RemoveAllCommands() { SetAllCommands(false); }

    network::File_Cfg& List()
    {
        network::File_Cfg* list = app->loaded<network::File_Cfg>();
        if (!list) {
            ADD_FAILURE() << "the network list is not open";
            return app->form<network::File_Cfg>();
        }
        return *list;
    }
    app::MDIForm1& Main() { return app->main(); }

    std::vector<std::string> Prompts() const { return platform.Prompts(); }

private:
    void SetAllCommands(bool on)
    {
        app::Hooks& h = app->hooks;
        std::function<void()> none = on ? std::function<void()>([] {}) : nullptr;
        for (std::function<void()>* hook :
             {&h.File_Open_click, &h.FIND_MN_Click, &h.CFG_Click, &h.LOG_CUT_Click, &h.TITLE_MN_Click,
              &h.Board_Sel_Click, &h.CHK_Click, &h.ED_CALL_Click, &h.Mail_Id_Click})
            *hook = none;
        h.MODE_SELECT_Click = on ? std::function<void(int)>([](int) {}) : nullptr;
        for (auto& hook : h.MENTE) hook = none;
    }
};
