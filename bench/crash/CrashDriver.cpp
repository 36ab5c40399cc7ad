// Programs that append to files one operation after another, for
// scripts/crash-handover.sh and scripts/crash-cut.sh to kill (kill -9) at
// random moments; and the check of what such a kill left, after the program
// is started again. MODE is the operation:
//
//   handover  a composition is written and handed over to the upload file
//   cut       a generated log of many boards and some MB is read and cut
//             into the network's cut folder
//
// tomal97_crash_driver run MODE FOLDER     start the program over FOLDER/prog
//                                          (which settles what the last kill
//                                          left), then make operation after
//                                          operation, until killed
// tomal97_crash_driver check MODE FOLDER   start the program again and check
//                                          the files: exit 1 with the faults
//                                          found
// tomal97_crash_driver finish MODE FOLDER  check, make one operation more (or
//                                          finish what is left), check again
// tomal97_crash_driver phase FOLDER        the step the last run had passed
//                                          when it was killed
// tomal97_crash_driver link link|file MODE FOLDER
//                                          the file a user may link, for the
//                                          runs that follow: the hand-over's
//                                          upload file, the cuts' mark file;
//                                          a symbolic link to a file in
//                                          another folder, or a file; changed
//                                          only while no journal is left, it
//                                          prints the kind in force ("link
//                                          leading nowhere" while the
//                                          link's target is deleted)
//
// The program folder FOLDER/prog has both networks registered (TOMAL97.NDB
// and their settings files), as the settling acts only on the files of a
// registered network. FOLDER/ledger records "B n" before operation n begins
// and "W n" once it is done; FOLDER/phase holds the step passed last,
// written into shared memory (it survives the kill without a system call
// per step); FOLDER/told.log what the program told.
//
// Hand-over: composition n is the lines "#BEGIN n", a number of text lines
// that n decides (some compositions are large, so that a kill often lands
// inside the append), and "#END n". The checks: the upload file and the
// composition file hold whole compositions only, nothing else; no
// composition is in the upload file twice, nor in both files; every
// composition written is in one of them. A check that passes sends the
// upload file once it is large, as the terminal would, and deletes it ("C
// n" in the ledger: compositions up to n were sent, and must never come
// back). Linked, the upload file is "ROREDUZ.TXT" of the program folder
// as a symbolic link to "UPLOAD.TXT" in FOLDER/terminal, as a user links
// the terminal's upload file; the checks read the compositions in the
// link's target, and the link must still be the link, to the same target,
// with nothing else left in FOLDER/terminal. Sent, the link's target is
// emptied or, every other time, deleted as a terminal deletes its upload
// file: the link leads nowhere until a hand-over makes its target again. A start that finds the append
// finished (recorded whole, or found
// whole) retires the composition; one that cannot tell the append from an
// upload file sent and emptied since says so and keeps the composition,
// which is right only when the append made the upload file and left it
// empty (the upload file is sent only while no journal is left).
//
// Cut: log n holds messages on kBoards boards (every board in every log),
// each message naming n, one in three logs a message larger than the
// cutter's buffers; once cut, one of its messages is marked (the large one
// in one log in three). The mark file, linked, is "TOMAL97.MRK" of the log
// folder as a symbolic link to "TOMAL97.MRK" in FOLDER/marks. The checks: each cut file is its board entry line and
// then, cut after cut, exactly what cut n appends to it, whole (never a
// piece of a message); no cut twice; every cut done in every file; a cut a
// kill interrupted in every file or in none; when the start undid a cut it
// says so naming the cut; the mark file holds whole marks only, each once,
// every mark done, and (linked) the link as it was. A check that passes
// clears the cut files and the mark file once they grow large ("C n" in
// the ledger: cuts and marks up to n are gone); a linked mark file's
// target is emptied or, every other time, deleted.
//
// Both: no journal and no temporary file is left after the start, and the
// start told no fault.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Subsystems.h"
#include "app/AppendJournal.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "logread/LogChooser.h"
#include "logread/LogCutter.h"
#include "network/HostTable.h"
#include "network/NetActivate.h"
#include "support/QuietPlatform.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"
#include "writer/EditorHandOver.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPhaseBytes = 256;

// A user who answers Yes to every question (the hand-over, the cutter) and
// OK to everything else, keeps what the program told in FOLDER/told.log,
// has a trash (a folder) and an editor that always starts.
class DriverPlatform : public QuietPlatform {
public:
    explicit DriverPlatform(std::string folder) : folder_(std::move(folder)) {}

    std::vector<std::string> told;

