#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class Application;
} // namespace app

// The road of a composition after its writer: the editor is started on the
// composition file, and the hand-over then appends the edited file to the
// network's upload file and moves it to the trash.
namespace writer {

// The upload form of an edited composition file: every line (split at
// CR LF, LF or CR; an empty file is one empty line) ended by CR LF. A file
// that is valid UTF-8 and not plain ASCII was saved by an editor in UTF-8:
// its byte-order mark goes and its text is converted to CP932. Any other
// file is kept byte for byte. Nothing, with the reason in *refusal, when a
// UTF-8 character has no CP932 form.
std::optional<std::string> UploadBytesOfComposition(std::string_view raw, std::string* refusal = nullptr);

// Starts the editor (gEditorPath) on path, without a shell and without
// waiting; a failure is told to the user, naming the editor setting.
bool StartEditor(app::Application& app, const std::string& path);

// A finished composition: its lines (UTF-8) added to the composition file
// in one block, then the editor started on it. A failed write is told to
// the user and starts nothing.
bool HandToEditor(app::Application& app, const std::vector<std::string>& composition);

// The hand-over (the same for the main window and both viewers): with a
// composition file present, asks whether to add it to the upload file.
// Yes appends it in one block and moves it to the trash; No moves it to the
// trash. A read, conversion or append that fails is told, the composition
// kept and the question asked again. A composition that was appended but
// cannot go to the trash is deleted, so it is never handed over twice.
void EDITOR_END(app::Application& app);

// "ｱｯﾌﾟﾌｧｲﾙの編集(&E)": the upload file in the editor.
void ED_CALL_Click(app::Application& app);

} // namespace writer
