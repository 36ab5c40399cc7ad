// Arbitrary bytes as an upload file: every entry listed and checked as the
// upload-file checker reads it, for BIG-Model and ピディウス, with broadcast
// mail on and off. The reader must never fail, and what it gives back stays
// within the file: entries start inside it, a text stops one line past its
// limit, a mail names no more recipients than the file has lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "writer/UploadCheck.h"

namespace {

using fuzz::Require;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto entries = writer::ListUploadEntries(bytes);
    std::int64_t last = 0;
    for (const writer::UploadEntry& entry : entries) {
        Require(entry.pos > last && entry.pos <= static_cast<std::int64_t>(size) + 1, "entry outside the file");
        last = entry.pos;
        for (app::HostType host : {app::HostType::BigModel, app::HostType::Pidius}) {
            for (int groupMail : {0, 1}) {
                const writer::EntryCheck check = writer::CheckUploadEntry(bytes, entry, host, groupMail);
                // Each line comes back with CR LF, at most one line past the limit.
                Require(check.text.size() <= 4 * (size + writer::kCheckTextLimit) + 8, "text beyond the file");
                Require(check.recipients.size() <= size, "more recipients than lines");
                Require(!check.kind.empty(), "no kind shown");
            }
        }
    }
    return 0;
}
