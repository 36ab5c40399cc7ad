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
// an editor saved in UTF-8 (SavedAsUtf8, knowing the program's own lines
// when it is given them) loses its byte-order mark and is converted to
// CP932; any other file is kept byte for byte. Nothing, with the reason in
// *refusal, when a UTF-8 character has no CP932 form.
std::optional<std::string> UploadBytesOfComposition(std::string_view raw, std::string* refusal = nullptr,
                                                    const std::vector<std::string>& programLines = {});

// The upload file as the hand-over and the checker need it: one an editor
// turned into UTF-8 (SavedAsUtf8) goes back to Shift-JIS with CR LF,
// through a temporary file and a rename, and the user is told. False, with
// what to tell the user in problem, when a character has no Shift-JIS form
// (the line is named) or the file cannot be read or rewritten; the file is
// then left as it is.
bool RestoreUploadFileEncoding(app::Application& app, std::string& problem);

// A finished composition: its lines (UTF-8) added after what the
// composition file already holds (a composition left over), the whole file
// rewritten through a temporary file and a rename, then the editor started
// on it. An append an earlier hand-over left unsettled is settled first, so
// a composition already handed over is retired before anything is added to
// it. The lines go in Shift-JIS, or in UTF-8 after a leftover an editor
// saved in UTF-8. A failed write is told to the user and starts nothing.
bool HandToEditor(app::Application& app, const std::vector<std::string>& composition);

// The hand-over (the same for the main window and both viewers): with a
// composition file present, asks whether to add it to the upload file.
// Yes appends it as one journaled operation (app::AppendJournal): the
// journal first, then the append, then the composition to the trash (or
// deleted when the trash refuses it), then the journal removed, so a crash
// at any instant leaves it handed over once or not at all. No moves it to
// the trash. A read, conversion or append that fails is told, the
// composition kept and the question asked again; No after such a failure
// keeps the composition for the next hand-over, and says so.
void HandOverComposition(app::Application& app);

// "ｱｯﾌﾟﾌｧｲﾙの編集(&E)": the upload file in the editor.
void EditUploadFile(app::Application& app);

} // namespace writer
