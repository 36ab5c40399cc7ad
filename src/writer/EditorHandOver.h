#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppendJournal.h"
#include "writer/EditorText.h"
#include "writer/UploadFileState.h"

namespace app {
class Application;
} // namespace app

// The road of a composition after its writer: the editor is started on the
// composition file, and the hand-over then appends the edited file to the
// network's upload file and moves it to the trash.
namespace writer {

// The upload form of an edited composition file: every line (split at
// CR LF, LF or CR; an empty file is one empty line) ended by CR LF. A file
// an editor saved in UTF-8 (SavedAsUtf8, with the lines the program wrote
// into it as evidence) loses its byte-order mark and is converted to
// CP932; any other file is kept byte for byte. Nothing, with the reason in
// *refusal, when a UTF-8 character has no CP932 form.
std::optional<std::string> UploadBytesOfComposition(std::string_view raw, std::string* refusal = nullptr,
                                                    const std::vector<WrittenLine>& written = {});

// The bytes a hand-over recorded in the journal appended, made again from
// its composition (when that still is as recorded) for the settling to
// compare with the upload file; false when they cannot be made.
bool RemakeHandOver(const app::JournalRecord& record, const app::EmitAppended& emit);

// The upload file as the hand-over and the checker need it. One that stands
// as the program left it (UploadFileState.h) is taken as it is, unread
// while its identity on disk is the recorded one. Any other is judged
// without evidence (Utf8WithoutEvidence): one an editor turned into UTF-8
// goes back to Shift-JIS with CR LF, through a temporary file and a rename,
// the new state is recorded and the user is told. False, with what to tell
// the user in problem, when a character has no Shift-JIS form (the line is
// named), the file cannot be read or rewritten, or it is or leads to a
// file the program keeps (KeptUploadFileText); the file is then left as
// it is. *standing, when given, gets the length and checksum of the file as
// it stands after the call (an absent file: no bytes).
bool RestoreUploadFileEncoding(app::Application& app, std::string& problem, UploadFileMark* standing = nullptr);

// What refuses the network's upload file when it is, or leads to, a file
// the program keeps (app/KeptFiles.h), naming it and where it leads;
// nothing when it is a user's file.
std::optional<std::string> KeptUploadFileText(const app::Application& app);

// What came of a writer's composition: none was written (the writer was
// cancelled, or its write failed and was told), or it was written and the
// editor started on it, or it was written and the editor did not start.
enum class EditorStart { NoComposition, Started, Failed };

// A finished composition: its lines (UTF-8) added after what the
// composition file already holds (a composition left over, of the network
// in use), the whole file rewritten through a temporary file and a rename,
// then the editor started on it. An append an earlier hand-over left
// unsettled is settled first, so a composition already handed over is
// retired before anything is added to it; a composition of another network
// is then kept apart, and one kept apart for the network in use comes back
// in front (KeptCompositions.h). The lines go in Shift-JIS, or in UTF-8
// after a leftover an editor saved in UTF-8; the record beside the
// composition (CompositionEvidence.h), which names the network in use and
// gets the non-ASCII lines added, is written before the composition, and a
// composition without a leftover starts it afresh. A failed write is told
// to the user and starts nothing, as is a leftover of another network that
// cannot be kept apart (the new composition is not written after it); an
// editor that does not start is told with the composition kept, where it
// waits and how it goes out. With an upload file the hand-over would refuse
// (KeptUploadFileText) the editor is not started: that is told, as
// "ｱｯﾌﾟﾌｧｲﾙの編集" tells it, with where the composition waits.
EditorStart HandToEditor(app::Application& app, const std::vector<std::string>& composition);

// The hand-over (the same for the main window and both viewers), after a
// writer's HandToEditor (started: what came of it; NoComposition where no
// writer ran): with a composition of the network in use present, asks
// whether to add it to the upload file. After an editor that did not start
// nothing is asked and nothing appended: the composition stays, as
// HandToEditor told. A composition of another network is never offered,
// nor moved here: the writer and the activation keep it apart
// (KeptCompositions.h) and tell a move that failed. Yes appends it as one journaled
// operation (app::AppendJournal): the journal first, then the append,
// synced, then the upload file recorded as the program left it
// (UploadFileState.h), then the journal's record that the append is whole,
// then the composition to the trash (or deleted when the trash refuses it),
// then the journal removed, so a crash at any instant leaves it handed over
// once or not at all. An upload file that is or leads to a file the
// program keeps (KeptUploadFileText) is refused before anything is asked
// or written, the composition kept. No
// moves it to the trash. A read, conversion or append that fails is told,
// the composition kept and the question asked again; a composition the
// editor saved in UTF-8 with a character Shift-JIS lacks is named and
// opened in the editor again to be mended first (an editor that does not
// start then ends the hand-over, the composition kept). No after such a
// failure keeps the composition for the next hand-over, and says so, as a
// trash that refuses it after No does. Once the composition is gone, its
// record goes too.
void HandOverComposition(app::Application& app, EditorStart started);

// "ｱｯﾌﾟﾌｧｲﾙの編集(&E)": the upload file in the editor; a missing one is
// told, and so is anything in its place that is no regular file (a folder,
// a FIFO, a device) or a file the program keeps, by name, with no editor
// started on it.
void EditUploadFile(app::Application& app);

} // namespace writer
