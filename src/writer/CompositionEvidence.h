#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/TextFile.h"
#include "writer/EditorText.h"

// What the program knows of the composition file across a restart: the
// non-ASCII lines the writers put into it, kept as checksums of their two
// forms (WrittenLine, not the text itself) in "TOMAL97.EVD" beside it. The
// hand-over tells by them whether the editor turned the file into UTF-8.
// The file is written through a temporary file and a rename before the
// composition is rewritten, so a crash between the two leaves only lines the
// composition does not hold, which tell nothing. It goes with the
// composition and starts afresh with a composition that has no leftover.
namespace writer {

// "TOMAL97.EVD" in the folder of the composition file.
std::string CompositionEvidencePath(const std::string& compositionFile);

// The file's bytes: "TOMAL97 COMPOSITION LINES 1", a line per written line
// (the checksum of its CP932 form and that of its UTF-8 form, 16 capital
// hexadecimal digits each, one blank between), "END"; every line ended by
// CR LF.
std::string SerializeCompositionEvidence(const std::vector<WrittenLine>& lines);
// The lines such bytes record; nothing for bytes of any other form.
std::optional<std::vector<WrittenLine>> ParseCompositionEvidence(std::string_view bytes);

// The lines the file records; none when it is missing, cannot be read or
// is not as the program writes it (a user or a crash can leave anything).
std::vector<WrittenLine> ReadCompositionEvidence(const std::string& path);
// Replaces the file with these lines (through a temporary file and a
// rename; step is the crash tests' probe); with no lines the file is
// removed. False with the reason when it cannot be written.
bool WriteCompositionEvidence(const std::string& path, const std::vector<WrittenLine>& lines,
                              std::string* error = nullptr, const app::textfile::WriteStep& step = {});

} // namespace writer
