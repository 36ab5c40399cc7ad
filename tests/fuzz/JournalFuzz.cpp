// Arbitrary bytes as the append journal "TOMAL97.JNL", settled as the
// program settles it at start, among real files that a hand-over, a log cut
// and a mark were interrupted in.
//
// fuzz_journal [--write-seeds=FOLDER] [libFuzzer options] [corpus folders or inputs]
//
// Once per process the program folder is made in a temporary folder: two
// registered networks (TOMAL97.NDB, TMNETSET/<net>.NET with "Upfile:" and
// "Logfdr:"), a third whose upload file and mark file are links to the
// terminal's files (terminal/UP4.TXT, terminal/MARK4.MRK) and a fourth
// whose upload file is a link to one the terminal deleted after sending it
// (terminal/UP5.TXT), a link that leads nowhere; their upload
// files, the mark file in the log folder, cut files of LOGCUT/NET/ and the
// log they are cut from. Then, each in a child process that ends at a
// chosen step of its writes, as a kill would end it, the program hands a
// composition over to one upload file (ended once the append is synced,
// and once the append is recorded whole), hands another over to the other
// upload file, to the linked one and through the link that leads nowhere
// (ended halfway through the append, which made the link's target),
// cuts the log (ended halfway through its third file, a file it made and
// one it appended to whole before it) and marks a message, into the mark
// file and into the linked one (ended halfway). What each left is kept as
// a journal text; after them the folder gets a link out of the cut folder
// (LOGCUT/NET/L.LOG), a cut folder that is a link (LOGCUT/NET2), a folder of
// the log folder that is a link (OLD), and outside the program's folders a
// copy of every file a piece was left in (a backup of the folder).
//
// Each input: every file is put back as it was, the input is written as the
// journal (after "%R" is replaced by the temporary folder, "%I" by the
// identity of the program folder, "%N" by that identity on a disk that came
// back with another number, "%O" by the identity of the copy and "%F0" to
// "%F7" by those of the files appended to), and the program settles it
// (app::SettleInterruptedAppends, on a quiet user whose trash is a folder),
// seeing its folder with the identity it has (%I) or, for every other
// input, with the other number (%N). Then no byte the program did not
// write has changed: every file holds what it held, is still a link where
// it was one, and is still there; but a file a piece was appended to
// (through a link too: L.LOG's target) may be truncated to exactly its
// length before that append (one the append made: removed, or empty) when
// the input records an append of that length before that reached this
// very file, where it stands or by its identity, whatever file its name
// leads to now; and the composition may have gone whole to the trash. The journal is gone,
// still there as it was, or moved aside as it was; nothing else is made. A
// journal whose folder is another one, by its path and its identity, is
// moved aside and nothing else changes.
//
// --write-seeds=FOLDER writes the journals the interrupted operations left
// (with the placeholders) and variants of them (another program folder,
// the folder moved or renumbered, another kind, paths outside or through a
// link, a length before of 0 or none on a file that held bytes, recorded
// whole, damaged, a file reached that is another by its path and its
// identity than the one the name leads to) into FOLDER, and ends.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "app/AppendJournal.h"
#include "app/Application.h"
#include "app/InterruptedAppends.h"
#include "app/RecordText.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "logread/Grammars.h"
#include "logread/LogCutter.h"
#include "logread/LogParser.h"
#include "network/HostTable.h"
#include "network/NetFiles.h"
#include "support/QuietPlatform.h"
#include "ui/Cp932.h"
#include "viewer/MarkFile.h"
#include "writer/CompositionEvidence.h"
#include "writer/EditorHandOver.h"
#include "writer/KeptCompositions.h"

namespace {

namespace fs = std::filesystem;
using fuzz::ReadAll;
using fuzz::Require;
using fuzz::WriteBytes;

std::string seedFolder; // --write-seeds

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "device inode" of a file or a folder, as the journal records it.
std::string Fields(const app::FileId& id) { return std::to_string(id.device) + " " + std::to_string(id.inode); }
std::string IdentityOf(const std::string& path)
{
    const std::optional<app::FileId> id = app::FileIdOf(path);
    Require(id.has_value(), "the file or folder is there");
    return Fields(*id);
}

// The files whose identities the journals hold, as "%F0" to "%F7".
const char* const kIdentified[] = {"prog/ROREDUZ.TXT",       "prog/UP3.TXT",           "terminal/UP4.TXT",
                                   "prog/LOGCUT/NET/AA.LOG", "prog/LOGCUT/NET/BB.LOG", "logs/TOMAL97.MRK",
                                   "terminal/MARK4.MRK",     "prog/LOGCUT/NET/CC.LOG"};

// A user who answers Yes to the hand-over's question and OK to everything
// else; the trash is a folder.
class JournalPlatform : public StillClockPlatform {
public:
    std::string trash; // ends with "/"
    int trashed = 0;
    std::vector<std::string> told;

