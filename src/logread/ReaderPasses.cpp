#include "logread/ReaderPasses.h"

#include <algorithm>

#include "logread/BigModelGrammar.h"
#include "logread/CutLines.h"
#include "logread/Grammars.h"
#include "logread/KtbbsGrammar.h"
#include "logread/MashGrammar.h"
#include "logread/NiftyGrammar.h"
#include "logread/PidiusGrammar.h"
#include "logread/RtbbsGrammar.h"
#include "logread/VsGrammar.h"
#include "ui/Cp932.h"

namespace logread {

namespace {

using app::HostType;

constexpr std::size_t kPassBlockBytes = 16 * 1024;

// One pass from the line the read starts at: it ends where the main loop
// reads its next line.
class OnePass final : public ParseSink {
public:
    void MainLine(const LineFlow& lines) override
    {
        if (++lines_ == 2) end = lines.CurrentPos();
    }
    void AnnounceBoard(const std::string&) override { announced = true; }
    void Record(MessageRecord&&) override {}
    void ReadEnded(const LineFlow& lines) override { pastEnd = lines.ReadPastEnd(); }
    bool Full() const override { return lines_ >= 2; }

    std::int64_t end = 0; // 0: the pass read to the end of the log
    bool announced = false;
    PastEnd pastEnd;

private:
    int lines_ = 0;
};

template <class G>
bool FixedLayoutActs(std::string_view raw)
{
    return G::IsBoardLine(raw) || G::IsMailLine(raw) || G::IsMessageLine(raw);
}

} // namespace

ReaderPasses::ReaderPasses(const app::Shared& shared, std::string logPath)
    : host_(shared.netSettings.hostType), grammar_(MakeGrammar(host_)), path_(std::move(logPath))
{
    values_.netSettings = shared.netSettings;
    values_.unknownBoardField.clear(); // the first pass begins with no board either
    if (host_ == HostType::BigModel) headers_ = BigModelGrammar::HeaderSet(shared);
    if (host_ == HostType::Pidius) headers_ = PidiusGrammar::HeaderSet(shared);
    headBytes_ = std::max(kBoardLineHeadBytes, headers_.LongestHeader());
    // The first bytes of the triggers of the blocks.
    AddBoardLineLeads(host_, leads_);
    switch (host_) {
    case HostType::BigModel:
    case HostType::Pidius:
        for (const std::string& header : shared.netSettings.listHeader) {
            leads_.Prefix(ui::cp932::Encode(header));
            if (header.empty()) leads_.Whole(""); // it starts a block on the empty line too
        }
        break;
    case HostType::Ktbbs:
        for (const char* word : {"Private", "Message"}) leads_.Prefix(word);
        break;
    case HostType::Rtbbs:
        for (const char* word : {"Mail st", "Read su"}) leads_.Prefix(word);
        break;
    case HostType::Vs:
        for (const char* word : {"Mail", "Mes:"}) leads_.Prefix(word);
        break;
    case HostType::Nifty:
        leads_.Prefix(ui::cp932::Encode("データ名："));
        // Mail and the two layouts of a list line, by their columns.
        leads_.Column(43, '/');
        leads_.Column(6, '/');
        leads_.Column(4, '/');
        break;
    case HostType::Mash:
        for (const char* word : {"Number :", "Note"}) leads_.Prefix(word);
        break;
    case HostType::ErikaK: break;
    }
}

ReaderPasses::~ReaderPasses() = default;

bool ReaderPasses::Triggered(std::string_view head) const
{
    switch (host_) {
    case HostType::BigModel: return headers_.StartsAny(head) || BigModelGrammar::IsBoardLine(head);
    case HostType::Pidius: return headers_.StartsAny(head) || PidiusGrammar::IsBoardLine(head);
    case HostType::Ktbbs: return FixedLayoutActs<KtbbsGrammar>(head);
    case HostType::Rtbbs: return FixedLayoutActs<RtbbsGrammar>(head);
    case HostType::Vs: return FixedLayoutActs<VsGrammar>(head);
    case HostType::Nifty: return NiftyGrammar::Triggers(head);
    case HostType::Mash:
        return MashGrammar::IsBoardLine(head) || MashGrammar::IsMailLine(head) || MashGrammar::IsNoteLine(head);
    case HostType::ErikaK: return false;
    }
    return false;
}

std::optional<ReaderPasses::Pass> ReaderPasses::From(std::int64_t pos)
{
    if (!reader_) {
        // A pass reads a few lines from where it is made: small blocks.
        reader_ = std::make_unique<LogReader>(kPassBlockBytes);
        if (!reader_->Open(path_)) error_ = reader_->error();
    }
    if (!error_.empty() || !grammar_) return std::nullopt;
    LogReader& reader = *reader_;
    if (!reader.Seek(pos)) {
        error_ = reader.ok() ? "ログファイルが読み込んだ時より短くなっています。" : reader.error();
        return std::nullopt;
    }
    OnePass pass;
    // No board yet: a pass that leaves one has taken it.
    values_.currentBoardField.clear();
    values_.currentBoardName.clear();
    if (begun_) grammar_->ReadOn(reader, values_, pass);
    else ParseLog(reader, *grammar_, values_, pass);
    begun_ = true;
    if (!reader.ok()) {
        error_ = reader.error();
        return std::nullopt;
    }
    Pass made{pass.end > 0 ? pass.end : reader.NextOffset(), std::nullopt, pass.pastEnd};
    if (pass.announced || !values_.currentBoardField.empty() || !values_.currentBoardName.empty())
        made.board = values_.currentBoardField;
    return made;
}

} // namespace logread
