/*
 * Builds the opening lines of a new article and hands them to the editor. A Nifty host gets a
 * title line, the body markers and signature, and a closing "/POST". Other hosts first need a
 * non-empty board list, a chosen board and a title. Cancelling any step yields NoComposition.
 */
#include "writer/NewArticle.h"

#include <vector>

#include "app/Application.h"
#include "app/TextFile.h"
#include "writer/ArticleLines.h"
#include "writer/BoardChoice.h"
#include "writer/EditorHandOver.h"
#include "writer/Signature.h"
#include "writer/TitleDialogs.h"

namespace writer {
namespace {

// A board list this short holds no board.
constexpr std::int64_t kEmptyBoardListBytes = 3;

EditorStart WriteNiftyArticle(app::Application& app)
{
    std::optional<std::string> title = TitleEntryDialog::Run(app, false);
    if (!title) return EditorStart::NoComposition;
    std::vector<std::string> composition{"SUB:" + *title};
    AddBodyMarkers(app, composition);
    AddSignature(app, composition);
    // The markers and signature sit between the "SUB:" title line and this closing line.
    composition.emplace_back("/POST");
    return HandToEditor(app, composition);
}

EditorStart WriteBoardArticle(app::Application& app)
{
    const app::Shared& shared = app.shared;
    // A list of at most 3 bytes counts as empty, so one of exactly 3 bytes is refused too; reading
    // the network's log file fills it.
    if (app::textfile::FileLength(shared.boardListPath) <= kEmptyBoardListBytes) {
        app.MsgBox("ﾎﾞｰﾄﾞﾘｽﾄを初期化して下さい。\n該当ﾈｯﾄﾜｰｸのﾛｸﾞﾌｧｲﾙを一度読んでください。", ui::kMbExclamation);
        return EditorStart::NoComposition;
    }
    const std::optional<network::BoardChoice> board = ChooseBoard(app).board;
    if (!board) return EditorStart::NoComposition;
    // Hosts 0 and 1 hold every new article to the response-manager limit.
    std::optional<std::string> title = TitleEntryDialog::Run(app, true);
    if (!title) return EditorStart::NoComposition;
    std::vector<std::string> composition =
        NewMessageCommandLines(shared.netSettings.hostType, board->board, board->level, *title);
    AddBodyMarkers(app, composition);
    AddSignature(app, composition);
    AddArticleEndLines(app, composition);
    return HandToEditor(app, composition);
}

} // namespace

void WriteNewArticle(app::Application& app)
{
    // Only the host type picks the builder, and its result goes to HandOverComposition even when
    // it is NoComposition.
    HandOverComposition(app, app.shared.netSettings.hostType == app::HostType::Nifty ? WriteNiftyArticle(app)
                                                                                     : WriteBoardArticle(app));
}

} // namespace writer
