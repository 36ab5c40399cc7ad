#pragma once

namespace app {
class Application;
} // namespace app

namespace mailwriter {

// "宛先(&L)" under "ﾒｰﾙ(&M)" and the toolbar's "mail": a new mail. The user
// chooses the recipients and the title; the entry gets the host's command
// lines, the broadcast list and the body markers, goes to the editor, and
// the hand-over follows, also after a cancel.
void WriteNewMail(app::Application& app);

} // namespace mailwriter
