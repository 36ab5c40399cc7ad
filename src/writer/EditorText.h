#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text files the user's editor saves (the composition file, the upload
// file): whether the editor turned them into UTF-8, and their upload form.
namespace writer {

// Whether bytes an editor saved are UTF-8 rather than Shift-JIS. They are
// when they begin with a byte-order mark; or when they are strict UTF-8
// AND hold a sequence Shift-JIS half-width katakana cannot make (those are
// the single bytes A1-DF, so two of them make a 2-byte sequence C2-DF A1-BF
// and nothing else: a 3- or 4-byte sequence, or a 2-byte one whose second
// byte is 80-A0, is UTF-8 only) AND none of programLines (the CP932 bytes of
// the non-ASCII lines the program itself wrote into the file, when it knows
// them) stands in them as a line. Anything else is Shift-JIS.
bool SavedAsUtf8(std::string_view raw, const std::vector<std::string>& programLines = {});

// The upload form of such bytes: every line (split at CR LF, LF or CR; no
// bytes are one empty line) ended by CR LF; UTF-8 converted to CP932
// without its byte-order mark, anything else byte for byte. Nothing when a
// UTF-8 character has no CP932 form, with *refusal naming the line of
// `what` ("作成文章", "一括アップロード用ファイル").
std::optional<std::string> UploadForm(std::string_view raw, bool utf8, const std::string& what,
                                      std::string* refusal = nullptr);

// Whether bytes hold anything beyond ASCII.
bool HasNonAscii(std::string_view bytes);

} // namespace writer