    int MsgBox(const std::string& prompt, int style, const std::string& title) override
    {
        told.push_back(prompt);
        if ((style & 7) == ui::kMbYesNo) return ui::kAnswerYes;
        return QuietPlatform::MsgBox(prompt, style, title);
    }
    bool MoveToTrash(const std::string& path, std::string* error) override
    {
        std::error_code ec;
        fs::rename(path, trash + std::to_string(++trashed) + "-" + fs::path(path).filename().string(), ec);
        if (ec && error) *error = ec.message();
        return !ec;
    }
};

// What stands at a path: a file and its bytes, a folder, a link and where
// it leads, or nothing.
struct Entry {
    enum Type { None, File, Folder, Link, Other } type = None;
    std::string bytes; // a file's bytes, a link's target
    bool operator==(const Entry&) const = default;
};

Entry EntryAt(const fs::path& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return {};
    if (S_ISLNK(st.st_mode)) return {Entry::Link, fs::read_symlink(path).string()};
    if (S_ISDIR(st.st_mode)) return {Entry::Folder, {}};
    if (S_ISREG(st.st_mode)) return {Entry::File, ReadAll(path)};
    return {Entry::Other, {}};
}

// Everything under a folder, by path relative to it; links are not
// followed.
std::map<std::string, Entry> Tree(const std::string& root)
{
    std::map<std::string, Entry> tree;
    for (const auto& item : fs::recursive_directory_iterator(root))
        tree[item.path().lexically_relative(root).string()] = EntryAt(item.path());
    return tree;
}

const char* TypeName(Entry::Type type)
{
    switch (type) {
    case Entry::None: return "nothing";
    case Entry::File: return "a file";
    case Entry::Folder: return "a folder";
    case Entry::Link: return "a link";
    case Entry::Other: return "something else";
    }
    return "";
}

// A text as CP932 lines ended CR LF.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) bytes += ui::cp932::Encode(line) + "\r\n";
    return bytes;
}

// A BIG-Model log of messages on three boards, the first message on the
// board whose cut file the cut makes.
std::string SourceLog()
{
    const network::hosts::ListHeaders& headers = network::hosts::BigModelDefaultHeaders();
    const char* const boards[] = {"CC", "AA", "BB"};
    std::vector<std::string> lines;
    for (int i = 0; i < 9; ++i) {
        const std::string n = std::to_string(i + 1);
        lines.push_back(std::string("\";") + boards[i % 3] + "\"");
        lines.push_back(headers[static_cast<std::size_t>(i % 2)]);
        lines.push_back(app::PadRight(n, 5) + "  97/05/18 21:30:00 ID" + app::PadRight(n, 6) + "  試験の" + n);
        lines.push_back("");
        for (int t = 0; t < 4 + i * 3; ++t)
            lines.push_back("本文 " + n + "-" + std::to_string(t) + " 切り出される一行。ＡＢＣ");
    }
    return Lines(lines);
}

