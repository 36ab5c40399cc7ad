#pragma once

#include "app/HostType.h"

#include <cstdint>
#include <string>
#include <vector>

// The reader of the upload-file checker: the entries of a BIG-Model or
// ピディウス upload file and, for one entry, what the host will read of it,
// with a diagnostic for each fault of its form. It only reads; it never
// fails on a file of any content.
namespace writer {

// One entry of the upload file, found by its start line: ";" and at least
// one more byte (a board entry named by the rest of the line), or a line
// "M" alone (a mail entry).
struct UploadEntry {
    std::string name;     // the board symbol or jump code, or "電子メール(M)"
    std::int64_t pos = 0; // 1-based byte offset of the line after the start line
    bool mail = false;
};

// The entries of the file at path; false with the reason when it cannot be
// read.
bool ListUploadEntries(const std::string& path, std::vector<UploadEntry>& entries, std::string* error = nullptr);
// The same over the bytes of a file.
std::vector<UploadEntry> ListUploadEntries(std::string_view bytes);

// What the checker shows of one entry.
struct EntryCheck {
    std::string kind;                    // the kind of write, or a diagnostic of the command lines
    std::string title;                   // the title, or a diagnostic
    std::string text;                    // the text up to and including the end lines "^" and "Y", lines ended CR LF
    bool endFault = false;               // another entry starts inside the text
    std::vector<std::string> recipients; // a mail's recipient IDs, in file order
};

// The text of an entry stops after the line that takes it past this many
// bytes.
inline constexpr std::size_t kCheckTextLimit = 64000;
inline constexpr const char* kEndFault = "【書式エラー】書き込み終了書式異常";

// Checks the entry starting at entry.pos of the file's bytes. hostType: 0
// BIG-Model or 1 ピディウス (a response's marker line); groupMail: 1 when
// the network sends broadcast mail (recipient blocks end "Y" or "N"). A line
// the entry lacks (the file ends early) reads as empty.
EntryCheck CheckUploadEntry(std::string_view bytes, const UploadEntry& entry, app::HostType host, int groupMail);

} // namespace writer
