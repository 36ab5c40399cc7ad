#include "logread/TitleLayout.h"

#include "app/Sjis.h"
#include "ui/Cp932.h"

namespace logread {

namespace {

constexpr int kNumWidth = 5;
constexpr int kIdWidth = 8;
constexpr int kHandleWidth = 16;
constexpr int kRespWidth = 7;

// The code points of a raw line, decoded once.
std::u32string Characters(std::string_view raw)
{
    const std::string text = ui::cp932::Decode(raw);
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(ui::cp932::NextCodePoint(text, i));
    return out;
}

std::string Utf8(std::u32string_view chars)
{
    std::string out;
    for (char32_t cp : chars) ui::cp932::AppendUtf8(out, cp);
    return out;
}

}  // namespace

std::string FixedTitleLine(std::string_view boardField, const TitleFields& f)
{
    std::string line(boardField);
    line += ' ';
    line += PadRight(f.num, kNumWidth);
    line += "  ";
    line += PadRight(f.id, kIdWidth);
    line += ' ';
    line += PadRight(f.handle, kHandleWidth);
    line += ' ';
    line += f.resp.empty() ? std::string(kRespWidth, ' ') : f.resp;
    line += ' ';
    line += f.title;
    return line;
}

void RecordFixedTitle(ParseContext& ctx, std::int64_t pos, std::string_view boardField, const TitleFields& fields,
                      int kind, const std::string* boardName)
{
    MessageRecord record;
    record.pos = pos;
    record.title = FixedTitleLine(boardField, fields);
    record.kind = kind;
    record.sender = TrimBlanks(fields.id);
    record.boardName = boardName;
    ctx.Record(std::move(record));
}

std::string ZeroFill(std::string_view text)
{
    const int len = SJIS_LEN(text);
    std::string out(len < kNumWidth ? static_cast<std::size_t>(kNumWidth - len) : 0, '0');
    out += text;
    return out;
}

std::string_view ByteScan(std::string_view raw, int from, char stop, int max, int* taken)
{
    std::string_view rest = BytesMid(raw, from, max);
    const std::size_t end = rest.find(stop);
    if (end != std::string_view::npos) rest = rest.substr(0, end);
    if (taken) *taken = static_cast<int>(rest.size());
    return rest;
}

std::string CharScan(std::string_view raw, int from, char32_t stop, int max)
{
    const std::u32string chars = Characters(raw);
    const std::size_t first = from > 1 ? static_cast<std::size_t>(from - 1) : 0;
    if (first >= chars.size() || max <= 0) return {};
    std::size_t end = first;
    while (end < chars.size() && end - first < static_cast<std::size_t>(max) && chars[end] != stop) ++end;
    return Utf8(std::u32string_view(chars).substr(first, end - first));
}

std::string CharsFrom(std::string_view raw, int from, int dropLast)
{
    const std::u32string chars = Characters(raw);
    const std::size_t first = from > 1 ? static_cast<std::size_t>(from - 1) : 0;
    const std::size_t drop = dropLast > 0 ? static_cast<std::size_t>(dropLast) : 0;
    if (chars.size() < drop || first >= chars.size() - drop) return {};
    return Utf8(std::u32string_view(chars).substr(first, chars.size() - drop - first));
}

}  // namespace logread