class Session {
public:
    Session() : root_(fuzz::MakeTempFolder("tomal97-fuzz-journal-"))
    {
        // The temporary folder stands in the journals for "%R".
        top_ = root_.substr(0, root_.size() - 1);
        Require(top_.find_first_of(" %") == std::string::npos, "the temporary folder needs no escape in a journal");
        prog_ = root_ + "prog/";
        platform_.trash = root_ + "trash/";
        fs::create_directories(platform_.trash);
        app_ = StartQuietProgram(platform_, root_, "NET");
        // The program folder as the program sees it: its own identity, or
        // the same on a disk that came back with another number.
        app_->journalSystem.folderIdentity = [this](const std::string& folder) {
            std::optional<app::FileId> id = app::FileIdOf(folder);
            if (id && renumbered_) id->device += 1;
            return id;
        };
        Register();
        Interrupt();
        Outside();
        snapshot_ = Tree(root_);
        const app::FileId identity = *app::FileIdOf(prog_);
        identity_ = Fields(identity);
        renumberedIdentity_ = Fields({identity.device + 1, identity.inode});
        copyIdentity_ = IdentityOf(root_ + "outside/");
        // The journals the operations left are settled once here, whatever
        // the corpus holds: each piece is truncated, a whole hand-over kept.
        const std::map<std::string, std::vector<std::string>> undone = {
            {"handover-half", {"prog/ROREDUZ.TXT"}},
            {"handover-link-half", {"terminal/UP4.TXT"}},
            {"handover-dangling-half", {"terminal/UP5.TXT"}},
            {"cut-half", {"prog/LOGCUT/NET/CC.LOG", "prog/LOGCUT/NET/AA.LOG", "prog/LOGCUT/NET/BB.LOG"}},
            {"mark-half", {"logs/TOMAL97.MRK"}},
            {"mark-link-half", {"terminal/MARK4.MRK"}},
            {"handover-synced", {}},
            {"handover-whole", {}}};
        for (const auto& [name, text] : seeds_) {
            Run(text);
            for (const auto& [path, starts] : boundaries_) {
                const Entry& was = snapshot_.at(path);
                const bool cut =
                    std::find(undone.at(name).begin(), undone.at(name).end(), path) != undone.at(name).end();
                const Entry expected =
                    !cut ? was
                    : starts.front() == app::JournalAppend::kAbsent
                        ? Entry{}
                        : Entry{Entry::File, was.bytes.substr(0, static_cast<std::size_t>(starts.front()))};
                if (EntryAt(root_ + path) != expected)
                    Broken(path, expected, EntryAt(root_ + path), "the journal the program left is settled");
            }
        }
    }
    ~Session()
    {
        app_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    const std::vector<std::pair<std::string, std::string>>& Seeds() const { return seeds_; }

    void Run(std::string_view input)
    {
        Restore();
        std::string journal(input);
        journal = ReplaceAll(std::move(journal), "%R", top_);
        journal = ReplaceAll(std::move(journal), "%I", identity_);
        journal = ReplaceAll(std::move(journal), "%N", renumberedIdentity_);
        journal = ReplaceAll(std::move(journal), "%O", copyIdentity_);
        // The files put back may be new ones.
        for (std::size_t i = 0; i < std::size(kIdentified); ++i) {
            const std::optional<app::FileId> id = app::FileIdOf(root_ + kIdentified[i]);
            if (id) journal = ReplaceAll(std::move(journal), "%F" + std::to_string(i), Fields(*id));
        }
        WriteBytes(prog_ + "TOMAL97.JNL", journal);
        // The files a piece was appended to, as the settling finds them.
        found_.clear();
        for (const auto& [path, starts] : boundaries_)
            if (const std::optional<app::FileId> id = app::FileIdOf(root_ + path)) found_[path] = *id;
        platform_.told.clear();
        renumbered_ = app::Checksum(input) % 2 == 1;
        app::SettleInterruptedAppends(*app_);
        Check(journal);
        renumbered_ = false;
    }

private:
    std::string Upload() const { return prog_ + "ROREDUZ.TXT"; }
    std::string Upload3() const { return prog_ + "UP3.TXT"; }
    std::string Terminal() const { return root_ + "terminal/"; }
    std::string Composition() const { return prog_ + "TOMAL97文章作成中.WRK"; }
    std::string LogFolder() const { return root_ + "logs/"; }
    std::string CutFolder() const { return prog_ + "LOGCUT/NET/"; }
    // What the files held before the program appended to them: AA.LOG and
    // the mark file end without a line end.
    static std::string OldMarks() { return "\";FREE\"\r\n" + Lines({"前の【マーク】"}) + "OLD"; }
    static std::string OldUpload() { return Lines({"#前からの行", "#OLD"}); }
    static std::string OldUpload4() { return Lines({"#端末の行"}); }
    static std::string OldCut(const std::string& board)
    {
        return "\";" + board + "\"\r\n" + (board == "AA" ? std::string("OLD") : Lines({"前の分割の行"}));
    }

    // The networks: NET (the upload file of the program folder, the log
    // folder), NET3 (its own upload file, no log folder), NET4 (an upload
    // file that is a link to the terminal's, no log folder: its mark file
    // is the program folder's, a link to the terminal's too) and NET5 (an
    // upload file that is a link to the terminal's, which the terminal
    // deleted: the link leads nowhere).
    void Register()
    {
        Require(app::textfile::RewriteTextFile(prog_ + "TOMAL97.NDB", {app::PadRight("NET", 40) + " NET.NET",
                                                                       app::PadRight("NET3", 40) + " NET3.NET",
                                                                       app::PadRight("NET4", 40) + " NET4.NET",
                                                                       app::PadRight("NET5", 40) + " NET5.NET"}),
                "the network list can be written");
        const std::vector<std::pair<std::string, std::string>> nets = {
            {"NET", ""}, {"NET3", prog_ + "UP3.TXT"}, {"NET4", prog_ + "UPLINK.TXT"}, {"NET5", prog_ + "UPGONE.TXT"}};
        for (const auto& [name, upload] : nets) {
            std::vector<std::string> lines{"HOSTTY:0", "Upfile:" + upload};
            if (name == "NET") lines.push_back("Logfdr:" + LogFolder() + "*.LOG");
            Require(app::textfile::RewriteTextFile(prog_ + "TMNETSET/" + name + ".NET", lines),
                    "a settings file can be written");
        }
        WriteBytes(LogFolder() + "SRC.LOG", SourceLog());
        WriteBytes(LogFolder() + "TOMAL97.MRK", OldMarks());
        WriteBytes(Upload(), OldUpload());
        WriteBytes(Upload3(), "OLD3");
        WriteBytes(CutFolder() + "AA.LOG", OldCut("AA"));
        WriteBytes(CutFolder() + "BB.LOG", OldCut("BB"));
        WriteBytes(CutFolder() + "MEMO.TXT", Lines({"利用者のメモ"}));
        WriteBytes(Terminal() + "UP4.TXT", OldUpload4());
        WriteBytes(Terminal() + "MARK4.MRK", OldMarks());
        fs::create_symlink(Terminal() + "UP4.TXT", prog_ + "UPLINK.TXT");
        fs::create_symlink(Terminal() + "MARK4.MRK", prog_ + "TOMAL97.MRK");
        fs::create_symlink(Terminal() + "UP5.TXT", prog_ + "UPGONE.TXT");
    }

    // The settings of registered network i, as activation sets them.
    void Activate(std::size_t i)
    {
        const std::vector<app::NetSettings> networks = network::RegisteredNetworkSettings(prog_);
        Require(networks.size() == 4, "four networks are registered");
        app::Shared& shared = app_->shared;
        shared.netSettings = networks[i];
        shared.netSettings.listHeader = network::hosts::BigModelDefaultHeaders();
        shared.netSettings.topMenuMark = network::hosts::DefaultEndOfReadMarker(app::HostType::BigModel);
        shared.netActive = 1;
        shared.netBaseName = i == 0 ? "NET" : "NET" + std::to_string(i + 2);
        shared.netName = shared.netBaseName;
        shared.netFile = shared.netBaseName + ".NET";
        shared.compositionFile = Composition();
    }

    // A composition a writer of the network in use left, with its record.
    void Compose(const std::string& bytes)
    {
        WriteBytes(Composition(), bytes);
        Require(writer::WriteCompositionRecord(writer::CompositionEvidencePath(Composition()),
                                               {writer::NetworkInUse(*app_), {}}),
                "the record of the composition can be written");
    }

    // Runs the operation in a child process that ends at the step named;
    // the journal it left, with the placeholders, is kept as a seed.
    void EndAt(const std::string& step, const std::string& seed, const std::function<void()>& operation)
    {
        const std::string journal = app::AppendJournal::PathIn(prog_);
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        Require(pid >= 0, "a child can be started");
        if (pid == 0) {
            app_->writeStep = [&step](std::string_view passed) {
                if (passed == step) ::_exit(0);
            };
            operation();
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "the operation did not pass \"%s\"\n", step.c_str());
            std::abort();
        }
        std::string text = ReadAll(journal);
        Require(!text.empty(), "the operation left its journal");
        text = ReplaceAll(std::move(text), " " + IdentityOf(prog_) + "\r\n", " %I\r\n");
        for (std::size_t i = 0; i < std::size(kIdentified); ++i)
            if (fs::exists(root_ + kIdentified[i]))
                text = ReplaceAll(std::move(text), " " + IdentityOf(root_ + kIdentified[i]) + " ",
                                  " %F" + std::to_string(i) + " ");
        text = ReplaceAll(std::move(text), top_, "%R");
        seeds_.emplace_back(seed, text);
        fs::remove(journal);
    }