    int MsgBox(const std::string& prompt, int style, const std::string& title) override
    {
        if ((style & 7) == ui::kMbYesNo) return ui::kAnswerYes;
        told.push_back(prompt);
        std::ofstream(folder_ + "told.log", std::ios::app) << prompt << "\n----\n";
        return QuietPlatform::MsgBox(prompt, style, title);
    }
    bool MoveToTrash(const std::string& path, std::string* error) override
    {
        fs::create_directories(folder_ + "trash");
        const std::string to = folder_ + "trash/" + std::to_string(::getpid()) + "-" + std::to_string(++trashed_) +
                               "-" + fs::path(path).filename().string();
        std::error_code ec;
        fs::rename(path, to, ec);
        if (ec && error) *error = ec.message();
        return !ec;
    }
    bool StartProgram(const std::string&, const std::string&, std::string*) override { return true; }

private:
    std::string folder_;
    int trashed_ = 0;
};

// The step passed last, in a small file mapped into memory.
class Phase {
public:
    explicit Phase(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 || ::ftruncate(fd, kPhaseBytes) != 0) return;
        void* map = ::mmap(nullptr, kPhaseBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        if (map != MAP_FAILED) data_ = static_cast<char*>(map);
    }
    ~Phase()
    {
        if (data_) ::munmap(data_, kPhaseBytes);
    }
    Phase(const Phase&) = delete;
    Phase& operator=(const Phase&) = delete;

    void Set(std::string_view text)
    {
        if (!data_) return;
        const std::size_t n = std::min(text.size(), kPhaseBytes - 1);
        std::memcpy(data_, text.data(), n);
        data_[n] = '\0';
    }
    std::string Get() const { return data_ ? std::string(data_) : std::string("?"); }

private:
    char* data_ = nullptr;
};

std::string Folder(const char* arg)
{
    std::string folder = arg;
    if (!folder.ends_with("/")) folder += "/";
    return folder;
}

std::string ProgramFolder(const std::string& folder) { return folder + "prog/"; }
std::string UploadPath(const std::string& folder) { return ProgramFolder(folder) + "ROREDUZ.TXT"; }
std::string ComposePath(const std::string& folder) { return ProgramFolder(folder) + "TOMAL97文章作成中.WRK"; }

// ---- The ledger: "B n" before operation n begins, "W n" once it is done,
// "C n" when what operations up to n wrote was cleared away (the cut files
// removed, the upload file sent).

struct Ledger {
    int lastBegun = 0;
    std::set<int> written;
    int cleared = 0;
    // Of the cuts: "K n" before the mark after cut n begins, "M n" once it
    // is done.
    int lastMarkBegun = 0;
    std::set<int> marked;
};

Ledger ReadLedger(const std::string& folder)
{
    Ledger ledger;
    std::string bytes;
    app::textfile::ReadFileBytes(folder + "ledger", bytes);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) break;
        const std::string line = bytes.substr(at, end - at);
        at = end + 1;
        if (line.size() < 3) continue;
        const int n = std::atoi(line.c_str() + 2);
        if (line[0] == 'B') ledger.lastBegun = std::max(ledger.lastBegun, n);
        if (line[0] == 'W') ledger.written.insert(n);
        if (line[0] == 'C') ledger.cleared = std::max(ledger.cleared, n);
        if (line[0] == 'K') ledger.lastMarkBegun = std::max(ledger.lastMarkBegun, n);
        if (line[0] == 'M') ledger.marked.insert(n);
    }
    return ledger;
}

