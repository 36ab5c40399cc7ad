#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/Shared.h"
#include "logread/MessageText.h"

namespace logread {

// Message texts are cut once they grow beyond this many bytes.
inline constexpr std::size_t kTextCap = 64000;

// The lines that end a message being shown, for the active host program
// and the display order (0 access order, 1 board order, 2 response tree).
// Every test is an exact comparison of CP932 bytes. A shown text is cut
// once it grows beyond kTextCap bytes.
class ViewEndMarks final : public EndMarks {
public:
    ViewEndMarks(const app::Shared& shared, int order);

    bool IsEnd(std::string_view raw) const override { return leads_.May(raw) && Tested(raw); }
    // Hosts other than BIG-Model and ピディウス show the first line read
    // even when it is an end line.
    bool FirstLineAlwaysCopied() const override
    {
        return host_ != app::HostType::BigModel && host_ != app::HostType::Pidius;
    }
    // A line left out of the text wherever it stands (host 1's body marker).
    bool Skipped(std::string_view raw) const override
    {
        return raw.size() == skipLine_.size() && !skipLine_.empty() && raw == skipLine_;
    }
    std::size_t Cap() const override { return kTextCap; }
    std::size_t HeadBytes() const override { return headBytes_; }

private:
    bool Tested(std::string_view raw) const;
    bool ColumnTest(std::string_view raw) const;

    app::HostType host_;
    int order_;
    std::string topMenu_;               // empty when too short to end anything
    std::vector<std::string> prefixes_; // a line beginning with one ends
    std::vector<std::string> wholes_;   // a line equal to one ends
    std::string skipLine_;
    LineLeads leads_;
    std::size_t headBytes_ = 0;
};

} // namespace logread
