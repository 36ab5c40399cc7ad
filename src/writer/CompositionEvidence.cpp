#include "writer/CompositionEvidence.h"

#include <filesystem>

#include "app/RecordText.h"

namespace writer {
namespace {

constexpr std::string_view kHeader = "TOMAL97 COMPOSITION LINES 1";

} // namespace

std::string CompositionEvidencePath(const std::string& compositionFile)
{
    return std::filesystem::path(compositionFile).replace_filename("TOMAL97.EVD").string();
}

std::string SerializeCompositionEvidence(const std::vector<WrittenLine>& lines)
{
    std::string out;
    out.append(kHeader).append("\r\n");
    for (const WrittenLine& line : lines)
        out.append(app::record::HexField(line.cp932))
            .append(" ")
            .append(app::record::HexField(line.utf8))
            .append("\r\n");
    out.append("END\r\n");
    return out;
}

std::optional<std::vector<WrittenLine>> ParseCompositionEvidence(std::string_view bytes)
{
    const std::optional<std::vector<std::string_view>> body = app::record::Body(bytes, kHeader);
    if (!body) return std::nullopt;
    std::vector<WrittenLine> lines;
    lines.reserve(body->size());
    for (const std::string_view line : *body) {
        const std::vector<std::string_view> fields = app::record::Fields(line);
        if (fields.size() != 2) return std::nullopt;
        const std::optional<std::uint64_t> cp932 = app::record::ParseHexField(fields[0]);
        const std::optional<std::uint64_t> utf8 = app::record::ParseHexField(fields[1]);
        if (!cp932 || !utf8) return std::nullopt;
        lines.push_back(WrittenLine{*cp932, *utf8});
    }
    return lines;
}

std::vector<WrittenLine> ReadCompositionEvidence(const std::string& path)
{
    std::string bytes;
    if (!app::textfile::FileExists(path) || !app::textfile::ReadFileBytes(path, bytes)) return {};
    return ParseCompositionEvidence(bytes).value_or(std::vector<WrittenLine>{});
}

bool WriteCompositionEvidence(const std::string& path, const std::vector<WrittenLine>& lines, std::string* error,
                              const app::textfile::WriteStep& step)
{
    if (lines.empty()) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec && error) *error = "「" + path + "」を削除できません。" + app::textfile::SystemErrorText(ec.value());
        return !ec;
    }
    return app::textfile::RewriteBytes(path, SerializeCompositionEvidence(lines), error, step);
}

} // namespace writer
