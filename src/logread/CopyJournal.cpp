#include "logread/CopyJournal.h"

#include <charconv>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "app/RecordText.h"
#include "logread/CutLines.h"
#include "logread/MessageText.h"

namespace logread {

namespace {

// The pieces of one file's messages handed on to the settling's check.
class Remade final : public TextOut {
public:
    explicit Remade(const app::EmitAppended& emit) : emit_(emit) {}

    void SetFile(std::size_t file) { file_ = file; }
    bool Append(std::string_view bytes) override
    {
        if (!enough_) enough_ = !emit_(file_, bytes);
        return !enough_;
    }
    // The check needs no more.
    bool Enough() const { return enough_; }

private:
    const app::EmitAppended& emit_;
    std::size_t file_ = 0;
    bool enough_ = false;
};

// A number as a word, without a string of its own.
class Decimal {
public:
    template <typename Integer>
    explicit Decimal(Integer n)
        : size_(static_cast<std::size_t>(std::to_chars(text_, text_ + sizeof text_, n).ptr - text_))
    {}
    operator std::string_view() const { return {text_, size_}; }

private:
    char text_[24];
    std::size_t size_;
};

// Positions as one field, each followed by a blank, into field.
void Positions(const std::vector<std::int64_t>& positions, std::string& field)
{
    field.clear();
    for (const std::int64_t pos : positions) field.append(Decimal(pos)).append(" ");
}

// Source lines kept as lines of words.
class SourceKept final : public app::SourceOut {
public:
    void Line(std::span<const std::string_view> words) override { lines.emplace_back(words.begin(), words.end()); }
    std::vector<std::vector<std::string>> lines;
};

// The positions of a field Positions made; none when it is not one.
std::optional<std::vector<std::int64_t>> ParsePositions(const std::string& field)
{
    std::vector<std::int64_t> positions;
    for (std::size_t at = 0; at < field.size();) {
        const std::size_t blank = field.find(' ', at);
        if (blank == std::string::npos) return std::nullopt;
        const std::optional<std::int64_t> pos = app::record::ParseLength(field.substr(at, blank - at));
        if (!pos) return std::nullopt;
        positions.push_back(*pos);
        at = blank + 1;
    }
    return positions;
}

} // namespace

app::SourceLines CopySourceLines(const app::Shared& shared, const std::string& logPath,
                                 const std::vector<CopyItem>& items)
{
    return [&shared, &logPath, &items](app::SourceOut& out) {
        const app::NetSettings& settings = shared.netSettings;
        const auto line = [&out](std::initializer_list<std::string_view> words) { out.Line(words); };
        line({app::kLogSource, logPath});
        line({"HOST", Decimal(app::HostNumber(settings.hostType))});
        std::vector<std::string_view> headers{"HEADERS"};
        headers.insert(headers.end(), settings.listHeader.begin(), settings.listHeader.end());
        out.Line(headers);
        line({"TOPMARK", settings.topMenuMark});
        // Whole copies follow the reader's passes, which the read mode sets.
        line({"READMODE", Decimal(settings.readModeSysop)});
        std::string positions;
        for (const CopyItem& item : items) {
            // A message that goes out in the copy of the one before has no
            // bytes of its own.
            if (item.lead == CopyLead::WithTheFirst) continue;
            const app::Message& m = *item.message;
            Positions(item.alsoShown, positions);
            line({"MSG", Decimal(item.file), Decimal(m.pos), Decimal(item.stopAt), Decimal(m.kind),
                  item.entryLine ? "1" : "0", m.title, m.boardName, Decimal(m.passEnd), item.nameAgain ? "1" : "0",
                  Decimal(PassStart(m)), Decimal(static_cast<int>(item.lead)), positions,
                  item.asLogged ? "1" : "0"});
        }
    };
}

std::vector<std::vector<std::string>> CopySource(const app::Shared& shared, const std::string& logPath,
                                                 const std::vector<CopyItem>& items)
{
    SourceKept kept;
    CopySourceLines(shared, logPath, items)(kept);
    return std::move(kept.lines);
}

bool RemakeCopy(const app::JournalRecord& record, const app::EmitAppended& emit)
{
    const std::vector<std::vector<std::string>>& source = record.source;
    if (source.size() < 4 || source[0].size() != 2 || source[0][0] != app::kLogSource || source[1].size() != 2 ||
        source[1][0] != "HOST" || source[2].size() != 9 || source[2][0] != "HEADERS" || source[3].size() != 2 ||
        source[3][0] != "TOPMARK")
        return false;
    app::Shared shared;
    const std::optional<std::int64_t> host = app::record::ParseLength(source[1][1]);
    if (!host || *host > 7) return false;
    shared.netSettings.hostType = *app::HostFromNumber(static_cast<int>(*host));
    for (std::size_t k = 0; k < 8; ++k) shared.netSettings.listHeader[k] = source[2][k + 1];
    shared.netSettings.topMenuMark = source[3][1];
    // A record without the read mode was made by the program before it
    // copied messages whole: its messages are made again as it copied them.
    std::size_t first = 4;
    const bool whole = source.size() > 4 && source[4].size() == 2 && source[4][0] == "READMODE";
    if (whole) {
        const std::optional<std::int64_t> mode = app::record::ParseLength(source[4][1]);
        if (!mode || *mode > 1) return false;
        shared.netSettings.readModeSysop = static_cast<int>(*mode);
        first = 5;
    }
    const auto flag = [](const std::string& word) { return word == "0" || word == "1"; };

    app::textfile::LineReader reader(app::textfile::LineReader::kDefaultBlockSize, app::textfile::kLogLineBytes);
    if (!reader.Open(source[0][1])) return false;
    CopyEnds ends(shared, source[0][1]);
    Remade out(emit);
    for (std::size_t i = first; i < source.size(); ++i) {
        const std::vector<std::string>& line = source[i];
        // A whole copy recorded without where its pass began was made by the
        // program before it gave the reader what it read past the end; one
        // recorded without how it begins, before it copied the lines of the
        // pass that recorded it (its list-header lines written again).
        // One recorded without whether its lines go out as the log has
        // them, before they all did.
        const bool logged = whole && line.size() == 14;
        const bool led = whole && (logged || line.size() == 13);
        const bool pastEnd = whole && (led || line.size() == 11);
        const std::size_t fields = logged ? 14 : led ? 13 : pastEnd ? 11 : whole ? 10 : 8;
        if (line.size() != fields || line[0] != "MSG" || (logged && !flag(line[13]))) return false;
        const std::optional<std::int64_t> lead = led ? app::record::ParseLength(line[11]) : 0;
        std::optional<std::vector<std::int64_t>> alsoShown =
            led ? ParsePositions(line[12]) : std::vector<std::int64_t>();
        if (!lead || *lead > static_cast<std::int64_t>(CopyLead::Alone) || !alsoShown) return false;
        const std::optional<std::int64_t> file = app::record::ParseLength(line[1]);
        const std::optional<std::int64_t> pos = app::record::ParseLength(line[2]);
        const std::optional<std::int64_t> stop = app::record::ParseLength(line[3]);
        const std::optional<std::int64_t> kind = app::record::ParseLength(line[4]);
        const std::optional<std::int64_t> passEnd = whole ? app::record::ParseLength(line[8]) : 0;
        const std::optional<std::int64_t> passStart = pastEnd ? app::record::ParseLength(line[10]) : 0;
        if (!file || !pos || !stop || !kind || *kind > 8 || !flag(line[5]) || !passEnd || (whole && !flag(line[9])) ||
            !passStart || *file >= static_cast<std::int64_t>(record.appends.size()))
            return false;
        app::Message message;
        message.pos = *pos;
        message.kind = static_cast<int>(*kind);
        message.title = line[6];
        message.boardName = line[7];
        message.passEnd = *passEnd;
        message.passStart = *passStart;
        const CopyItem item{static_cast<std::size_t>(*file),
                            &message,
                            *stop,
                            line[5] == "1",
                            whole && line[9] == "1",
                            whole,
                            pastEnd,
                            static_cast<CopyLead>(*lead),
                            std::move(*alsoShown),
                            logged && line[13] == "1"};
        out.SetFile(item.file);
        std::string error;
        if (!WriteMessageAsLog(reader, shared, ends, item, out, &error)) return out.Enough();
        if (out.Enough()) return true;
    }
    return true;
}

} // namespace logread
