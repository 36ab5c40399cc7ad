// The viewer of a read log offers, once per complete read, the boards and
// sender IDs of the log that the network's board list and ID list lack.
#include "app/Application.h"
#include "network/IdList.h"
#include "network/MissingBoardsDialog.h"
#include "viewer/MessageViewer.h"
#include "viewer/MissingEntries.h"

namespace viewer {

namespace {

app::HostType HostOf(const app::Shared& shared) { return shared.netSettings.hostType; }

std::vector<std::string> Items(const ui::ListControl& list)
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

} // namespace

void LogViewer::Form_Load()
{
    MessageViewer::Form_Load();
    if (app_.shared.netSettings.autoBoardList == 1) LoadKnownBoards();
    if (app_.shared.netSettings.autoIdList == 1) LoadKnownIds();
}

void LogViewer::LoadKnownBoards()
{
    const app::Shared& shared = app_.shared;
    // A missing board list knows no board: every board of the log is offered.
    const network::BoardFile file =
        network::ReadBoardFile(shared.boardListPath, shared.netSettings.hostType, network::BoardLineRule::AnyLine);
    boardFileError_ = file.error;
    for (std::string& key : KnownBoardKeys(HostOf(shared), BoardFileLines(file))) knownBoards_.insert(std::move(key));
}

void LogViewer::LoadKnownIds()
{
    // A missing ID list knows no ID: every sender of the log is offered.
    for (std::string& id : network::ReadIdListIds(app_.shared.idListPath)) knownIds_.insert(std::move(id));
}

void LogViewer::Form_Activate()
{
    app::Shared& shared = app_.shared;
    if (shared.offerMissingEntries != 1) return;
    // Once per read: the dialogs below activate this window again as they close.
    shared.offerMissingEntries = 0;

    std::vector<app::MissingId> ids;
    if (shared.netSettings.autoIdList == 1 && app_.hooks.offerMissingIds) {
        const TitleHandles handles(HostOf(shared), Items(accessOrderCombo));
        for (const std::string& id : UnknownIds(senders.Items(), knownIds_)) ids.push_back(handles.Offer(id));
    }
    if (shared.netSettings.autoBoardList == 1) {
        if (!boardFileError_.empty()) {
            app_.MsgBox(network::kBoardFileUnreadable + boardFileError_, ui::kMbExclamation, app::kGuidanceTitle);
        } else {
            OfferBoards(UnknownBoards(HostOf(shared), boardEntries.Items(), knownBoards_));
        }
    }
    OfferIds(ids);
}

void LogViewer::OfferBoards(const std::vector<std::string>& keys)
{
    if (keys.empty()) return;
    const int answer = app_.MsgBox("ﾎﾞｰﾄﾞﾘｽﾄに登録されていないﾎﾞｰﾄﾞが発見されました。\nﾎﾞｰﾄﾞ数【" +
                                       std::to_string(keys.size()) + "】ﾎﾞｰﾄﾞ\n登録しますか？",
                                   ui::kMbYesNo | ui::kMbQuestion);
    if (answer != ui::kAnswerYes) return;
    network::MissingBoardsDialog& dialog = app_.form<network::MissingBoardsDialog>();
    for (const std::string& key : keys) dialog.AddRow(UnlistedBoard(HostOf(app_.shared), key));
    dialog.ShowModal();
}

void LogViewer::OfferIds(const std::vector<app::MissingId>& ids)
{
    if (ids.empty()) return;
    const int answer = app_.MsgBox("IDﾘｽﾄに登録されていないIDが発見されました。\nID数【" + std::to_string(ids.size()) +
                                       "】名\n登録しますか？",
                                   ui::kMbYesNo | ui::kMbQuestion);
    if (answer == ui::kAnswerYes) app_.hooks.offerMissingIds(ids);
}

} // namespace viewer
