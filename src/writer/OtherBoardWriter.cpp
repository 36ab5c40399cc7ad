/*
 * Composes an answer to the viewer's selected message as a new message on a board the user picks
 * from the board list. WriteOnOtherBoard refuses NIFTY-Serve first. Otherwise it holds a
 * WorkFileScope on the shared work file while SelectedAnsweredMessage and ComposeOtherBoardReply
 * run. ComposeOtherBoardReply checks the kind, asks for the board and the title, and builds the
 * new-message command lines and the answer tail for the editor. HandOverComposition runs only
 * after that scope has closed, even when nothing was composed.
 */
#include "writer/OtherBoardWriter.h"

#include "app/Application.h"
#include "viewer/MessageViewer.h"
#include "writer/Answer.h"
#include "writer/ArticleLines.h"
#include "writer/BoardChoice.h"
#include "writer/EditorHandOver.h"
#include "writer/WorkFile.h"

namespace writer {
namespace {

// Kinds 0, 1 and 4 to 7 pass; kinds 2, 3 and every value outside 0 to 7 are refused.
bool Answerable(int kind) { return kind == 0 || kind == 1 || (kind >= 4 && kind <= 7); }

// OTHER_BOARD_RES_WRITE_ACCESS, _BOARD and _TREE in one.
EditorStart ComposeOtherBoardReply(app::Application& app, const AnsweredMessage& m)
{
    const app::Shared& shared = app.shared;
    const app::HostType host = shared.netSettings.hostType;
    if (!Answerable(m.kind)) {
        // An empty refusal text from KindRefusal means the refusal is silent, with no message box.
        if (std::string refusal = KindRefusal(m.kind, "別ボードへRES"); !refusal.empty())
            app.MsgBox(refusal, ui::kMbInformation, app::kGuidanceTitle);
        return EditorStart::NoComposition;
    }
    const BoardPick pick = ChooseBoard(app);
    // The user is told only on a cancel; a failed pick without a cancel also stops without a
    // message.
    if (!pick.board) {
        if (pick.cancelled)
            app.MsgBox(
                "【別ボードへＲＥＳ】を選択されましたが、【ボード選択】が［キャンセル］されましたので、中止しました。",
                ui::kMbInformation, app::kGuidanceTitle);
        return EditorStart::NoComposition;
    }
    const network::BoardChoice& board = *pick.board;
    ReplyFields fields = ReplyFieldCuts(host, m.kind, ReplyForm::OtherBoard, m.titleLine, FirstLineOf(m.shownText));
    fields.title = AskTitleChange(app, fields.title, true);

    std::vector<std::string> composition = NewMessageCommandLines(host, board.board, board.level, fields.title);
    // The header line names the answered message's own board, cut from its TitleLine, not the
    // board chosen above.
    const std::string origBoard = BoardCodeOf(m.titleLine);
    AddAnswerTail(app, composition, m, fields, HeaderBoardKey(host, origBoard, m.boardName), GreetingHandle::IdList);
    return HandToEditor(app, composition);
}

} // namespace

void WriteOnOtherBoard(app::Application& app, viewer::MessageViewer& viewer)
{
    if (app.shared.netSettings.hostType == app::HostType::Nifty) {
        app.MsgBox("現在のﾊﾞｰｼﾞｮﾝでは、NIFTY-Serveのログファイルは、「別ボード」に移動できません。", ui::kMbInformation,
                   app::kGuidanceTitle);
        return;
    }
    EditorStart started = EditorStart::NoComposition;
    {
        const WorkFileScope workFile(app.shared.workFile);
        if (std::optional<AnsweredMessage> m = SelectedAnsweredMessage(app, viewer))
            started = ComposeOtherBoardReply(app, *m);
    }
    HandOverComposition(app, started);
}

} // namespace writer