int OpenLedger(const std::string& folder)
{
    return ::open((folder + "ledger").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

void AddToLedger(int fd, char what, int n)
{
    const std::string line = std::string(1, what) + " " + std::to_string(n) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
}

// The name of a step as the phase keeps it: the files of the boards of a
// cut are one "*.LOG", so that the kills per step are counted per step.
std::string StepName(std::string_view step)
{
    const std::size_t colon = step.rfind(": ");
    if (colon != std::string_view::npos && step.ends_with(".LOG"))
        return std::string(step.substr(0, colon)) + ": *.LOG";
    return std::string(step);
}

// ---- The networks

constexpr const char* kHandOverNetwork = "HANDNET";
constexpr const char* kCutNetwork = "CUTNET";

std::string CutLogFolder(const std::string& folder) { return folder + "logs/"; }

// The networks registered as the network list registers them (TOMAL97.NDB
// and their settings files), the settling acting only on their files: the
// BIG-Model network of the hand-over, whose upload file is the program
// folder's, and that of the cuts, whose logs are in FOLDER/logs.
bool Register(const std::string& folder)
{
    const std::string prog = ProgramFolder(folder);
    const std::string list = prog + "TOMAL97.NDB";
    if (app::textfile::FileExists(list)) return true;
    std::vector<std::string> cut{std::string("Net_nm:") + kCutNetwork};
    const char* keys[] = {"Bd__hd:", "Bdrehd:", "Mailhd:", "Telehd:", "So__hd:", "Sorehd:", "Que_hd:", "Ans_hd:"};
    const network::hosts::ListHeaders& headers = network::hosts::BigModelDefaultHeaders();
    for (std::size_t k = 0; k < 8; ++k) cut.push_back(keys[k] + headers[k]);
    cut.push_back("HOSTTY:0");
    cut.push_back("TOPMEN:" + network::hosts::DefaultEndOfReadMarker(app::HostType::BigModel));
    cut.push_back("Logfdr:" + CutLogFolder(folder) + "*.LOG");
    cut.push_back("Handle:分割");
    const std::vector<std::string> handOver{std::string("Net_nm:") + kHandOverNetwork, "HOSTTY:0",
                                            "Upfile:" + UploadPath(folder)};
    return app::textfile::RewriteTextFile(prog + "TMNETSET/" + kCutNetwork + ".NET", cut) &&
           app::textfile::RewriteTextFile(prog + "TMNETSET/" + kHandOverNetwork + ".NET", handOver) &&
           app::textfile::RewriteTextFile(list, {app::PadRight(kHandOverNetwork, 40) + " " + kHandOverNetwork + ".NET",
                                                 app::PadRight(kCutNetwork, 40) + " " + kCutNetwork + ".NET"});
}

// The started program over the folder; its steps go to the phase, named
// after the operation under way.
std::unique_ptr<app::Application> StartProgram(DriverPlatform& platform, const std::string& folder, Phase& phase,
                                               const std::string* operation)
{
    fs::create_directories(ProgramFolder(folder) + "TMNETSET/MAIL");
    fs::create_directories(CutLogFolder(folder));
    if (!Register(folder)) return nullptr;
    // The offers of boards and IDs a read log adds are not asked for.
    platform.SaveSetting("TOMAL97", "CFG", "Idl", "OFF");
    platform.SaveSetting("TOMAL97", "CFG", "Bod", "OFF");
    auto program = std::make_unique<app::Application>(platform, ProgramFolder(folder));
    InstallSubsystems(*program);
    program->writeStep = [&phase, operation](std::string_view step) { phase.Set(*operation + ": " + StepName(step)); };
    program->Start();
    return program;
}

// ---- The file a user may link

// The file an operation appends to that a user may make a symbolic link to
// a file in another folder (the hand-over's upload file, to the terminal's
// upload file; the mark file of the cuts' log folder), and where the link
// leads.
struct Linkable {
    std::string path;
    std::string target;
};

Linkable LinkableOf(const std::string& mode, const std::string& folder)
{
    if (mode == "cut") return {CutLogFolder(folder) + "TOMAL97.MRK", folder + "marks/TOMAL97.MRK"};
    return {UploadPath(folder), folder + "terminal/UPLOAD.TXT"};
}

// The file that says whether the file is linked ("link") or not.
std::string LinkKindPath(const std::string& folder) { return folder + "linked"; }

bool Linked(const std::string& folder)
{
    std::string kind;
    app::textfile::ReadFileBytes(LinkKindPath(folder), kind);
    return kind == "link";
}

// The faults of a linked file: the link replaced or led elsewhere, anything
// but its target left in the target's folder.
void CheckLink(const std::string& mode, const std::string& folder, std::vector<std::string>& faults)
{
    if (!Linked(folder)) return;
    const Linkable file = LinkableOf(mode, folder);
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file.path, ec)) || fs::read_symlink(file.path, ec) != file.target)
        faults.push_back(file.path + " is no longer the link to " + file.target);
    for (const auto& entry : fs::directory_iterator(fs::path(file.target).parent_path(), ec))
        if (entry.path() != file.target) faults.push_back("left: " + entry.path().string());
}

// The file gone, as the terminal sends and deletes its upload file; a
// linked one is emptied, its link kept, or (deleteTarget) deleted as the
// terminal deletes its own, which leaves the link leading nowhere until the
// next append makes its target again.
void Clear(const Linkable& file, bool deleteTarget)
{
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file.path, ec))) fs::remove(file.path, ec);
    else if (deleteTarget) fs::remove(file.target, ec);
    else fs::resize_file(file.target, 0, ec);
}