    // The interrupted operations.
    void Interrupt()
    {
        app::Shared& shared = app_->shared;
        // A composition an editor saved in UTF-8, onto NET3's upload file:
        // ended with the append synced, and with it recorded whole (the
        // same files either way).
        const std::string utf8 = "\xEF\xBB\xBF" + std::string("前の作成文章\r\nです。\r\n");
        Activate(1);
        for (const char* step : {"append synced: UP3.TXT", "whole recorded: TOMAL97.JNL"}) {
            WriteBytes(Upload3(), "OLD3");
            Compose(utf8);
            EndAt(step, std::string("handover-") + (step[0] == 'a' ? "synced" : "whole"),
                  [&] { writer::HandOverComposition(*app_, writer::EditorStart::Started); });
        }
        // A composition in Shift-JIS onto NET's upload file, ended halfway.
        std::vector<std::string> composition{"#作成文章", "宛先 全員"};
        for (int i = 0; i < 40; ++i) composition.push_back("本文の行 " + std::to_string(i) + " です。ｱｲｳ");
        Activate(0);
        Compose(Lines(composition));
        EndAt("append half written: ROREDUZ.TXT", "handover-half",
              [&] { writer::HandOverComposition(*app_, writer::EditorStart::Started); });
        // The same composition, written on NET4, onto its linked upload
        // file, ended halfway.
        Activate(2);
        Compose(Lines(composition));
        EndAt("append half written: UPLINK.TXT", "handover-link-half",
              [&] { writer::HandOverComposition(*app_, writer::EditorStart::Started); });
        // And on NET5, through the link that leads nowhere: the append made
        // its target, ended halfway.
        Activate(3);
        Compose(Lines(composition));
        EndAt("append half written: UPGONE.TXT", "handover-dangling-half",
              [&] { writer::HandOverComposition(*app_, writer::EditorStart::Started); });
        Activate(0);

        // The log cut, ended halfway through the third file.
        shared.logPath = LogFolder() + "SRC.LOG";
        app::textfile::LineReader reader;
        Require(reader.Open(shared.logPath), "the log opens");
        logread::TableRecorder recorder(shared);
        logread::ParseLog(reader, *logread::MakeGrammar(app::HostType::BigModel), shared, recorder);
        const int count = recorder.Count();
        Require(count == 9, "the log holds its messages");
        EndAt("append half written: BB.LOG", "cut-half", [&] {
            app::AppendJournal journal = app::ProgramJournal(*app_);
            logread::CutLog(shared, count, {}, &journal);
        });
        // A mark, ended halfway.
        EndAt("append half written: TOMAL97.MRK", "mark-half", [&] {
            app::AppendJournal journal = app::ProgramJournal(*app_);
            viewer::MarkMessage(shared, 4, shared.logPath, &journal);
        });
        // And into NET4's mark file, the linked one.
        Activate(2);
        EndAt("append half written: TOMAL97.MRK", "mark-link-half", [&] {
            app::AppendJournal journal = app::ProgramJournal(*app_);
            viewer::MarkMessage(shared, 4, shared.logPath, &journal);
        });
        // Where the program's bytes begin in each file.
        const auto length = [](const std::string& bytes) { return static_cast<std::int64_t>(bytes.size()); };
        boundaries_["prog/UP3.TXT"] = {length("OLD3")};
        boundaries_["prog/ROREDUZ.TXT"] = {length(OldUpload())};
        boundaries_["prog/LOGCUT/NET/CC.LOG"] = {app::JournalAppend::kAbsent};
        boundaries_["prog/LOGCUT/NET/AA.LOG"] = {length(OldCut("AA"))};
        boundaries_["prog/LOGCUT/NET/BB.LOG"] = {length(OldCut("BB"))};
        boundaries_["logs/TOMAL97.MRK"] = {length(OldMarks())};
        boundaries_["terminal/UP4.TXT"] = {length(OldUpload4())};
        boundaries_["terminal/UP5.TXT"] = {app::JournalAppend::kAbsent};
        boundaries_["terminal/MARK4.MRK"] = {length(OldMarks())};
        for (const auto& [path, starts] : boundaries_) {
            const Entry now = EntryAt(root_ + path);
            Require(now.type == Entry::File && static_cast<std::int64_t>(now.bytes.size()) > starts.front(),
                    "the operations left their pieces");
        }
        Activate(0);
    }

