// The journal follows its program folder: a hand-over recorded whole and a
// log cut killed in the middle are settled in the same folder moved,
// renamed, replaced where it stands by its copy, or on a disk that came
// back with another device number; a copy of the folder started elsewhere
// leaves the original's files alone and sets the journal aside, still
// telling where a composition it records whole went.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "Subsystems.h"
#include "app/AppendJournal.h"
#include "app/InterruptedAppends.h"
#include "logread/Grammars.h"
#include "logread/LogCutter.h"
#include "logread/LogParser.h"
#include "network/HostTable.h"
#include "network/NetFiles.h"
#include "support/CrashChild.h"
#include "support/LogFixture.h"
#include "writer/EditorHandOver.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kComposition = "TOMAL97文章作成中.WRK";
const std::string kOldCut = "\";AA\"\r\nOLD"; // AA.LOG before the cut: its last line has no end

class JournalFolderTest : public ::testing::Test {
protected:
    std::string Original() const { return dir.path() + "prog/"; }
    std::string Logs() const { return dir.path() + "logs/"; }

    // The program started over folder (ending in "/") with its network
    // active, the folder's identity as given when set.
    std::unique_ptr<app::Application>
    Program(const std::string& folder, std::function<std::optional<app::FileId>(const std::string&)> identity = {})
    {
        auto program = std::make_unique<app::Application>(platform, folder.substr(0, folder.size() - 1));
        InstallSubsystems(*program);
        program->journalSystem.folderIdentity = std::move(identity);
        program->Start();
        app::Shared& shared = program->shared;
        const std::vector<app::NetSettings> networks = network::RegisteredNetworkSettings(folder);
        EXPECT_EQ(networks.size(), 1u);
        if (networks.empty()) return program;
        shared.netSettings = networks[0];
        shared.netSettings.listHeader = network::hosts::BigModelDefaultHeaders();
        shared.netSettings.topMenuMark = network::hosts::DefaultEndOfReadMarker(app::HostType::BigModel);
        shared.netActive = 1;
        shared.netBaseName = "NET";
        return program;
    }

    // A program folder with a network whose upload file is the default one
    // and whose logs are outside it, a composition (when asked), an earlier
    // cut file, and a log of two boards.
    void Reset(bool composition)
    {
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
        WriteBytes(Original() + "TOMAL97.NDB", Cp932Lines({std::string(40, ' ') + " NET.NET"}));
        WriteBytes(Original() + "TMNETSET/NET.NET", Cp932Lines({"HOSTTY:0", "Upfile:", "Logfdr:" + Logs() + "*.LOG"}));
        WriteBytes(Original() + "ROREDUZ.TXT", "OLD\r\n");
        if (composition) WriteBytes(Original() + kComposition, Cp932Lines({"作成文章"}));
        WriteBytes(Original() + "LOGCUT/NET/AA.LOG", kOldCut);
        std::vector<std::string> lines;
        for (int i = 0; i < 6; ++i) {
            const std::string n = std::to_string(i + 1);
            lines.push_back(std::string("\";") + (i % 2 ? "AA" : "CC") + "\"");
            std::vector<std::string> text;
            for (int t = 0; t < 20; ++t) text.push_back("本文 " + n + "-" + std::to_string(t) + " 切り出される行");
            for (const std::string& line : BigModelMessage(i % 2, n, "ID" + n, "題" + n, text)) lines.push_back(line);
        }
        WriteBytes(Logs() + "SRC.LOG", Cp932Lines(lines));
    }

    // The operation run over the original folder in a child killed at the
    // step named.
    void KilledAt(const std::string& kill, const std::function<void(app::Application&)>& operation)
    {
        std::unique_ptr<app::Application> program = Program(Original());
        const CrashOutcome crash = RunUntilStep(1, [&](app::textfile::WriteStep step) {
            program->writeStep = [&step, &kill](std::string_view passed) {
                if (passed == kill) step(passed);
            };
            operation(*program);
        });
        ASSERT_TRUE(crash.crashed);
        ASSERT_TRUE(fs::exists(app::AppendJournal::PathIn(Original())));
    }

    // The files under a folder, by path relative to it, but the lock of
    // the program running over it.
    static std::map<std::string, std::string> Files(const std::string& folder)
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename() != "TOMAL97.LCK")
                files[entry.path().lexically_relative(folder).string()] = ReadBytes(entry.path());
        return files;
    }

    TempDir dir;
    AnsweringPlatform platform;
};

void HandOver(app::Application& program) { writer::HandOverComposition(program, writer::EditorStart::Started); }

void Cut(app::Application& program)
{
    app::Shared& shared = program.shared;
    shared.logPath = program.shared.netSettings.logDir + "SRC.LOG";
    app::textfile::LineReader reader;
    ASSERT_TRUE(reader.Open(shared.logPath));
    logread::TableRecorder recorder(shared);
    logread::ParseLog(reader, *logread::MakeGrammar(app::HostType::BigModel), shared, recorder);
    ASSERT_EQ(recorder.Count(), 6);
    app::AppendJournal journal = app::ProgramJournal(program);
    logread::CutLog(shared, recorder.Count(), {}, &journal);
}