// Makes the file a link to its target in another folder, or a file again,
// keeping what it holds; only while no journal is left, which may name it
// as it stands. The kind in force goes to FOLDER/linked and is printed.
int UseLinkKind(const std::string& mode, const std::string& folder, bool link)
{
    const Linkable file = LinkableOf(mode, folder);
    if (link != Linked(folder) && !fs::exists(app::AppendJournal::PathIn(ProgramFolder(folder)))) {
        std::error_code ec;
        if (link) {
            fs::create_directories(fs::path(file.target).parent_path(), ec);
            fs::create_directories(fs::path(file.path).parent_path(), ec);
            // The file goes where the link leads; a file sent and deleted
            // leaves the link leading nowhere, as a terminal leaves it.
            if (fs::exists(fs::symlink_status(file.path))) fs::rename(file.path, file.target, ec);
            if (!ec) fs::create_symlink(file.target, file.path, ec);
        } else {
            fs::remove(file.path, ec);
            if (!ec && fs::exists(file.target)) fs::rename(file.target, file.path, ec);
        }
        if (ec) {
            std::fprintf(stderr, "%s cannot be changed: %s\n", file.path.c_str(), ec.message().c_str());
            return 2;
        }
        std::ofstream(LinkKindPath(folder), std::ios::binary | std::ios::trunc) << (link ? "link" : "file");
    }
    // A link whose target was deleted when it was sent is told apart: the
    // next append makes that target.
    std::error_code ec;
    const bool nowhere = fs::is_symlink(fs::symlink_status(file.path, ec)) && !fs::exists(file.path, ec);
    std::printf("%s\n", !Linked(folder) ? "file" : nowhere ? "link leading nowhere" : "link");
    return 0;
}

// ---- The hand-over

// The network of the hand-over in force, as activation leaves it (without
// its question whether to clear the upload file).
void UseUploadFile(app::Application& program, const std::string& folder)
{
    app::Shared& shared = program.shared;
    shared.netName = kHandOverNetwork;
    shared.netFile = std::string(kHandOverNetwork) + ".NET";
    shared.netBaseName = kHandOverNetwork;
    shared.netSettings.hostType = app::HostType::BigModel;
    shared.netSettings.uploadFile = UploadPath(folder);
    shared.netActive = 1;
}

// The text lines of composition n.
std::vector<std::string> Composition(int n)
{
    const int lines = n % 25 == 0 ? 30000 : n % 7 == 0 ? 4000 : 1 + (n * 37) % 300;
    std::vector<std::string> out{"#BEGIN " + std::to_string(n)};
    for (int i = 0; i < lines; ++i)
        out.push_back("本文 " + std::to_string(n) + "-" + std::to_string(i) + " ﾃｽﾄ ｱｲｳ テスト文章です。");
    out.push_back("#END " + std::to_string(n));
    return out;
}

// The compositions a file holds, in order; faults go to `faults` (a
// composition cut or changed, bytes that belong to none).
std::vector<int> CompositionsIn(const std::string& path, const char* name, std::vector<std::string>& faults)
{
    std::vector<int> found;
    std::string bytes;
    if (!app::textfile::ReadFileBytes(path, bytes)) return found;
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            faults.push_back(std::string(name) + ": a last line without its line end");
            break;
        }
        lines.push_back(ui::cp932::Decode(std::string_view(bytes).substr(at, end - at)));
        at = end + 2;
    }
    for (std::size_t i = 0; i < lines.size();) {
        const std::string& line = lines[i];
        if (!line.starts_with("#BEGIN ")) {
            faults.push_back(std::string(name) + ": line " + std::to_string(i + 1) + " belongs to no composition");
            return found;
        }
        const int n = std::atoi(line.c_str() + 7);
        const std::vector<std::string> expected = Composition(n);
        if (lines.size() - i < expected.size() ||
            !std::equal(expected.begin(), expected.end(), lines.begin() + static_cast<std::ptrdiff_t>(i))) {
            faults.push_back(std::string(name) + ": composition " + std::to_string(n) + " cut or changed");
            return found;
        }
        found.push_back(n);
        i += expected.size();
    }
    return found;
}

// The faults of the upload file and the composition file; with all, after
// the last hand-over, nothing may be left in the composition file.
void CheckHandOver(const std::string& folder, const DriverPlatform& platform, bool all,
                   std::vector<std::string>& faults)
{
    const Ledger ledger = ReadLedger(folder);
    CheckLink("handover", folder, faults);
    const std::vector<int> uploaded = CompositionsIn(UploadPath(folder), "upload file", faults);
    const std::vector<int> kept = CompositionsIn(ComposePath(folder), "composition file", faults);
    std::map<int, int> times;
    for (const int n : uploaded) {
        if (++times[n] == 2) faults.push_back("composition " + std::to_string(n) + " twice in the upload file");
    }
    for (const int n : kept) {
        if (++times[n] == 2) faults.push_back("composition " + std::to_string(n) + " twice");
    }
    for (const auto& [n, count] : times) {
        if (n > ledger.lastBegun) faults.push_back("composition " + std::to_string(n) + " never written");
        if (n <= ledger.cleared) faults.push_back("composition " + std::to_string(n) + " again after it was sent");
    }
    // A composition begun but not written may be there or not (the kill
    // came before or after the composition file was renamed).
    for (const int n : ledger.written)
        if (n > ledger.cleared && !times.contains(n)) faults.push_back("composition " + std::to_string(n) + " lost");
    if (all && !kept.empty()) faults.push_back("a composition file left after the last hand-over");
    // The start cannot tell an append from an upload file sent and emptied
    // since only when the append made the file and left it empty (nothing
    // here sends it): the composition is kept.
    std::string upload;
    app::textfile::ReadFileBytes(UploadPath(folder), upload);
    for (const std::string& told : platform.told)
        if (!all && told.find("確かめられません") != std::string::npos && (!upload.empty() || kept.empty()))
            faults.push_back("told it cannot tell, though the upload file shows it: " + told);
}