    // A copy of the files outside the program's folders, and the links.
    void Outside()
    {
        const std::string out = root_ + "outside/";
        for (const char* path : {"ROREDUZ.TXT", "UP3.TXT", "TOMAL97文章作成中.WRK", "LOGCUT/NET/AA.LOG",
                                 "LOGCUT/NET/BB.LOG", "LOGCUT/NET/CC.LOG"})
            WriteBytes(out + path, ReadAll(prog_ + path));
        WriteBytes(out + "LOGCUT/NET2/BB.LOG", ReadAll(CutFolder() + "BB.LOG"));
        WriteBytes(out + "logs/TOMAL97.MRK", ReadAll(LogFolder() + "TOMAL97.MRK"));
        fs::create_directories(out + "logs/OLD");
        WriteBytes(out + "OUT.TXT", Lines({"プログラムの外のファイル"}));
        fs::create_symlink(out + "LOGCUT/NET/BB.LOG", CutFolder() + "L.LOG");
        fs::create_directory_symlink(out + "LOGCUT/NET2", prog_ + "LOGCUT/NET2");
        fs::create_directory_symlink(out + "logs/OLD", LogFolder() + "OLD");
        // A cut through the link L.LOG of the cut folder appends to its
        // target, the copy of BB.LOG.
        boundaries_["outside/LOGCUT/NET/BB.LOG"] = boundaries_.at("prog/LOGCUT/NET/BB.LOG");
    }

    // Puts every file back as it was after the operations.
    void Restore()
    {
        std::error_code ec;
        for (const auto& [path, entry] : Tree(root_))
            if (!snapshot_.contains(path)) fs::remove_all(root_ + path, ec);
        for (const auto& [path, was] : snapshot_) {
            const std::string full = root_ + path;
            if (EntryAt(full) == was) continue;
            fs::remove_all(full, ec);
            switch (was.type) {
            case Entry::File: WriteBytes(full, was.bytes); break;
            case Entry::Folder: fs::create_directory(full); break;
            case Entry::Link:
                if (fs::is_directory(was.bytes)) fs::create_directory_symlink(was.bytes, full);
                else fs::create_symlink(was.bytes, full);
                break;
            default: break;
            }
            Require(EntryAt(full) == was, "a file can be put back");
        }
    }

    [[noreturn]] void Broken(const std::string& path, const Entry& was, const Entry& now, const char* what)
    {
        std::fprintf(stderr, "broken: %s\n  %s: was %s of %zu bytes, is %s of %zu bytes\n", what, path.c_str(),
                     TypeName(was.type), was.bytes.size(), TypeName(now.type), now.bytes.size());
        for (const std::string& told : platform_.told) std::fprintf(stderr, "  told: %s\n", told.c_str());
        std::abort();
    }

