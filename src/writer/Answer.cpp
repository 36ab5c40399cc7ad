/*
 * Gathers what a response or a reply on another board needs from the answered message, and appends
 * the lines that follow the command lines. SelectedAnsweredMessage copies the selected entry out
 * of the shared message table, together with its pane text and the display order it came from.
 * KindRefusal and AskTitleChange act before composing: one refuses a kind, the other may replace
 * the title. AddAnswerTail then appends the header, greeting, quoted body, signature and end lines
 * to the caller's composition, in that order.
 */
#include "writer/Answer.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "network/BoardList.h"
#include "network/IdList.h"
#include "viewer/MessageViewer.h"
#include "writer/Signature.h"
#include "writer/TitleDialogs.h"

namespace writer {

std::optional<AnsweredMessage> SelectedAnsweredMessage(app::Application& app, viewer::MessageViewer& viewer)
{
    const app::Shared& shared = app.shared;
    const int order = shared.displayOrder;
    // The viewer's index is checked against the message table before it is used, so a negative
    // index (no selection) or one past the end yields nothing instead of an out-of-range read.
    const int k = viewer.SelectedMessage(order);
    if (k < 0 || k >= shared.MessageCount()) return std::nullopt;
    const app::Message& message = shared.messages[static_cast<std::size_t>(k)];
    AnsweredMessage m;
    m.index = k;
    m.kind = message.kind;
    m.titleLine = message.title;
    m.boardName = message.boardName;
    m.shownText = viewer.Pane(order).Text();
    m.order = order;
    return m;
}

std::string KindRefusal(int kind, const std::string& button)
{
    std::string what;
    switch (kind) {
    case 2: what = "メール"; break;
    case 3: what = "電報"; break;
    case 4:
    case 5: what = "ソフトコーナー"; break;
    case 7: what = "質問コーナーの回答"; break;
    case 8: what = "１行ボード #TALK"; break;
    // Any kind not listed yields "", which stands for no refusal. Example: KindRefusal(2, "レスポンス")
    // gives the two-line refusal plus the lines pointing to the メール button, while kind 1 gives "".
    default: return {};
    }
    std::string refusal = "選択メッセージは、【" + what + "】です。\nこの【" + button + "】ボタンは使えません。";
    if (kind == 2) refusal += "\nメールの返事は、\n【メール】ボタンを使って下さい。";
    return refusal;
}

std::string HeaderBoardKey(app::HostType host, const std::string& boardCode, const std::string& boardName)
{
    // Example: an ErikaK host with code "B1" and name "Talk" gives "B1 Talk", a Mash host gives
    // "Talk", and every other host gives "B1".
    if (host == app::HostType::Mash) return boardName;
    if (host == app::HostType::ErikaK) return boardCode + " " + boardName;
    return boardCode;
}

std::string AskTitleChange(app::Application& app, const std::string& title, bool responseManagerBoard)
{
    const int answer = app.MsgBox("メッセージのタイトルを変更しますか？",
                                  ui::kMbYesNo | ui::kMbQuestion | ui::kMbDefaultButton2, app::kGuidanceTitle);
    // Any answer but Yes, including the default No, keeps the title as it is; after Yes, whatever
    // the dialog returns is the title.
    if (answer != ui::kAnswerYes) return title;
    return TitleChangeDialog::Run(app, title, responseManagerBoard);
}

void AddAnswerTail(app::Application& app, std::vector<std::string>& composition, const AnsweredMessage& m,
                   const ReplyFields& fields, const std::string& boardKey, GreetingHandle greeting)
{
    const app::Shared& shared = app.shared;
    const std::string senderHandle = network::LookUpHandle(app, fields.sender);

    const ReplyHeadSettings head = ReplyHeadSettingsOf(shared);
    std::string boardName;
    // On NIFTY the board list is consulted only when the header settings show the board
    // (head.board 1); otherwise boardName stays empty for the header.
    if (shared.netSettings.hostType != app::HostType::Nifty || head.board == 1)
        network::LookUpBoardName(app, boardKey, boardName);
    composition.push_back(ResponseHeaderLine(head, shared.netSettings.hostType, boardKey, boardName, fields.number,
                                             fields.sender, senderHandle));

    std::string handle;
    // The greeting's handle comes from the logged TitleLine handle, or from a fresh ID-list lookup
    // only when coprSel is 1 or 2; in any other case it is empty.
    if (greeting == GreetingHandle::TitleLine) handle = fields.loggedHandle;
    else if (shared.netSettings.coprSel == 1 || shared.netSettings.coprSel == 2)
        handle = network::LookUpHandle(app, fields.sender);
    // GreetingLine may give nothing, and then no greeting line is added.
    if (auto line = GreetingLine(shared.netSettings.coprSel, fields.sender, handle, shared.honorific, shared.quoteMark))
        composition.push_back(*line);

    for (std::string& line : QuotedBody(m.shownText, shared.quoteMark, shared.trimQuoted))
        composition.push_back(std::move(line));
    // The signature goes before the end lines, so the end lines close the composition.
    AddSignature(app, composition);
    AddArticleEndLines(app, composition);
}

} // namespace writer