// What the terminal does: once the upload file is large, a check that
// passed sends it and deletes it ("C n" in the ledger: the compositions up
// to n were sent), so that the hand-over's read of it stays short. The
// terminal's own upload file, linked, it sends sooner (so that rounds begin
// with the link leading nowhere) and empties or deletes, by turns.
void SendLargeUpload(const std::string& folder)
{
    const std::int64_t large = Linked(folder) ? std::int64_t{1} << 20 : std::int64_t{8} << 20;
    if (app::textfile::FileLength(UploadPath(folder)) < large) return;
    std::vector<std::string> faults;
    const std::vector<int> sent = CompositionsIn(UploadPath(folder), "upload file", faults);
    if (!faults.empty() || sent.empty()) return;
    Clear(LinkableOf("handover", folder), sent.back() % 2 == 1);
    const int ledger = OpenLedger(folder);
    AddToLedger(ledger, 'C', sent.back());
    ::close(ledger);
}

int RunHandOver(app::Application& program, const std::string& folder, Phase& phase, std::string& operation)
{
    UseUploadFile(program, folder);
    const int ledger = OpenLedger(folder);
    if (ledger < 0) return 2;
    for (int n = ReadLedger(folder).lastBegun + 1; n < 1000000; ++n) {
        if (fs::exists(folder + "stop")) break;
        operation = "write";
        phase.Set("write: begun");
        AddToLedger(ledger, 'B', n);
        if (writer::HandToEditor(program, Composition(n)) == writer::EditorStart::NoComposition) return 3;
        AddToLedger(ledger, 'W', n);
        operation = "hand-over";
        phase.Set("hand-over: begun");
        writer::HandOverComposition(program, writer::EditorStart::Started);
        phase.Set("hand-over: done");
    }
    ::close(ledger);
    return 0;
}

// ---- The log cutter

constexpr int kBoards = 80;
constexpr int kLogMessages = 2400;
std::string CutFolder(const std::string& folder) { return ProgramFolder(folder) + "LOGCUT/" + kCutNetwork + "/"; }

std::string BoardCode(int board)
{
    char code[8];
    std::snprintf(code, sizeof code, "B%02d", board);
    return code;
}

// A message of log n: its board and kind, and its lines from the info line
// on as the log holds them (the list header of its kind before them): CP932
// bytes, each line ended CR LF.
struct LogMessage {
    int board = 0;
    int kind = 0;
    std::string lines;
};

// A text as a line of CP932 bytes.
std::string Line(const std::string& text) { return ui::cp932::Encode(text) + "\r\n"; }

// The messages of log n: on every board in turn, of 10 to 60 lines, and in
// every third log one larger than the cutter's buffers. Their lines are put
// together from pieces encoded once.
std::vector<LogMessage> CutLogMessages(int n)
{
    static const std::string title = Line("分割の試験");
    static const std::string body = ui::cp932::Encode("本文 ");
    static const std::string text = Line(" 分割される通信ログの本文の一行です。ＡＢＣ");
    std::vector<LogMessage> messages(kLogMessages);
    char info[96];
    for (int i = 0; i < kLogMessages; ++i) {
        LogMessage& m = messages[static_cast<std::size_t>(i)];
        m.board = (i * 7 + n) % kBoards;
        m.kind = i % 10 == 0 ? 1 : 0;
        std::snprintf(info, sizeof info, "%05d  97/05/18 21:30:00 ID%06d  CUT%d MSG%d ", i + 1, i % 977, n, i);
        m.lines = info + title + "\r\n";
        const int textLines = n % 3 == 0 && i == 500 ? 24000 : 10 + (i * 13 + n) % 51;
        const std::string head = body + std::to_string(n) + "-" + std::to_string(i) + "-";
        for (int t = 0; t < textLines; ++t) m.lines += head + std::to_string(t) + text;
    }
    return messages;
}

// The list headers of BIG-Model, as lines.
const std::vector<std::string>& HeaderLines()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        for (const std::string& header : network::hosts::BigModelDefaultHeaders()) out.push_back(Line(header));
        return out;
    }();
    return lines;
}