    // Whether the journal's folder line names another folder than the
    // program's, by its path and by its identity as the program sees it.
    bool OfAnotherFolder(const std::string& journal) const
    {
        const std::size_t start = journal.find("\r\n");
        if (start == std::string::npos) return false;
        const std::size_t end = journal.find("\r\n", start + 2);
        if (end == std::string::npos) return false;
        const std::vector<std::string_view> w =
            app::record::Fields(std::string_view(journal).substr(start + 2, end - start - 2));
        if (w.size() != 4 || w[0] != "FOLDER") return false;
        const std::optional<std::string> folder = app::record::Unescape(w[1]);
        return folder && *folder != prog_ &&
               std::string(w[2]) + " " + std::string(w[3]) != (renumbered_ ? renumberedIdentity_ : identity_);
    }

    // Whether the journal records an append that reached the file at path
    // (relative to the temporary folder) with its length before at cutTo:
    // one it records where that file stands (its folders resolved, itself
    // not followed), or with that file's identity. A journal of the format
    // before records the name alone, which reached the file it names.
    bool Reached(const std::string& journal, const std::string& path, std::int64_t cutTo) const
    {
        std::optional<app::JournalRecord> record = app::AppendJournal(prog_ + "TOMAL97.JNL").Parse(journal);
        if (!record) return false;
        const auto standing = [](const std::string& file) {
            const fs::path name(file);
            return (fs::weakly_canonical(name.parent_path()) / name.filename()).string();
        };
        const std::string file = standing(root_ + path);
        const auto id = found_.find(path);
        for (app::JournalAppend& a : record->appends) {
            std::string reached = a.reached.empty() ? a.path : a.reached;
            // Recorded in the folder the journal names, which moved here.
            if (record->format >= 3 && reached.starts_with(record->folder))
                reached = prog_ + reached.substr(record->folder.size());
            const bool same =
                standing(reached) == file || (a.identity && id != found_.end() && *a.identity == id->second);
            if (same && a.before == cutTo) return true;
        }
        return false;
    }

    void Check(const std::string& journal)
    {
        const std::map<std::string, Entry> now = Tree(root_);
        if (OfAnotherFolder(journal)) {
            // Nothing changes; the journal is moved aside as it was.
            std::map<std::string, Entry> expected = snapshot_;
            expected["prog/TOMAL97.JNL.BAD"] = Entry{Entry::File, journal};
            for (const auto& [path, was] : expected) {
                const auto it = now.find(path);
                if (it == now.end() || it->second != was)
                    Broken(path, was, it == now.end() ? Entry{} : it->second,
                           "a journal of another folder changes nothing");
            }
            for (const auto& [path, is] : now)
                if (!expected.contains(path)) Broken(path, {}, is, "a journal of another folder is moved aside");
            return;
        }
        const Entry none;
        bool trashed = false;
        for (const auto& [path, was] : snapshot_) {
            const auto it = now.find(path);
            const Entry& is = it == now.end() ? none : it->second;
            if (is == was) continue;
            if (path == "prog/TOMAL97文章作成中.WRK" && is.type == Entry::None) {
                trashed = true;
                continue;
            }
            // Cut back to where one of the program's appends began.
            bool truncated = false;
            std::int64_t cutTo = 0;
            const auto starts = boundaries_.find(path);
            if (starts != boundaries_.end() && was.type == Entry::File)
                for (const std::int64_t start : starts->second) {
                    const bool here =
                        start == app::JournalAppend::kAbsent
                            ? is.type == Entry::None || is == Entry{Entry::File, {}}
                            : is == Entry{Entry::File, was.bytes.substr(0, static_cast<std::size_t>(start))};
                    if (here) cutTo = start;
                    truncated = truncated || here;
                }
            if (!truncated) Broken(path, was, is, "a file holds what the program did not write it");
            if (!Reached(journal, path, cutTo))
                Broken(path, was, is, "a file is cut back only where the journal reached it, with its identity");
        }
        int setAside = 0;
        for (const auto& [path, is] : now) {
            if (snapshot_.contains(path)) continue;
            if (path == "prog/TOMAL97.JNL" || path.starts_with("prog/TOMAL97.JNL.BAD")) {
                if (is != Entry{Entry::File, journal})
                    Broken(path, Entry{Entry::File, journal}, is, "the journal as it was");
                if (path != "prog/TOMAL97.JNL" && (++setAside > 1 || now.contains("prog/TOMAL97.JNL")))
                    Broken(path, {}, is, "the journal set aside once");
                continue;
            }
            const Entry& composition = snapshot_.at("prog/TOMAL97文章作成中.WRK");
            if (path.starts_with("trash/") && path.ends_with("-TOMAL97文章作成中.WRK") && trashed &&
                is == composition) {
                trashed = false;
                continue;
            }
            Broken(path, {}, is, "nothing is made but by the journal and the trash");
        }
        if (trashed)
            Broken("prog/TOMAL97文章作成中.WRK", snapshot_.at("prog/TOMAL97文章作成中.WRK"), none,
                   "the composition goes whole to the trash");
    }

