#include "writer/CompositionEvidence.h"

#include <filesystem>

#include "app/RecordText.h"
#include "app/Shared.h"

namespace writer {
namespace {

constexpr std::string_view kHeader = "TOMAL97 COMPOSITION 2";
// The form before the network was recorded: the lines alone.
constexpr std::string_view kLinesHeader = "TOMAL97 COMPOSITION LINES 1";
constexpr std::string_view kNetworkField = "NETWORK";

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
    return std::filesystem::path(compositionFile).replace_filename(app::kCompositionRecordName).string();
}

std::string SerializeCompositionRecord(const CompositionRecord& record)
{
    std::string out;
    out.append(kHeader).append("\r\n");
    if (record.network)
        out.append(kNetworkField)
            .append(" ")
            .append(app::record::Escape(record.network->netFile))
            .append(" ")
            .append(app::record::Escape(record.network->name))
            .append("\r\n");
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
    std::optional<std::vector<std::string_view>> body = app::record::Body(bytes, kHeader);
    const bool withNetwork = body.has_value();
    if (!body) body = app::record::Body(bytes, kLinesHeader);
    if (!body) return std::nullopt;
    CompositionRecord record;
    std::size_t first = 0;
    if (withNetwork && !body->empty() && body->front().starts_with(kNetworkField)) {
        const std::vector<std::string_view> fields = app::record::Fields(body->front());
        if (fields.size() != 3 || fields[0] != kNetworkField) return std::nullopt;
        std::optional<std::string> netFile = app::record::Unescape(fields[1]);
        std::optional<std::string> name = app::record::Unescape(fields[2]);
        // Only as the program escapes them.
        if (!netFile || !name || app::record::Escape(*netFile) != fields[1] || app::record::Escape(*name) != fields[2])
            return std::nullopt;
        record.network = CompositionNetwork{std::move(*netFile), std::move(*name)};
        first = 1;
    }
    record.lines.reserve(body->size() - first);
    for (std::size_t i = first; i < body->size(); ++i) {
        const std::optional<WrittenLine> line = ParseLine((*body)[i]);
        if (!line) return std::nullopt;
        record.lines.push_back(*line);
    }
    return record;
}

CompositionRecord ReadCompositionRecord(const std::string& path)
{
    std::string bytes;
    if (!app::textfile::FileExists(path) || !app::textfile::ReadFileBytes(path, bytes)) return {};
    return ParseCompositionRecord(bytes).value_or(CompositionRecord{});
}

bool WriteCompositionRecord(const std::string& path, const CompositionRecord& record, std::string* error,
                            const app::textfile::WriteStep& step)
{
    return app::textfile::RewriteBytes(path, SerializeCompositionRecord(record), error, step);
}

bool RemoveCompositionRecord(const std::string& path)
{
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
}

} // namespace writer
