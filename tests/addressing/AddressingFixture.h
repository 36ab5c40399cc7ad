#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/HostType.h"
#include "support/AppFixture.h"
#include "ui/ListControl.h"

// A started program with an active network of the given host whose ID list
// is TMNETSET/TESTNET.IDL and group index TMNETSET/TESTNET.DOH, as
// activation leaves it; the member folder TMNETSET/MAIL exists.
class AddressingFixture : public AppFixture {
protected:
    void SetUp() override
    {
        Launch();
        Activate(app::HostType::BigModel, 1);
    }

    void Activate(app::HostType host, int groupMail = 1)
    {
        app::Shared& shared = app->shared;
        shared.netSettings.hostType = host;
        shared.netSettings.groupMail = groupMail;
        shared.netBaseName = "TESTNET";
        shared.netFile = "TESTNET.NET";
        shared.netActive = 1;
        shared.idListPath = shared.programFolder + "TMNETSET/TESTNET.IDL";
        shared.groupIndexPath = shared.programFolder + "TMNETSET/TESTNET.DOH";
    }

    std::string IdlPath() const { return app->shared.idListPath; }
    std::string DohPath() const { return app->shared.groupIndexPath; }
    std::string MailFolder() const { return app->shared.programFolder + "TMNETSET/MAIL/"; }
    void WriteIdl(const std::vector<std::string>& lines) { WriteBytes(IdlPath(), Cp932Lines(lines)); }
    void WriteDoh(const std::vector<std::string>& lines) { WriteBytes(DohPath(), Cp932Lines(lines)); }
    void WriteMembers(const std::string& file, const std::vector<std::string>& lines)
    {
        WriteBytes(MailFolder() + file, Cp932Lines(lines));
    }

    // Answers the next message boxes with OK, n of them.
    void AnswerOk(int n = 1)
    {
        for (int i = 0; i < n; ++i) platform.Answer(ui::kAnswerOk);
    }
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> TakePrompts()
    {
        std::vector<std::string> prompts = platform.Prompts();
        platform.messages.clear();
        return prompts;
    }

    static std::vector<std::string> Items(const ui::ListControl& list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
    static std::vector<int> SelectedRows(const ui::ListControl& list)
    {
        std::vector<int> rows;
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.Selected(i)) rows.push_back(i);
        return rows;
    }
    // Selects the items of a multi-selection list by text, as a click and
    // then clicks with Ctrl held would: the last becomes current.
    static void SelectItems(ui::ListControl& list, const std::vector<std::string>& texts)
    {
        bool first = true;
        for (const std::string& text : texts) {
            for (int i = 0; i < list.ListCount(); ++i) {
                if (list.List(i) != text) continue;
                if (first) list.select(i);
                else list.toggle(i);
                first = false;
                break;
            }
        }
    }
};

inline constexpr const char* kGuidance = "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ";