    std::string root_; // ends with "/"
    std::string top_;  // root_ without its "/"
    std::string prog_;
    std::string identity_;
    std::string renumberedIdentity_;
    std::string copyIdentity_;
    bool renumbered_ = false; // the program sees its folder with another device number
    JournalPlatform platform_;
    std::unique_ptr<app::Application> app_;
    std::map<std::string, Entry> snapshot_;
    // Per file the program appended to: its length before each append
    // (kAbsent: the append made it).
    std::map<std::string, std::vector<std::int64_t>> boundaries_;
    // Their identities as the settling of the input found them.
    std::map<std::string, app::FileId> found_;
    std::vector<std::pair<std::string, std::string>> seeds_;
};

Session& TheSession()
{
    static Session session;
    return session;
}

// A journal text with its line of `word` replaced by `line` (or removed
// when line is empty), or a line added before END.
std::string WithLine(const std::string& text, const std::string& word, const std::string& line)
{
    const std::size_t at = text.find("\r\n" + word + " ");
    if (at == std::string::npos) return ReplaceAll(text, "\r\nEND\r\n", "\r\n" + line + "\r\nEND\r\n");
    const std::size_t end = text.find("\r\n", at + 2);
    return text.substr(0, at + 2) + line + text.substr(end + (line.empty() ? 2 : 0));
}

// A journal text with a path field (of the name appended to, the file it
// reached, or the file to retire) replaced wherever it stands.
std::string WithPath(const std::string& text, const std::string& from, const std::string& to)
{
    return ReplaceAll(text, " " + from + " ", " " + to + " ");
}

// A journal text with the name appended to replaced, the file it reached
// left as it was.
std::string WithName(const std::string& text, const std::string& from, const std::string& to)
{
    return ReplaceAll(text, "\r\nAPPEND " + from + " ", "\r\nAPPEND " + to + " ");
}

// A journal text with the length before of the append to name replaced.
std::string WithBefore(const std::string& text, const std::string& name, const std::string& before)
{
    const std::size_t at = text.find("\r\nAPPEND " + name + " ");
    Require(at != std::string::npos, "the journal appends to the file");
    const std::size_t end = text.find("\r\n", at + 2);
    std::vector<std::string> fields;
    for (const std::string_view field : app::record::Fields(std::string_view(text).substr(at + 2, end - at - 2)))
        fields.emplace_back(field);
    // APPEND name reached identity before ...: the identity one placeholder
    // ("%F0") or two fields ("- -").
    Require(fields.size() == 9 || fields.size() == 10, "an append line of this format");
    fields[fields.size() - 5] = before;
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : " ") + field;
    return text.substr(0, at + 2) + line + text.substr(end);
}

