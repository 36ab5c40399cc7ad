/*
 * Turns the record kept beside the composition file into bytes and back, and reads, writes and
 * removes it. Serializing uses the newest header, except for a network without a host, which keeps
 * the hostless header so that it reads back the same. Parsing accepts that header and both older
 * ones, rejecting any layout the serializer would not produce. Reading therefore falls back to an
 * empty record on anything else, and removal leaves alone anything that is not a regular file.
 */
#include "writer/CompositionEvidence.h"

#include <filesystem>

#include "app/RecordText.h"
#include "app/Shared.h"

namespace writer {
namespace {

constexpr std::string_view kHeader = "TOMAL97 COMPOSITION 3";
// The form before the host was recorded: the network without it.
constexpr std::string_view kHostlessHeader = "TOMAL97 COMPOSITION 2";
// The form before the network was recorded: the lines alone.
constexpr std::string_view kLinesHeader = "TOMAL97 COMPOSITION LINES 1";
constexpr std::string_view kNetworkField = "NETWORK";

// A written line is exactly two hexadecimal fields, the CP932 checksum first and then the UTF-8
// one; any other shape makes the caller reject the whole record.
std::optional<WrittenLine> ParseLine(std::string_view line)
{
    const std::vector<std::string_view> fields = app::record::Fields(line);
    if (fields.size() != 2) return std::nullopt;
    const std::optional<std::uint64_t> cp932 = app::record::ParseHexField(fields[0]);
    const std::optional<std::uint64_t> utf8 = app::record::ParseHexField(fields[1]);
    if (!cp932 || !utf8) return std::nullopt;
    return WrittenLine{*cp932, *utf8};
}

} // namespace

std::string CompositionEvidencePath(const std::string& compositionFile)
{
    // replace_filename keeps the folder and swaps only the name, so "dir/comp.txt" gives the
    // record name inside "dir/".
    return std::filesystem::path(compositionFile).replace_filename(app::kCompositionRecordName).string();
}

std::string SerializeCompositionRecord(const CompositionRecord& record)
{
    const std::optional<CompositionNetwork>& network = record.network;
    std::string out;
    // Only a network without a host takes the older header; with a host, or with no network at
    // all, the newest header is written.
    out.append(network && !network->host ? kHostlessHeader : kHeader).append("\r\n");
    if (network) {
        out.append(kNetworkField)
            .append(" ")
            .append(app::record::Escape(network->netFile))
            .append(" ")
            .append(app::record::Escape(network->name));
        // The host is written as its number, which parsing maps back with HostFromNumber.
        if (network->host) out.append(" ").append(std::to_string(app::HostNumber(*network->host)));
        out.append("\r\n");
    }
    for (const WrittenLine& line : record.lines)
        out.append(app::record::HexField(line.cp932))
            .append(" ")
            .append(app::record::HexField(line.utf8))
            .append("\r\n");
    out.append("END\r\n");
    return out;
}

std::optional<CompositionRecord> ParseCompositionRecord(std::string_view bytes)
{
    // The fields of the NETWORK line: with the host's number, or, in the
    // form before, without it; none in the form before that.
    std::size_t networkFields = 4;
    std::optional<std::vector<std::string_view>> body = app::record::Body(bytes, kHeader);
    // The headers are tried newest first, and each match sets how many fields the NETWORK line
    // must have: 4, 3, or 0 for no network line.
    if (!body && (body = app::record::Body(bytes, kHostlessHeader))) networkFields = 3;
    if (!body && (body = app::record::Body(bytes, kLinesHeader))) networkFields = 0;
    if (!body) return std::nullopt;
    CompositionRecord record;
    std::size_t first = 0;
    // The NETWORK line is optional. Under the lines-only header it is instead parsed as a written
    // line, which fails.
    if (networkFields > 0 && !body->empty() && body->front().starts_with(kNetworkField)) {
        const std::vector<std::string_view> fields = app::record::Fields(body->front());
        if (fields.size() != networkFields || fields[0] != kNetworkField) return std::nullopt;
        std::optional<std::string> netFile = app::record::Unescape(fields[1]);
        std::optional<std::string> name = app::record::Unescape(fields[2]);
        // Only as the program escapes them.
        if (!netFile || !name || app::record::Escape(*netFile) != fields[1] || app::record::Escape(*name) != fields[2])
            return std::nullopt;
        record.network = CompositionNetwork{std::move(*netFile), std::move(*name), std::nullopt};
        if (networkFields == 4) {
            // Only a host's number, as the program writes it.
            const std::optional<std::uint64_t> number = app::record::ParseUnsigned(fields[3]);
            // The number must be below kHostCount, and its decimal text must equal the field. "3"
            // passes; "03" parses to 3 but gives "3" back, so the record is rejected. A failed
            // parse is rejected before *number is read.
            record.network->host = number && *number < static_cast<std::uint64_t>(app::kHostCount)
                                       ? app::HostFromNumber(static_cast<int>(*number))
                                       : std::nullopt;
            if (!record.network->host || std::to_string(*number) != fields[3]) return std::nullopt;
        }
        first = 1;
    }
    // first is 1 only when the body is non-empty, so the subtraction cannot wrap.
    record.lines.reserve(body->size() - first);
    for (std::size_t i = first; i < body->size(); ++i) {
        const std::optional<WrittenLine> line = ParseLine((*body)[i]);
        // One malformed line discards the whole record.
        if (!line) return std::nullopt;
        record.lines.push_back(*line);
    }
    return record;
}

CompositionRecord ReadCompositionRecord(const std::string& path, std::string* unreadable)
{
    std::string bytes;
    std::string error;
    if (unreadable) unreadable->clear();
    // A missing file gives the empty record, with unreadable already cleared to "".
    if (!app::textfile::Exists(path)) return {};
    if (!app::textfile::ReadFileBytes(path, bytes, &error)) {
        if (unreadable) *unreadable = error;
        return {};
    }
    // Bytes of no known form also give the empty record, but unreadable stays ""; only a failed
    // read is reported.
    return ParseCompositionRecord(bytes).value_or(CompositionRecord{});
}

bool WriteCompositionRecord(const std::string& path, const CompositionRecord& record, std::string* error,
                            const app::textfile::WriteStep& step)
{
    return app::textfile::RewriteBytes(path, SerializeCompositionRecord(record), error, step);
}

bool RemoveCompositionRecord(const std::string& path)
{
    // Something there that is not a regular file is left untouched and reported as false.
    if (!app::textfile::NotRegularAt(path).empty()) return false;
    std::error_code ec;
    // std::filesystem::remove sets no error for a file that is already gone, so a missing record
    // counts as removed.
    std::filesystem::remove(path, ec);
    return !ec;
}

} // namespace writer
