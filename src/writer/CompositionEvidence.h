#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/HostType.h"
#include "app/TextFile.h"
#include "writer/EditorText.h"

// What the program knows of the composition file across a restart, kept in
// "TOMAL97.EVD" beside it: the network the composition was written for, and
// the non-ASCII lines the writers put into it, as checksums of their two
// forms (WrittenLine, not the text itself). The network decides whose
// upload file the composition may go to; the lines tell the hand-over
// whether the editor turned the file into UTF-8. The file is written through
// a temporary file and a rename before the composition is rewritten, so a
// crash between the two leaves only lines the composition does not hold,
// which tell nothing, and the network of the composition about to be
// written. It goes with the composition, starts afresh with a composition
// that has no leftover, and moves with a composition kept apart for its
// network (KeptCompositions.h).
namespace writer {

// The network a composition was written for: its settings-file name and
// its host program, which together tell it (the file names compared as
// file names are), and its name in the network list when it was written,
// which the user is told. The host is the one the composition's text is
// written for; a record of the form before hosts were recorded has none.
struct CompositionNetwork {
    std::string netFile;
    std::string name;
    std::optional<app::HostType> host;
    bool operator==(const CompositionNetwork&) const = default;
};

// What "TOMAL97.EVD" holds. A composition without a network (a record
// written before networks were recorded, or none at all) is of unknown
// network.
struct CompositionRecord {
    std::optional<CompositionNetwork> network;
    std::vector<WrittenLine> lines;
    bool operator==(const CompositionRecord&) const = default;
};

// "TOMAL97.EVD" in the folder of the composition file.
std::string CompositionEvidencePath(const std::string& compositionFile);

// The file's bytes: "TOMAL97 COMPOSITION 3"; with a network, "NETWORK", its
// settings-file name and its name (each escaped as one field) and its
// host's number; a line per written line (the checksum of its CP932 form
// and that of its UTF-8 form, 16 capital hexadecimal digits each, one blank
// between); "END"; every line ended by CR LF. A network without a host (read
// from a record of the form before) is written in that form again.
std::string SerializeCompositionRecord(const CompositionRecord& record);
// The record such bytes hold; or one of the forms before: a network
// without its host ("TOMAL97 COMPOSITION 2", the NETWORK line without the
// host's number), or the lines alone ("TOMAL97 COMPOSITION LINES 1", without
// a network); nothing for bytes of any other form.
std::optional<CompositionRecord> ParseCompositionRecord(std::string_view bytes);

// The record the file holds; none (no network, no lines) when it is
// missing, cannot be read or is not as the program writes it (a user or a
// crash can leave anything). With `unreadable`, what is told of a file
// there that cannot be read (a folder, a FIFO or a device in its place, no
// permission), naming it; "" otherwise.
CompositionRecord ReadCompositionRecord(const std::string& path, std::string* unreadable = nullptr);
// Replaces the file with the record (through a temporary file and a
// rename; step is the crash tests' probe). False with the reason when it
// cannot be written.
bool WriteCompositionRecord(const std::string& path, const CompositionRecord& record, std::string* error = nullptr,
                            const app::textfile::WriteStep& step = {});
// Removes the file; false when it is there and cannot be removed. What is
// no regular file (a folder, a FIFO, a device) is no record of the program:
// it stays, and false.
bool RemoveCompositionRecord(const std::string& path);

} // namespace writer
