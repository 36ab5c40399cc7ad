#pragma once

namespace app {
class Application;
} // namespace app

namespace writer {

// "ﾎﾞｰﾄﾞ選択(&L)" and the toolbar's "board": a new article on a board
// chosen from the board list (NIFTY-Serve: a title only), with the body
// markers, the signature and the end lines, edited in the editor; then the
// hand-over.
void WriteNewArticle(app::Application& app);

} // namespace writer
