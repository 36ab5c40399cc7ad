// Arbitrary bytes as the files of the mail addressing that users edit by
// hand, through their readers and the dialogs that show them.
//
// fuzz_addressing --file=KIND [libFuzzer options] [corpus folders or inputs]
//   idl  the ID list: the handle lookup of its IDs; the recipient dialog
//        with every listed ID added (only member IDs get into the box); the
//        maintenance dialog stored twice (the second store changes nothing,
//        lone bytes and all)
//   doh  the group index: read both ways, and what was read written and
//        read back the same; the recipient dialog adding and viewing every
//        group; the maintenance dialog showing every group and removing one
//   mgp  the member file of two groups: added in the recipient dialog
//        (only member IDs get into the box) and viewed; edited in the
//        maintenance dialog and updated (the file then holds the list, the
//        lines read in the bytes they were read in)
// Elsewhere a text that holds a byte beginning no character may read back
// otherwise once written anew (the byte may pair with the next): it is
// held to its count of lines and groups only.
// Every input runs in one program run that lives as long as the fuzzer, in
// a temporary program folder, from the same state.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>

#include "FuzzSupport.h"
#include "addressing/GroupFiles.h"
#include "addressing/GroupMaintenance.h"
#include "addressing/IdListMaintenance.h"
#include "addressing/RecipientDialog.h"
#include "addressing/RecipientLimits.h"
#include "app/Application.h"
#include "app/TextFile.h"
#include "network/IdList.h"
#include "support/QuietPlatform.h"
#include "ui/Cp932.h"