// Log n as BIG-Model writes it: a board line before each message of
// another board, the list header of its kind, its lines.
std::string CutLogBytes(const std::vector<LogMessage>& messages)
{
    std::string bytes;
    int board = -1;
    for (const LogMessage& m : messages) {
        if (m.board != board) bytes += "\";" + BoardCode(m.board) + "\"\r\n";
        board = m.board;
        bytes += HeaderLines()[static_cast<std::size_t>(m.kind)] + m.lines;
    }
    return bytes;
}

// What a whole cut of log n appends to each board's file (after the board
// entry line of a file it makes): per message, its list header, its lines
// and an empty line.
std::vector<std::string> CutBytesByBoard(int n)
{
    std::vector<std::string> boards(kBoards);
    for (const LogMessage& m : CutLogMessages(n))
        boards[static_cast<std::size_t>(m.board)] += HeaderLines()[static_cast<std::size_t>(m.kind)] + m.lines + "\r\n";
    return boards;
}

// The BIG-Model network of the cuts, activated as the network list does.
bool ActivateCutNetwork(app::Application& program)
{
    return network::ActivateNetwork(program, {kCutNetwork, std::string(kCutNetwork) + ".NET"});
}

// The message of log n that is marked once it is cut: in every third log
// the one larger than the cutter's buffers.
int MarkedMessage(int n) { return n % 3 == 0 ? 500 : (n * 37) % kLogMessages; }

// What the mark of that message appends to the mark file: the entry line of
// its board, the list header of its kind, its lines and an empty line.
std::string MarkBytes(int n)
{
    const LogMessage m = CutLogMessages(n)[static_cast<std::size_t>(MarkedMessage(n))];
    return "\";" + BoardCode(m.board) + "\"\r\n" + HeaderLines()[static_cast<std::size_t>(m.kind)] + m.lines + "\r\n";
}

// Writes log n, reads it into the viewer, cuts it through the menu and
// marks one of its messages.
bool CutOnce(app::Application& program, DriverPlatform& platform, const std::string& folder, int n, int ledger,
             Phase& phase, std::string& operation)
{
    operation = "log";
    phase.Set("log: writing");
    {
        std::ofstream log(CutLogFolder(folder) + "cut.LOG", std::ios::binary | std::ios::trunc);
        log << CutLogBytes(CutLogMessages(n));
        if (!log) return false;
    }
    AddToLedger(ledger, 'B', n);
    operation = "read";
    phase.Set("read: begun");
    app::MainWindow& mainWindow = program.main();
    platform.play = [](ui::Form& form) {
        auto& chooser = static_cast<logread::LogChooser&>(form);
        chooser.fileNameBox.SetText("cut.LOG");
        chooser.okButton.click();
    };
    mainWindow.openLogItem.click();
    platform.play = nullptr;
    if (program.shared.MessageCount() != kLogMessages || !mainWindow.cutLogItem.Enabled()) return false;
    operation = "cut";
    phase.Set("cut: begun");
    mainWindow.cutLogItem.click();
    phase.Set("cut: done");
    AddToLedger(ledger, 'W', n);
    operation = "mark";
    phase.Set("mark: begun");
    AddToLedger(ledger, 'K', n);
    auto* viewer = program.loaded<viewer::LogViewer>();
    if (!viewer) return false;
    viewer->accessOrderCombo.select(MarkedMessage(n));
    viewer->markButton.click();
    phase.Set("mark: done");
    AddToLedger(ledger, 'M', n);
    operation = "close";
    mainWindow.closeLogItem.click();
    return true;
}

int RunCuts(app::Application& program, DriverPlatform& platform, const std::string& folder, Phase& phase,
            std::string& operation, int cuts)
{
    if (!ActivateCutNetwork(program)) return 3;
    const int ledger = OpenLedger(folder);
    if (ledger < 0) return 2;
    const int first = ReadLedger(folder).lastBegun + 1;
    for (int n = first; n < first + cuts; ++n) {
        if (fs::exists(folder + "stop")) break;
        if (!CutOnce(program, platform, folder, n, ledger, phase, operation)) return 3;
    }
    ::close(ledger);
    return 0;
}

