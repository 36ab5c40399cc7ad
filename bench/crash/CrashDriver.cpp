// A program that hands compositions over one after another, for
// scripts/crash-handover.sh to kill (kill -9) at random moments; and the
// check of what such a kill left, after the program is started again.
//
// tomal97_crash_driver run FOLDER     start the program over FOLDER/prog
//                                     (which settles what the last kill
//                                     left), then write composition after
//                                     composition and hand each over, until
//                                     killed
// tomal97_crash_driver check FOLDER   start the program again and check the
//                                     files: exit 1 with the faults found
// tomal97_crash_driver phase FOLDER   the step the last run had passed when
//                                     it was killed
// tomal97_crash_driver finish FOLDER  check, hand over what is left, and
//                                     check that every composition written
//                                     is in the upload file exactly once
//
// Composition n is the lines "#BEGIN n", a number of text lines that n
// decides (some compositions are large, so that a kill often lands inside
// the append), and "#END n". FOLDER/ledger records "B n" before
// composition n is written and "W n" once it is; FOLDER/phase holds the
// step passed last, written into shared memory (it survives the kill
// without a system call per step).
//
// The checks: the upload file and the composition file hold whole
// compositions only, nothing else; no composition is in the upload file
// twice, nor in both files; every composition written is in one of them;
// no journal and no temporary file is left after the start.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Subsystems.h"
#include "app/AppendJournal.h"
#include "app/Application.h"
#include "app/TextFile.h"
#include "support/QuietPlatform.h"
#include "ui/Cp932.h"
#include "writer/EditorHandOver.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPhaseBytes = 256;

// A user who answers Yes to the hand-over and OK to everything else, keeps
// what the program told in FOLDER/told.log, has a trash (a folder) and an editor that
// always starts.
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

// The started program over the folder, with the upload file of a BIG-Model
// network; its steps go to the phase, named after the operation.
std::unique_ptr<app::Application> StartProgram(DriverPlatform& platform, const std::string& folder, Phase& phase,
                                               const std::string* operation)
{
    fs::create_directories(ProgramFolder(folder) + "TMNETSET/MAIL");
    auto program = std::make_unique<app::Application>(platform, ProgramFolder(folder));
    InstallSubsystems(*program);
    program->writeStep = [&phase, operation](std::string_view step) {
        phase.Set(*operation + ": " + std::string(step));
    };
    program->Start();
    app::Shared& g = program->g;
    g.gNet.hostType = app::HostType::BigModel;
    g.gNet.uploadFile = UploadPath(folder);
    g.gNetActive = 1;
    return program;
}

struct Ledger {
    int lastBegun = 0;
    std::set<int> written;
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
    }
    return ledger;
}

void AddToLedger(int fd, char what, int n)
{
    const std::string line = std::string(1, what) + " " + std::to_string(n) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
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

// The faults of the files as a started program leaves them; with all,
// after the last hand-over, nothing may be left in the composition file.
std::vector<std::string> Check(const std::string& folder, const DriverPlatform& platform, bool all)
{
    std::vector<std::string> faults;
    const Ledger ledger = ReadLedger(folder);
    const std::vector<int> uploaded = CompositionsIn(UploadPath(folder), "upload file", faults);
    const std::vector<int> kept = CompositionsIn(ComposePath(folder), "composition file", faults);
    std::map<int, int> times;
    for (const int n : uploaded) {
        if (++times[n] == 2) faults.push_back("composition " + std::to_string(n) + " twice in the upload file");
    }
    for (const int n : kept) {
        if (++times[n] == 2) faults.push_back("composition " + std::to_string(n) + " twice");
    }
    for (const auto& [n, count] : times)
        if (n > ledger.lastBegun) faults.push_back("composition " + std::to_string(n) + " never written");
    // A composition begun but not written may be there or not (the kill
    // came before or after the composition file was renamed).
    for (const int n : ledger.written)
        if (!times.contains(n)) faults.push_back("composition " + std::to_string(n) + " lost");
    if (all && !kept.empty()) faults.push_back("a composition file left after the last hand-over");
    if (fs::exists(app::AppendJournal::PathIn(ProgramFolder(folder)))) faults.push_back("a journal left");
    for (const auto& entry : fs::directory_iterator(ProgramFolder(folder)))
        if (entry.path().filename().string().starts_with(".")) faults.push_back("left: " + entry.path().string());
    for (const std::string& told : platform.told)
        if (told.find("片付けられません") != std::string::npos || told.find("その後に変更") != std::string::npos ||
            told.find("読み取れない") != std::string::npos)
            faults.push_back("told: " + told);
    return faults;
}

// What the start told of the last kill, as one word.
std::string Settled(const DriverPlatform& platform)
{
    for (const std::string& told : platform.told)
        if (told.find("途中で終わっていました") != std::string::npos) return "rolled-back";
    return "-";
}

int Report(const std::string& folder, const std::vector<std::string>& faults, const DriverPlatform& platform)
{
    const Ledger ledger = ReadLedger(folder);
    std::printf("begun %d written %zu settled %s faults %zu\n", ledger.lastBegun, ledger.written.size(),
                Settled(platform).c_str(), faults.size());
    for (const std::string& fault : faults) std::printf("  FAULT %s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}

int Run(const std::string& folder)
{
    DriverPlatform platform(folder);
    Phase phase(folder + "phase");
    std::string operation = "start";
    phase.Set("start: begun");
    std::unique_ptr<app::Application> program = StartProgram(platform, folder, phase, &operation);
    const int ledger = ::open((folder + "ledger").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (ledger < 0) return 2;
    for (int n = ReadLedger(folder).lastBegun + 1; n < 1000000; ++n) {
        if (fs::exists(folder + "stop")) break;
        operation = "write";
        phase.Set("write: begun");
        AddToLedger(ledger, 'B', n);
        if (!writer::HandToEditor(*program, Composition(n))) return 3;
        AddToLedger(ledger, 'W', n);
        operation = "hand-over";
        phase.Set("hand-over: begun");
        writer::EDITOR_END(*program);
        phase.Set("hand-over: done");
    }
    ::close(ledger);
    return 0;
}

int CheckAfterRestart(const std::string& folder, bool finish)
{
    DriverPlatform platform(folder);
    Phase phase(folder + "phase");
    const std::string operation = "check";
    std::unique_ptr<app::Application> program = StartProgram(platform, folder, phase, &operation);
    std::vector<std::string> faults = Check(folder, platform, false);
    if (finish && faults.empty()) {
        writer::EDITOR_END(*program);
        faults = Check(folder, platform, true);
    }
    // A run killed before it marks its start is told as such.
    phase.Set("not started");
    return Report(folder, faults, platform);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s run|check|phase|finish FOLDER\n", argv[0]);
        return 2;
    }
    const std::string command = argv[1];
    const std::string folder = Folder(argv[2]);
    if (command == "run") return Run(folder);
    if (command == "check") return CheckAfterRestart(folder, false);
    if (command == "finish") return CheckAfterRestart(folder, true);
    if (command == "phase") {
        std::printf("%s\n", Phase(folder + "phase").Get().c_str());
        return 0;
    }
    std::fprintf(stderr, "unknown command %s\n", argv[1]);
    return 2;
}
