#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/Shared.h"

namespace viewer {

// The lines that end a message being shown, for the active host program
// and the display order (0 access order, 1 board order, 2 response tree).
// Every test is an exact comparison of CP932 bytes.
class ViewEndMarks {
public:
    ViewEndMarks(const app::Shared& g, int order);

    bool IsEnd(std::string_view raw) const;
    // Hosts other than BIG-Model and ピディウス show the first line read
    // even when it is an end line.
    bool FirstLineAlwaysShown() const { return host_ != app::HostType::BigModel && host_ != app::HostType::Pidius; }
    // A line left out of the text wherever it stands (host 1's body marker).
    bool Skipped(std::string_view raw) const;

private:
    bool ColumnTest(std::string_view raw) const;

    app::HostType host_;
    int order_;
    std::string topMenu_;               // empty when too short to end anything
    std::vector<std::string> prefixes_; // a line beginning with one ends
    std::vector<std::string> wholes_;   // a line equal to one ends
    std::string skipLine_;
};

// Message texts are cut once they grow beyond this many bytes.
inline constexpr std::size_t kTextCap = 64000;

// Reads a message from its log: lines from the 1-based byte position on, up
// to the first end line (not shown) or until the text has grown beyond the
// cap, each line followed by CR LF, as raw CP932 bytes. False, with the
// reason, when the log cannot be opened or no longer reaches the position.
bool ReadMessageText(const std::string& path, std::int64_t pos, const ViewEndMarks& marks, std::string& text,
                     std::string* error);

} // namespace viewer