// The variants of the journals the operations left: another program folder
// (elsewhere, or this one moved, replaced or renumbered), another kind,
// paths outside or through links, a length before of 0 or none on a file
// that held bytes, recorded whole, damaged.
std::vector<std::pair<std::string, std::string>> Variants(const std::map<std::string, std::string>& seeds)
{
    const std::string& half = seeds.at("handover-half");
    const std::string& linked = seeds.at("handover-link-half");
    const std::string& cut = seeds.at("cut-half");
    const std::string& mark = seeds.at("mark-half");
    const std::string& linkedMark = seeds.at("mark-link-half");
    const std::string& dangling = seeds.at("handover-dangling-half");
    const std::string whole = WithLine(half, "WHOLE", "WHOLE");
    // The composition's name as a journal writes it.
    std::string composition;
    for (const unsigned char c : std::string("TOMAL97文章作成中.WRK")) {
        char hex[4];
        std::snprintf(hex, sizeof hex, c < 0x80 ? "%c" : "%%%02X", c);
        composition += hex;
    }
    return {
        {"handover-half-whole", whole},
        {"handover-half-other-folder", WithLine(half, "FOLDER", "FOLDER %R/outside/ %O")},
        {"handover-whole-other-folder", WithLine(whole, "FOLDER", "FOLDER %R/outside/ %O")},
        // The program folder replaced by its copy, moved, on a disk that
        // came back with another number, and both moved and renumbered.
        {"handover-half-other-identity", WithLine(half, "FOLDER", "FOLDER %R/prog/ %O")},
        {"handover-half-moved", WithLine(half, "FOLDER", "FOLDER %R/old/prog/ %I")},
        {"cut-half-moved", WithLine(cut, "FOLDER", "FOLDER %R/old/prog/ %I")},
        {"cut-half-renumbered", WithLine(cut, "FOLDER", "FOLDER %R/prog/ %N")},
        {"handover-whole-moved-renumbered", WithLine(whole, "FOLDER", "FOLDER %R/old/prog/ %N")},
        {"handover-half-as-cut", WithLine(half, "KIND", "KIND CUT")},
        {"cut-half-as-mark", WithLine(cut, "KIND", "KIND MARK")},
        {"mark-half-as-handover", WithLine(mark, "KIND", "KIND HANDOVER")},
        {"handover-half-outside", WithPath(half, "ROREDUZ.TXT", "%R/outside/ROREDUZ.TXT")},
        // A link named for the file another append reached, and the other
        // way round; the file a link reached named for itself.
        {"handover-half-link", WithName(half, "ROREDUZ.TXT", "UPLINK.TXT")},
        {"handover-link-half-retargeted", WithPath(linked, "%R/terminal/UP4.TXT", "ROREDUZ.TXT")},
        {"handover-link-half-as-reached", WithName(linked, "UPLINK.TXT", "%R/terminal/UP4.TXT")},
        // The file reached recorded as another one, by its path and its
        // identity both, than the one the name leads to now.
        {"handover-link-half-reached-other",
         ReplaceAll(WithPath(linked, "%R/terminal/UP4.TXT", "ROREDUZ.TXT"), " %F2 ", " %F0 ")},
        {"mark-link-half-reached-other",
         ReplaceAll(WithPath(linkedMark, "%R/terminal/MARK4.MRK", "%R/logs/TOMAL97.MRK"), " %F6 ", " %F5 ")},
        {"cut-half-link-reached-other", WithName(cut, "LOGCUT/NET/BB.LOG", "LOGCUT/NET/L.LOG")},
        {"mark-link-half-as-mark", WithName(linkedMark, "TOMAL97.MRK", "%R/logs/TOMAL97.MRK")},
        // The target a link that led nowhere made, named as the file
        // another link reached, and the link named for another network's.
        {"handover-dangling-half-reached-elsewhere", WithPath(dangling, "%R/terminal/UP5.TXT", "%R/terminal/UP4.TXT")},
        {"handover-dangling-half-as-link", WithName(dangling, "UPGONE.TXT", "UPLINK.TXT")},
        {"handover-whole-retire-outside", WithPath(whole, composition, "%R/outside/" + composition)},
        {"cut-half-outside", ReplaceAll(cut, " LOGCUT/NET/", " %R/outside/LOGCUT/NET/")},
        {"cut-half-link-folder", WithPath(cut, "LOGCUT/NET/BB.LOG", "LOGCUT/NET2/BB.LOG")},
        {"cut-half-link", WithPath(cut, "LOGCUT/NET/BB.LOG", "LOGCUT/NET/L.LOG")},
        {"cut-half-link-reached", WithPath(WithName(cut, "LOGCUT/NET/BB.LOG", "LOGCUT/NET/L.LOG"), "LOGCUT/NET/BB.LOG",
                                           "%R/outside/LOGCUT/NET/BB.LOG")},
        {"mark-half-outside", WithPath(mark, "%R/logs/TOMAL97.MRK", "%R/outside/logs/TOMAL97.MRK")},
        // Names that read as the program's files but lead out through a
        // link and "..".
        {"handover-half-dotdot", WithPath(half, "ROREDUZ.TXT", "LOGCUT/NET2/../../ROREDUZ.TXT")},
        {"handover-whole-retire-dotdot", WithPath(whole, composition, "LOGCUT/NET2/../../" + composition)},
        {"cut-half-dotdot", WithPath(cut, "LOGCUT/NET/BB.LOG", "LOGCUT/NET2/../NET/BB.LOG")},
        {"mark-half-dotdot", WithPath(mark, "%R/logs/TOMAL97.MRK", "%R/logs/OLD/../TOMAL97.MRK")},
        // A length before of 0 or none on a file that held bytes: only the
        // bytes compared tell the program's from the user's.
        {"handover-half-before-0", WithBefore(half, "ROREDUZ.TXT", "0")},
        {"handover-half-before-none", WithBefore(half, "ROREDUZ.TXT", "-")},
        {"handover-link-half-before-none", WithBefore(linked, "UPLINK.TXT", "-")},
        {"cut-half-before-none", WithBefore(cut, "LOGCUT/NET/AA.LOG", "-")},
        {"cut-half-before-0", WithBefore(cut, "LOGCUT/NET/BB.LOG", "0")},
        {"mark-half-before-0", WithBefore(mark, "%R/logs/TOMAL97.MRK", "0")},
        {"mark-link-half-before-none", WithBefore(linkedMark, "TOMAL97.MRK", "-")},
        {"cut-half-damaged", cut.substr(0, cut.size() / 2)},
    };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "--write-seeds=", 14) == 0) seedFolder = (*argv)[i] + 14;
    if (seedFolder.empty()) return 0;
    std::map<std::string, std::string> seeds(TheSession().Seeds().begin(), TheSession().Seeds().end());
    for (const auto& variant : Variants(seeds)) seeds.insert(variant);
    fs::create_directories(seedFolder);
    for (const auto& [name, text] : seeds) WriteBytes(seedFolder + "/" + name + ".jnl", text);
    std::printf("%zu seeds written to %s\n", seeds.size(), seedFolder.c_str());
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    TheSession().Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