TEST_F(JournalFolderTest, AJournalIsSettledInItsFolderMovedReplacedOrRenumbered)
{
    const auto renumbered = [](const std::string& folder) {
        std::optional<app::FileId> id = app::FileIdOf(folder);
        if (id) id->device += 1;
        return id;
    };
    const struct Case {
        const char* name;
        // Makes of the original folder the one the program starts over next.
        std::function<std::string(const std::string& dir, const std::string& original)> change;
        bool renumbered;
        bool ours;
    } cases[] = {
        {"moved",
         [](const std::string& d, const std::string& original) {
             fs::create_directories(d + "moved");
             fs::rename(original, d + "moved/prog");
             return d + "moved/prog/";
         },
         false, true},
        {"renamed",
         [](const std::string& d, const std::string& original) {
             fs::rename(original, d + "TOMAL97");
             return d + "TOMAL97/";
         },
         false, true},
        {"replaced by its copy",
         [](const std::string& d, const std::string& original) {
             fs::copy(original, d + "copy", fs::copy_options::recursive);
             fs::remove_all(original);
             fs::rename(d + "copy", original);
             return original;
         },
         false, true},
        {"on a disk that came back with another number", [](const std::string&, const std::string& o) { return o; },
         true, true},
        {"copied and started elsewhere",
         [](const std::string& d, const std::string& original) {
             fs::copy(original, d + "elsewhere", fs::copy_options::recursive);
             return d + "elsewhere/";
         },
         false, false},
        {"copied, started elsewhere, on a disk with another number",
         [](const std::string& d, const std::string& original) {
             fs::copy(original, d + "elsewhere", fs::copy_options::recursive);
             return d + "elsewhere/";
         },
         true, false},
    };
    const std::string form = Cp932Lines({"作成文章"});
    for (const Case& c : cases) {
        for (const bool handOver : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (handOver ? ", a hand-over recorded whole" : ", a cut killed halfway"));
            Reset(handOver);
            ASSERT_NO_FATAL_FAILURE(KilledAt(handOver ? "whole recorded: TOMAL97.JNL" : "append half written: AA.LOG",
                                             handOver ? HandOver : Cut));
            const std::map<std::string, std::string> left = Files(Original());
            if (!handOver) {
                ASSERT_NE(left.at("LOGCUT/NET/AA.LOG"), kOldCut);
            }
            const std::string folder = c.change(dir.path(), Original());
            platform.messages.clear();
            platform.trashed.clear();
            std::unique_ptr<app::Application> program =
                Program(folder, c.renumbered ? std::function(renumbered) : nullptr);
            ASSERT_EQ(platform.messages.size(), 1u) << testing::PrintToString(platform.messages.back().prompt);
            const std::string& told = platform.messages[0].prompt;
            if (!c.ours) {
                // The copy's journal names the original's files: nothing
                // is touched, in either folder.
                EXPECT_NE(told.find("別のデータフォルダ【" + Original() + "】"), std::string::npos) << told;
                EXPECT_EQ(Files(Original()), left);
                std::map<std::string, std::string> copy = Files(folder);
                EXPECT_EQ(copy["TOMAL97.JNL.BAD"], left.at("TOMAL97.JNL"));
                copy.erase("TOMAL97.JNL.BAD");
                std::map<std::string, std::string> expected = left;
                expected.erase("TOMAL97.JNL");
                EXPECT_EQ(copy, expected);
                // A hand-over it records whole is still told, and where.
                const std::string whole = "この記録によれば、作成文章ファイル【" + Original() + kComposition +
                                          "】は、一括アップロード用ファイル【" + Original() +
                                          "ROREDUZ.TXT】に追加済みです。";
                EXPECT_EQ(told.find(whole) != std::string::npos, handOver) << told;
                continue;
            }
            EXPECT_FALSE(fs::exists(app::AppendJournal::PathIn(folder)));
            if (handOver) {
                EXPECT_NE(told.find("作成文章ファイル【" + folder + kComposition +
                                    "】は、アップロード用ファイルに追加済みです"),
                          std::string::npos)
                    << told;
                EXPECT_EQ(platform.trashed, std::vector<std::string>{folder + kComposition});
                EXPECT_EQ(ReadBytes(folder + "ROREDUZ.TXT"), "OLD\r\n" + form);
                // Nothing is handed over a second time.
                writer::HandOverComposition(*program, writer::EditorStart::Started);
                EXPECT_EQ(platform.messages.size(), 1u);
                EXPECT_EQ(ReadBytes(folder + "ROREDUZ.TXT"), "OLD\r\n" + form);
            } else {
                EXPECT_TRUE(told.starts_with("前回のログの分割は、途中で終わっていました。")) << told;
                EXPECT_EQ(ReadBytes(folder + "LOGCUT/NET/AA.LOG"), kOldCut);
                EXPECT_FALSE(fs::exists(folder + "LOGCUT/NET/CC.LOG"));
            }
        }
    }
}

} // namespace