// The cuts of a board's file: its entry line, then one whole cut after
// another (what cut n appends, from `appended`), each once; faults go to
// `faults`.
std::vector<int> CutsIn(const std::string& path, int board, const Ledger& ledger,
                        const std::function<const std::string&(int n, int board)>& appended,
                        std::vector<std::string>& faults)
{
    std::vector<int> found;
    std::string bytes;
    if (!app::textfile::ReadFileBytes(path, bytes)) return found;
    const std::string name = fs::path(path).filename().string();
    const std::string entry = "\";" + BoardCode(board) + "\"\r\n";
    if (bytes.compare(0, entry.size(), entry) != 0) {
        faults.push_back(name + ": no board entry line");
        return found;
    }
    for (std::size_t at = entry.size(); at < bytes.size();) {
        // The cut is named on the info line, the second of its first message.
        const std::size_t info = bytes.find("\r\n", at);
        const std::size_t tag = info == std::string::npos ? info : bytes.find(" CUT", info);
        const int n = tag == std::string::npos ? 0 : std::atoi(bytes.c_str() + tag + 4);
        if (n <= ledger.cleared || n > ledger.lastBegun) {
            faults.push_back(name + ": byte " + std::to_string(at) + " begins no cut");
            return found;
        }
        const std::string& cut = appended(n, board);
        if (bytes.compare(at, cut.size(), cut) != 0) {
            faults.push_back(name + ": cut " + std::to_string(n) + " cut short or changed at byte " +
                             std::to_string(at));
            return found;
        }
        if (!found.empty() && n <= found.back())
            faults.push_back(name + ": cut " + std::to_string(n) + " twice or out of order");
        found.push_back(n);
        at += cut.size();
    }
    return found;
}

// The mark file (through its link, when it is one): one whole mark after
// another, each once and in order; every mark done there, a mark a kill
// interrupted there whole or not at all.
void CheckMarks(const std::string& folder, const Ledger& ledger, std::vector<std::string>& faults)
{
    CheckLink("cut", folder, faults);
    std::string bytes;
    app::textfile::ReadFileBytes(LinkableOf("cut", folder).path, bytes);
    std::set<int> found;
    for (std::size_t at = 0; at < bytes.size();) {
        // The cut is named on the info line, the third of a mark.
        const std::size_t tag = bytes.find(" CUT", at);
        const int n = tag == std::string::npos ? 0 : std::atoi(bytes.c_str() + tag + 4);
        if (n <= ledger.cleared || n > ledger.lastMarkBegun) {
            faults.push_back("mark file: byte " + std::to_string(at) + " begins no mark");
            return;
        }
        const std::string mark = MarkBytes(n);
        if (bytes.compare(at, mark.size(), mark) != 0) {
            faults.push_back("mark file: mark " + std::to_string(n) + " cut short or changed at byte " +
                             std::to_string(at));
            return;
        }
        if (!found.empty() && n <= *found.rbegin())
            faults.push_back("mark file: mark " + std::to_string(n) + " twice or out of order");
        found.insert(n);
        at += mark.size();
    }
    for (const int n : ledger.marked)
        if (n > ledger.cleared && !found.contains(n))
            faults.push_back("mark " + std::to_string(n) + " done, but not in the mark file");
}

void CheckCuts(const std::string& folder, const DriverPlatform& platform, std::vector<std::string>& faults)
{
    const Ledger ledger = ReadLedger(folder);
    std::map<int, std::vector<std::string>> byCut;
    const auto appended = [&](int n, int board) -> const std::string& {
        std::vector<std::string>& boards = byCut[n];
        if (boards.empty()) boards = CutBytesByBoard(n);
        return boards[static_cast<std::size_t>(board)];
    };
    std::map<int, int> files; // per cut, the files holding it
    std::set<std::string> names;
    for (int board = 0; board < kBoards; ++board) {
        const std::string name = BoardCode(board) + ".LOG";
        names.insert(name);
        for (const int n : CutsIn(CutFolder(folder) + name, board, ledger, appended, faults)) ++files[n];
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(CutFolder(folder), ec))
        if (!names.contains(entry.path().filename().string())) faults.push_back("left: " + entry.path().string());
    for (const int n : ledger.written)
        if (n > ledger.cleared && files[n] != kBoards)
            faults.push_back("cut " + std::to_string(n) + " done, but in " + std::to_string(files[n]) + " files of " +
                             std::to_string(kBoards));
    // A cut a kill interrupted is undone or done as a whole.
    for (const auto& [n, count] : files)
        if (!ledger.written.contains(n) && count != kBoards)
            faults.push_back("cut " + std::to_string(n) + " interrupted, and in " + std::to_string(count) +
                             " files of " + std::to_string(kBoards));
    for (const std::string& told : platform.told)
        if (told.find("途中で終わっていました") != std::string::npos && !told.starts_with("前回のログの分割は") &&
            !told.starts_with("前回の【マーク】は"))
            faults.push_back("told of another operation: " + told);
    CheckMarks(folder, ledger, faults);
}

// Clears the cut files once they are large; the ledger says up to which cut.
void ClearLargeCuts(const std::string& folder)
{
    std::uintmax_t size = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(CutFolder(folder), ec)) size += entry.file_size(ec);
    if (size < (std::uintmax_t{64} << 20)) return;
    for (const auto& entry : fs::directory_iterator(CutFolder(folder), ec)) fs::remove(entry.path(), ec);
    const int last = ReadLedger(folder).lastBegun;
    Clear(LinkableOf("cut", folder), last % 2 == 1);
    const int ledger = OpenLedger(folder);
    AddToLedger(ledger, 'C', last);
    ::close(ledger);
}

