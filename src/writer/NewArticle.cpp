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

void WriteNiftyArticle(app::Application& app)
{
    std::optional<std::string> title = TitleEntryDialog::Run(app, false);
    if (!title) return;
    std::vector<std::string> composition{"SUB:" + *title};
    AddBodyMarkers(app, composition);
    AddSignature(app, composition);
    composition.emplace_back("/POST");
    HandToEditor(app, composition);
}

void WriteBoardArticle(app::Application& app)
{
    const app::Shared& shared = app.shared;
    if (app::textfile::FileLength(shared.boardListPath) <= kEmptyBoardListBytes) {
        app.MsgBox("ﾎﾞｰﾄﾞﾘｽﾄを初期化して下さい。\n該当ﾈｯﾄﾜｰｸのﾛｸﾞﾌｧｲﾙを一度読んでください。", ui::kMbExclamation);
        return;
    }
    const std::optional<network::BoardChoice> board = ChooseBoard(app).board;
    if (!board) return;
    // Hosts 0 and 1 hold every new article to the response-manager limit.
    std::optional<std::string> title = TitleEntryDialog::Run(app, true);
    if (!title) return;
    std::vector<std::string> composition =
        NewMessageCommandLines(shared.netSettings.hostType, board->board, board->level, *title);
    AddBodyMarkers(app, composition);
    AddSignature(app, composition);
    AddArticleEndLines(app, composition);
    HandToEditor(app, composition);
}

} // namespace

void WriteNewArticle(app::Application& app)
{
    if (app.shared.netSettings.hostType == app::HostType::Nifty) WriteNiftyArticle(app);
    else WriteBoardArticle(app);
    HandOverComposition(app);
}

} // namespace writer
