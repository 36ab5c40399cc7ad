#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "network/NetFiles.h"
#include "network/NetworkList.h"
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

    network::NetworkList& List()
    {
        network::NetworkList* list = app->loaded<network::NetworkList>();
        if (!list) {
            ADD_FAILURE() << "the network list is not open";
            return app->form<network::NetworkList>();
        }
        return *list;
    }
    app::MainWindow& Main() { return app->main(); }

    std::vector<std::string> Prompts() const { return platform.Prompts(); }

private:
    void SetAllCommands(bool on)
    {
        app::Commands& c = app->commands;
        for (app::Command* command : {&c.openLog, &c.search, &c.environmentSettings, &c.cutLog, &c.titleList,
                                      &c.newArticle, &c.checkUploadFile, &c.editUploadFile, &c.newMail, &c.displayOrder,
                                      &c.maintenance[0], &c.maintenance[1], &c.maintenance[2], &c.maintenance[3]}) {
            if (on) command->SetAction([] {});
            else command->ClearAction();
        }
    }
};