// ---- Both

// The faults every operation's files can show after a start; with all,
// after the operation was made once more or finished.
std::vector<std::string> Check(const std::string& mode, const std::string& folder, const DriverPlatform& platform,
                               bool all)
{
    std::vector<std::string> faults;
    if (mode == "cut") CheckCuts(folder, platform, faults);
    else CheckHandOver(folder, platform, all, faults);
    if (fs::exists(app::AppendJournal::PathIn(ProgramFolder(folder)))) faults.push_back("a journal left");
    for (const auto& entry : fs::directory_iterator(ProgramFolder(folder)))
        if (entry.path().filename().string().starts_with(".")) faults.push_back("left: " + entry.path().string());
    // Every file here is one the program appends to, through a link too.
    for (const std::string& told : platform.told)
        if (told.find("片付けられません") != std::string::npos || told.find("その後に変更") != std::string::npos ||
            told.find("読み取れない") != std::string::npos ||
            told.find("ではないため、何もしていません") != std::string::npos)
            faults.push_back("told: " + told);
    return faults;
}

// What the start told of the last kill, as one word.
std::string Settled(const DriverPlatform& platform)
{
    for (const std::string& told : platform.told) {
        if (told.find("確かめられません") != std::string::npos) return "unknown";
        if (told.find("途中で終わっていました") != std::string::npos) return "rolled-back";
        if (told.find("追加済みです") != std::string::npos) return "rolled-forward";
    }
    return "-";
}

int Report(const std::string& folder, const std::vector<std::string>& faults, const DriverPlatform& platform)
{
    const Ledger ledger = ReadLedger(folder);
    std::printf("begun %d written %zu settled %s%s faults %zu\n", ledger.lastBegun, ledger.written.size(),
                Settled(platform).c_str(), Linked(folder) ? " linked" : "", faults.size());
    for (const std::string& fault : faults) std::printf("  FAULT %s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}

int Run(const std::string& mode, const std::string& folder)
{
    DriverPlatform platform(folder);
    Phase phase(folder + "phase");
    std::string operation = "start";
    phase.Set("start: begun");
    std::unique_ptr<app::Application> program = StartProgram(platform, folder, phase, &operation);
    if (!program) return 3;
    if (mode == "cut") return RunCuts(*program, platform, folder, phase, operation, 1000000);
    return RunHandOver(*program, folder, phase, operation);
}

int CheckAfterRestart(const std::string& mode, const std::string& folder, bool finish)
{
    DriverPlatform platform(folder);
    Phase phase(folder + "phase");
    std::string operation = "check";
    std::unique_ptr<app::Application> program = StartProgram(platform, folder, phase, &operation);
    if (!program) return Report(folder, {"the networks cannot be registered"}, platform);
    std::vector<std::string> faults = Check(mode, folder, platform, false);
    if (finish && faults.empty()) {
        if (mode == "cut") {
            if (RunCuts(*program, platform, folder, phase, operation, 1) != 0) faults.push_back("the last cut failed");
        } else {
            UseUploadFile(*program, folder);
            writer::HandOverComposition(*program, writer::EditorStart::Started);
        }
        if (faults.empty()) faults = Check(mode, folder, platform, true);
    }
    if (mode == "cut" && faults.empty()) ClearLargeCuts(folder);
    if (mode == "handover" && faults.empty()) SendLargeUpload(folder);
    // A run killed before it marks its start is told as such.
    phase.Set("not started");
    return Report(folder, faults, platform);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "phase" && argc == 3) {
        std::printf("%s\n", Phase(Folder(argv[2]) + "phase").Get().c_str());
        return 0;
    }
    const std::string kind = argc > 2 ? argv[2] : "";
    const std::string linkMode = argc > 3 ? argv[3] : "";
    if (command == "link" && argc == 5 && (kind == "link" || kind == "file") &&
        (linkMode == "handover" || linkMode == "cut"))
        return UseLinkKind(linkMode, Folder(argv[4]), kind == "link");
    const std::string mode = argc > 2 ? argv[2] : "";
    if (argc != 4 || (mode != "handover" && mode != "cut")) {
        std::fprintf(stderr,
                     "usage: %s run|check|finish handover|cut FOLDER\n       %s phase FOLDER\n       %s link "
                     "link|file handover|cut FOLDER\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    const std::string folder = Folder(argv[3]);
    if (command == "run") return Run(mode, folder);
    if (command == "check") return CheckAfterRestart(mode, folder, false);
    if (command == "finish") return CheckAfterRestart(mode, folder, true);
    std::fprintf(stderr, "unknown command %s\n", argv[1]);
    return 2;
}
