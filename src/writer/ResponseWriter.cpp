/*
 * Composes a response on the answered message's own board. WriteResponse holds a WorkFileScope on
 * the shared work file while it fetches the selected message and calls ComposeResponse.
 * ComposeResponse accepts kinds 0, 1 and 6 only, and it needs a readable number. It may ask for a
 * new title and for the ErikaK append form, then builds the host's response command lines and the
 * answer tail and opens the editor. HandOverComposition runs after the scope closes, whatever the
 * outcome.
 */
#include "writer/ResponseWriter.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "viewer/MessageViewer.h"
#include "writer/Answer.h"
#include "writer/EditorHandOver.h"
#include "writer/WorkFile.h"

namespace writer {
namespace {

bool AskErikaAppend(app::Application& app)
{
    // Default button 2 makes Enter answer No, which gives the non-append form; only Yes chooses
    // append.
    return app.MsgBox("[は　い] アペンドで書き込みますか？\n[いいえ] アペンドしない書き込み(推奨)",
                      ui::kMbYesNo | ui::kMbQuestion | ui::kMbDefaultButton2, app::kGuidanceTitle) == ui::kAnswerYes;
}

// RESPONSE_WRITE_ACCESS, _BOARD and _TREE in one: the order only chose the
// entry and the pane.
EditorStart ComposeResponse(app::Application& app, const AnsweredMessage& m)
{
    const app::Shared& shared = app.shared;
    using app::HostType;
    const HostType host = shared.netSettings.hostType;
    if (m.kind != 0 && m.kind != 1 && m.kind != 6) {
        if (std::string refusal = KindRefusal(m.kind, "レスポンス"); !refusal.empty())
            app.MsgBox(refusal, ui::kMbInformation, app::kGuidanceTitle);
        return EditorStart::NoComposition;
    }
    ReplyFields fields = ReplyFieldCuts(host, m.kind, ReplyForm::Response, m.titleLine, FirstLineOf(m.shownText));
    // A number that is empty or all blanks after the host's cut stops the response, because every
    // response command line carries it.
    if (app::TrimBlanks(fields.number).empty()) {
        app.MsgBox("選択メッセージの【メッセージ番号】が読み取れません。\nこの【レスポンス】ボタンは使えません。",
                   ui::kMbInformation, app::kGuidanceTitle);
        return EditorStart::NoComposition;
    }
    // Only these three hosts offer a title change. The flag passed is true only for kind 1, which
    // picks the shorter response-manager limit in the dialog.
    if (host == HostType::BigModel || host == HostType::Rtbbs || host == HostType::Mash)
        fields.title = AskTitleChange(app, fields.title, m.kind == 1);
    const bool erikaAppend = host == HostType::ErikaK && AskErikaAppend(app);

    // This one code serves both as the board of the command lines and as the board in the header
    // line key.
    const std::string board = BoardCodeOf(m.titleLine);
    std::vector<std::string> composition =
        ResponseCommandLines(host, m.kind, board, fields.number, fields.title, m.boardName, erikaAppend);
    // Hosts 1 to 6 log the author's handle in the list line; BIG-Model and
    // 絵理香K版 do not, and a tree entry carries none.
    const bool handleInTitleLine = host != HostType::BigModel && host != HostType::ErikaK && m.order != 2;
    AddAnswerTail(app, composition, m, fields, HeaderBoardKey(host, board, m.boardName),
                  handleInTitleLine ? GreetingHandle::TitleLine : GreetingHandle::IdList);
    return HandToEditor(app, composition);
}

} // namespace

void WriteResponse(app::Application& app, viewer::MessageViewer& viewer)
{
    EditorStart started = EditorStart::NoComposition;
    {
        const WorkFileScope workFile(app.shared.workFile);
        if (std::optional<AnsweredMessage> m = SelectedAnsweredMessage(app, viewer)) started = ComposeResponse(app, *m);
    }
    HandOverComposition(app, started);
}

} // namespace writer