namespace {

using fuzz::HasLoneByte;
using fuzz::Require;

enum class Kind { None, IdList, GroupIndex, Members };
Kind fileKind = Kind::None;

void WriteFuzzFile(const std::string& path, const uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(static_cast<bool>(out), "the input can be written");
}

std::vector<std::string> Items(const ui::ListControl& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

class Session {
public:
    Session() : folder_(fuzz::MakeTempFolder("tomal97-fuzz-addressing-"))
    {
        app_ = StartQuietProgram(platform_, folder_, "FUZZ");
    }
    ~Session()
    {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void Run(const uint8_t* data, std::size_t size)
    {
        const app::Shared& shared = app_->shared;
        app::textfile::RemoveFile(shared.idListPath);
        app::textfile::RemoveFile(shared.groupIndexPath);
        switch (fileKind) {
        case Kind::IdList:
            WriteFuzzFile(shared.idListPath, data, size);
            IdList();
            break;
        case Kind::GroupIndex:
            WriteFuzzFile(shared.groupIndexPath, data, size);
            GroupIndex();
            break;
        case Kind::Members:
            WriteFuzzFile(addressing::MemberFolder(shared) + "F.MGP", data, size);
            app::textfile::RewriteTextFile(shared.groupIndexPath, {addressing::GroupIndexEntry{"ONE", "F.MGP"}.Line(),
                                                                   addressing::GroupIndexEntry{"TWO", "F.MGP"}.Line()});
            Members();
            break;
        case Kind::None: break;
        }
        platform_.play = nullptr;
        app_->desktop().CollectRetired();
    }

private:
    void IdList()
    {
        const app::Shared& shared = app_->shared;
        std::vector<std::string> ids = network::ReadIdListIds(shared.idListPath);
        for (std::size_t i = 0; i < ids.size() && i < 3; ++i) network::LookUpHandle(*app_, ids[i]);
        for (const std::string& line : network::ReadIdListFile(shared.idListPath).lines) {
            const std::string once = network::IdListRow::FromLine(line).Line();
            Require(network::IdListRow::FromLine(once).Line() == once, "a stored line reads back as itself");
        }

        RecipientsOf([](addressing::RecipientDialog& f) {
            for (int i = 0; i < f.idList.ListCount(); ++i) f.idList.SetSelected(i, true);
            f.AddListedIds();
        });

        // The first store trims the lines, which may change their order;
        // a list stored since stores again unchanged.
        // The maintenance holds every row of the file, each whole.
        auto byIdAndHandle = [](const network::IdListRow& a, const network::IdListRow& b) {
            return std::tie(a.id, a.handle) < std::tie(b.id, b.handle);
        };
        std::vector<network::IdListRow> read = network::ReadIdListRows(shared.idListPath).rows;
        std::sort(read.begin(), read.end(), byIdAndHandle);
        platform_.play = [&](ui::Form& form) {
            auto* f = dynamic_cast<addressing::IdListMaintenance*>(&form);
            if (!f) return;
            std::vector<network::IdListRow> shown = f->Rows();
            std::sort(shown.begin(), shown.end(), byIdAndHandle);
            Require(shown == read, "the maintenance shows every row of the file whole");
            f->storeButton.click();
        };
        app_->form<addressing::IdListMaintenance>().ShowModal();
        platform_.play = [](ui::Form& form) {
            if (auto* f = dynamic_cast<addressing::IdListMaintenance*>(&form)) f->storeButton.click();
        };
        app_->form<addressing::IdListMaintenance>().ShowModal();
        const std::string stored = ReadAll(shared.idListPath);
        app_->form<addressing::IdListMaintenance>().ShowModal();
        // Every line of a stored list is in the form the list writes, and
        // goes back in the bytes it was read in, lone bytes and all.
        Require(ReadAll(shared.idListPath) == stored, "a stored list stores again unchanged");
    }

    void GroupIndex()
    {
        const app::Shared& shared = app_->shared;
        addressing::GroupIndex every = addressing::ReadGroupIndex(shared.groupIndexPath, false);
        addressing::GroupIndex skipping = addressing::ReadGroupIndex(shared.groupIndexPath, true);
        Require(skipping.entries.size() <= every.entries.size(), "the recipient dialog reads no more groups");
        // What was read is written and read back the same, unless it holds
        // a byte that begins no character (a character cut by the name's
        // column too): written alone, such a byte may pair with the next.
        const std::string copy = folder_ + "COPY.DOH";
        Require(addressing::WriteGroupIndex(copy, every.entries), "what was read can be written");
        addressing::GroupIndex written = addressing::ReadGroupIndex(copy, false);
        Require(written.entries.size() == every.entries.size(), "a written index has every group");
        bool whole = true;
        for (const addressing::GroupIndexEntry& entry : every.entries)
            whole = whole && !HasLoneByte(entry.name) && !HasLoneByte(entry.file);
        Require(!whole || written.entries == every.entries, "a written index reads back");

        RecipientsOf([](addressing::RecipientDialog& f) {
            for (int i = 0; i < f.groupList.ListCount(); ++i) {
                f.groupList.dblClick(i);
                f.ShowGroupMembers();
            }
        });

        platform_.play = [](ui::Form& form) {
            auto* f = dynamic_cast<addressing::GroupMaintenance*>(&form);
            if (!f) return;
            for (int i = 0; i < f->groupList.ListCount(); ++i) {
                f->groupList.select(i);
                f->showMembersButton.click();
                f->viewCancelButton.click();
            }
            if (f->groupList.ListCount() == 0) return;
            f->groupList.select(0);
            f->moveToBottomButton.click();
            f->removeGroupButton.click();
        };
        app_->form<addressing::GroupMaintenance>().ShowModal();
    }

    void Members()
    {
        RecipientsOf([](addressing::RecipientDialog& f) {
            f.groupList.dblClick(0);
            f.ShowGroupMembers();
        });
        std::vector<std::string> listed;
        platform_.play = [&listed](ui::Form& form) {
            auto* f = dynamic_cast<addressing::GroupMaintenance*>(&form);
            if (!f || f->groupList.ListCount() == 0) return;
            f->groupList.select(1);
            f->showMembersButton.click();
            if (!f->memberList.Visible()) return;
            f->addIdButton.click();
            f->idBox.type("NEWID");
            f->idOkButton.click();
            listed = Items(f->memberList);
            f->saveMembersButton.click();
        };
        app_->form<addressing::GroupMaintenance>().ShowModal();
        if (listed.empty()) return;
        addressing::MemberFile members = addressing::ReadMemberFile(addressing::MemberFolder(app_->shared), "F.MGP");
        Require(members.lines.size() == listed.size(), "an updated member file has every member");
        // The members read go back in the bytes they were read in.
        Require(members.lines == listed, "an updated member file holds the member list");
    }

    // Shows the recipient dialog, plays it, and checks that its box holds
    // member IDs only.
    void RecipientsOf(const std::function<void(addressing::RecipientDialog&)>& play)
    {
        platform_.play = [&play](ui::Form& form) {
            auto* f = dynamic_cast<addressing::RecipientDialog*>(&form);
            if (!f) return;
            play(*f);
            for (const std::string& id : Items(f->recipientList))
                Require(addressing::IsMemberId(id), "member IDs only");
            f->okButton.click();
        };
        app_->form<addressing::RecipientDialog>().Choose();
    }

    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string folder_;
    StillClockPlatform platform_;
    std::unique_ptr<app::Application> app_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fileKind = fuzz::FileKind(
        *argc, *argv, {{"--file=idl", Kind::IdList}, {"--file=doh", Kind::GroupIndex}, {"--file=mgp", Kind::Members}},
        Kind::None, "fuzz_addressing needs --file=idl, --file=doh or --file=mgp");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static Session session;
    session.Run(data, size);
    return 0;
}
