// The hand-over and the write of the composition file killed at each of
// their steps: a child process runs the operation and ends at step k (with
// half the bytes of the append out, before and after each sync, rename and
// trash); the program is then started again over the same folder, which
// settles what was left, and every file is checked. The upload file holds
// each composition at most once and whole, the composition file is whole or
// retired, nothing is lost.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

#include "Subsystems.h"
#include "app/AppendJournal.h"
#include "network/NetworkList.h"
#include "support/AppFixture.h"
#include "support/CrashChild.h"
#include "writer/CompositionEvidence.h"
#include "writer/EditorHandOver.h"
#include "writer/UploadFileState.h"

namespace {

namespace fs = std::filesystem;

class HandOverCrashTest : public ::testing::Test {
protected:
    std::string Folder() const { return dir.path() + "prog/"; }
    // The network's upload file: the default one, or a link to the
    // terminal's (of the same name) when linked.
    std::string Upload() const { return Folder() + (linked ? "UPLINK.TXT" : "ROREDUZ.TXT"); }
    std::string Terminal() const { return dir.path() + "terminal/ROREDUZ.TXT"; }
    std::string Composition() const { return Folder() + "TOMAL97文章作成中.WRK"; }

    // Starts the program over the folder again (the one before it has
    // ended), with the upload file of its network.
    void Restart()
    {
        app.reset();
        app = std::make_unique<app::Application>(platform, dir.path() + "prog");
        InstallSubsystems(*app);
        app->Start();
        app->shared.netSettings.uploadFile = Upload();
        app->shared.netSettings.hostType = app::HostType::BigModel;
        app->shared.netFile = "NET.NET";
        app->shared.netActive = 1;
    }

    void Reset(const std::optional<std::string>& upload, const std::optional<std::string>& composition)
    {
        app.reset();
        fs::remove_all(Folder());
        fs::remove_all(dir.path() + "terminal");
        fs::create_directories(Folder());
        // A registered network whose upload file is the default one, or the
        // link.
        WriteBytes(Folder() + "TOMAL97.NDB", Cp932Lines({std::string(40, ' ') + " NET.NET"}));
        WriteBytes(Folder() + "TMNETSET/NET.NET", Cp932Lines({"HOSTTY:0", "Upfile:" + (linked ? Upload() : "")}));
        if (linked) {
            // Without an upload file, the terminal deleted its own after
            // sending it: the link leads nowhere.
            fs::create_directories(fs::path(Terminal()).parent_path());
            if (upload) WriteBytes(Terminal(), *upload);
            fs::create_symlink(Terminal(), Upload());
        } else if (upload) {
            WriteBytes(Upload(), *upload);
        }
        if (composition) WriteBytes(Composition(), *composition);
        Restart();
        platform.messages.clear();
    }

    // Nothing of an operation left behind: no journal, no temporary file;
    // what is recorded of the upload file true of it while it stands as
    // recorded.
    void ExpectNoLeftovers()
    {
        EXPECT_FALSE(fs::exists(app::AppendJournal::PathIn(Folder())));
        EXPECT_EQ(fs::is_symlink(Upload()), linked);
        const auto states = writer::ParseUploadFileStates(ReadBytes(writer::UploadFileStatePath(Folder())));
        for (const writer::UploadFileState& state : states.value_or(std::vector<writer::UploadFileState>{})) {
            if (writer::IdentityOf(state.path) != state.identity) continue;
            const std::string bytes = ReadBytes(state.path);
            EXPECT_EQ(state.mark,
                      (writer::UploadFileMark{static_cast<std::int64_t>(bytes.size()), app::Checksum(bytes)}))
                << state.path;
        }
        for (const auto& entry : fs::directory_iterator(Folder()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
        for (const auto& m : platform.messages) {
            EXPECT_EQ(m.prompt.find("片付けられません"), std::string::npos) << m.prompt;
            EXPECT_EQ(m.prompt.find("読み取れない"), std::string::npos) << m.prompt;
        }
    }

    // The files as a crash and the start after it left them: the upload
    // file either as it was (one of `before`, with the composition kept
    // whole) or with the composition appended once and whole (and the
    // composition retired). Then the hand-over once more: the composition
    // is in the upload file exactly once.
    void ExpectHandedOverOnceOrKept(const std::vector<std::string>& before, const std::string& finalBase,
                                    const std::string& composition, const std::string& form)
    {
        const std::string upload = ReadBytes(Upload());
        if (fs::exists(Composition())) {
            EXPECT_EQ(ReadBytes(Composition()), composition);
            EXPECT_NE(std::find(before.begin(), before.end(), upload), before.end()) << testing::PrintToString(upload);
        } else {
            EXPECT_EQ(upload, finalBase + form);
        }
        ExpectNoLeftovers();
        writer::HandOverComposition(*app, writer::EditorStart::Started);
        EXPECT_EQ(ReadBytes(Upload()), finalBase + form);
        EXPECT_FALSE(fs::exists(Composition()));
        EXPECT_FALSE(fs::exists(writer::CompositionEvidencePath(Composition())));
        ExpectNoLeftovers();
    }

    TempDir dir;
    AnsweringPlatform platform;
    std::unique_ptr<app::Application> app;
    std::set<std::string> steps; // every step a crash was made at
    bool linked = false;         // the upload file is a link to the terminal's
};

// The hand-over killed at each step, onto an upload file of each kind; and
// where a journal was left, the start that settles it killed at each of its
// steps too.
TEST_F(HandOverCrashTest, HandOverKilledAtAnyStepIsDoneOnceOrNotAtAll)
{
    const std::string composition = "A\r\n\x82\xA0\r\nB"; // no line end after the last line
    const std::string form = "A\r\n\x82\xA0\r\nB\r\n";
    const struct Case {
        const char* name;
        std::optional<std::string> upload;
        std::vector<std::string> before; // what the upload file may be while not appended
        std::string finalBase;           // what the composition is appended after
        bool linked = false;             // the upload file is a link to the terminal's
    } cases[] = {
        {"onto an upload file", "OLD\r\n", {"OLD\r\n"}, "OLD\r\n"},
        {"making the upload file", std::nullopt, {""}, ""},
        {"onto a last line without its end", "OLD", {"OLD"}, "OLD\r\n"},
        {"onto an upload file an editor saved in UTF-8",
         "はい\n",
         {"はい\n", "\x82\xCD\x82\xA2\r\n"},
         "\x82\xCD\x82\xA2\r\n"},
        {"onto an upload file reached through a link", "OLD\r\n", {"OLD\r\n"}, "OLD\r\n", true},
        {"through a link onto a last line without its end", "OLD", {"OLD"}, "OLD\r\n", true},
        {"making the terminal's upload file through a link that leads nowhere", std::nullopt, {""}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        linked = c.linked;
        for (int k = 1;; ++k) {
            Reset(c.upload, composition);
            const CrashOutcome crash = RunUntilStep(k, [&](app::textfile::WriteStep step) {
                app->writeStep = std::move(step);
                writer::HandOverComposition(*app, writer::EditorStart::Started);
            });
            SCOPED_TRACE("killed after " + crash.step);
            steps.insert(crash.step);
            const bool journalLeft = fs::exists(app::AppendJournal::PathIn(Folder()));
            const std::string uploadLeft = fs::exists(Upload()) ? ReadBytes(Upload()) : "(none)";
            const bool compositionLeft = fs::exists(Composition());
            Restart();
            ExpectHandedOverOnceOrKept(c.before, c.finalBase, composition, form);
            if (!crash.crashed) break;

            // The start after the crash killed at each step of its settling.
            if (!journalLeft) continue;
            for (int j = 1;; ++j) {
                Reset(c.upload, composition);
                RunUntilStep(k, [&](app::textfile::WriteStep step) {
                    app->writeStep = std::move(step);
                    writer::HandOverComposition(*app, writer::EditorStart::Started);
                });
                ASSERT_EQ(fs::exists(Upload()) ? ReadBytes(Upload()) : "(none)", uploadLeft);
                ASSERT_EQ(fs::exists(Composition()), compositionLeft);
                app.reset();
                const CrashOutcome second = StartUntilStep(j, platform, dir.path() + "prog");
                SCOPED_TRACE("and the start after it after " + second.step);
                steps.insert(second.step);
                Restart();
                ExpectHandedOverOnceOrKept(c.before, c.finalBase, composition, form);
                if (!second.crashed) break;
            }
        }
    }
    for (const char* step :
         {"temp synced: TOMAL97.JNL", "renamed: TOMAL97.JNL", "made: ROREDUZ.TXT", "append half written: ROREDUZ.TXT",
          "append written: ROREDUZ.TXT", "append synced: ROREDUZ.TXT", "whole recorded: TOMAL97.JNL",
          "retire: TOMAL97文章作成中.WRK", "retired: TOMAL97文章作成中.WRK", "removed: TOMAL97.JNL",
          "truncating: ROREDUZ.TXT", "truncated: ROREDUZ.TXT", "renamed: ROREDUZ.TXT", "temp written: TOMAL97.UPS",
          "renamed: TOMAL97.UPS"})
        EXPECT_TRUE(steps.contains(step)) << step;
}

// What a hand-over makes durable, in the order the settling after a power
// cut relies on: the journal (its bytes, then its name) before the first
// byte goes out, the appended bytes before the record that they are whole,
// that record before the composition is retired, and the retire (the
// composition's folder synced once it is gone, so that a power cut cannot
// bring it back with its journal gone) before the journal goes, for good
// (so that it cannot come back to retire a composition written since). The
// record of the upload file is checked against the file's identity when it
// is read: it is written but never synced.
TEST_F(HandOverCrashTest, HandOverSyncsWhatTheSettlingNeedsInItsOrder)
{
    for (const std::optional<std::string>& upload :
         {std::optional<std::string>("OLD\r\n"), std::optional<std::string>()}) {
        SCOPED_TRACE(upload ? "onto an upload file" : "making the upload file");
        Reset(upload, "A\r\n");
        std::vector<std::string> passed;
        app->writeStep = [&](std::string_view step) { passed.emplace_back(step); };
        writer::HandOverComposition(*app, writer::EditorStart::Started);
        app->writeStep = {};
        ASSERT_EQ(ReadBytes(Upload()), upload.value_or("") + "A\r\n");
        const auto at = [&](const std::string& step) {
            return std::find(passed.begin(), passed.end(), step) - passed.begin();
        };
        const std::vector<std::string> durable = {"temp synced: TOMAL97.JNL",
                                                  "folder synced: TOMAL97.JNL",
                                                  "append written: ROREDUZ.TXT",
                                                  "append synced: ROREDUZ.TXT",
                                                  "whole recorded: TOMAL97.JNL",
                                                  "retire: TOMAL97文章作成中.WRK",
                                                  "folder synced: TOMAL97文章作成中.WRK",
                                                  "retired: TOMAL97文章作成中.WRK",
                                                  "removed: TOMAL97.JNL"};
        for (std::size_t i = 0; i < durable.size(); ++i) {
            ASSERT_LT(at(durable[i]), static_cast<std::ptrdiff_t>(passed.size())) << durable[i];
            if (i > 0) {
                EXPECT_LT(at(durable[i - 1]), at(durable[i])) << durable[i - 1] << " / " << durable[i];
            }
        }
        const std::ptrdiff_t removed = at("removed: TOMAL97.JNL");
        EXPECT_EQ(passed[static_cast<std::size_t>(removed - 1)], "folder synced: TOMAL97.JNL");
        EXPECT_LT(at("renamed: TOMAL97.UPS"), static_cast<std::ptrdiff_t>(passed.size()));
        for (const char* unsynced : {"temp synced: TOMAL97.UPS", "folder synced: TOMAL97.UPS"}) {
            EXPECT_EQ(at(unsynced), static_cast<std::ptrdiff_t>(passed.size())) << unsynced;
        }
    }
}

// The hand-over killed once its append is synced, before the composition
// is retired; before the program starts again the terminal sends the upload
// file and deletes or empties it. Recorded whole, the composition is
// retired and never handed over a second time; not recorded whole, nothing
// tells the append from a file sent since: the start says it cannot tell,
// naming the composition, and keeps it.
TEST_F(HandOverCrashTest, KilledAfterTheAppendThenSentByTheTerminal)
{
    const std::string composition = "A\r\n\x82\xA0\r\n";
    for (const char* kill : {"append synced: ROREDUZ.TXT", "whole recorded: TOMAL97.JNL",
                             "retire: TOMAL97文章作成中.WRK", "retired: TOMAL97文章作成中.WRK"}) {
        const bool whole = std::string_view(kill) != "append synced: ROREDUZ.TXT";
        for (const std::optional<std::string>& upload :
             {std::optional<std::string>("OLD\r\n"), std::optional<std::string>(""), std::optional<std::string>()}) {
            for (const bool deleted : {true, false}) {
                SCOPED_TRACE(std::string("killed after ") + kill +
                             (upload ? ", onto \"" + *upload + "\"" : ", making it") +
                             (deleted ? ", then deleted" : ", then emptied"));
                Reset(upload, composition);
                // Only the step the kill comes at reaches the child's probe.
                const CrashOutcome crash = RunUntilStep(1, [&](app::textfile::WriteStep step) {
                    app->writeStep = [&step, kill](std::string_view passed) {
                        if (passed == kill) step(passed);
                    };
                    writer::HandOverComposition(*app, writer::EditorStart::Started);
                });
                ASSERT_TRUE(crash.crashed);
                ASSERT_EQ(crash.step, kill);
                if (deleted) fs::remove(Upload());
                else WriteBytes(Upload(), "");
                Restart();
                ExpectNoLeftovers();
                ASSERT_EQ(platform.messages.size(), 1u);
                const std::string& told = platform.messages[0].prompt;
                EXPECT_EQ(told.find("追加前のまま"), std::string::npos) << told;
                if (whole) {
                    EXPECT_NE(told.find("作成文章ファイル【" + Composition() +
                                        "】は、アップロード用ファイルに追加済みです。"),
                              std::string::npos)
                        << told;
                    EXPECT_FALSE(fs::exists(Composition()));
                    // Nothing left to hand over: the upload file stays as
                    // the terminal left it.
                    writer::HandOverComposition(*app, writer::EditorStart::Started);
                    EXPECT_EQ(platform.messages.size(), 1u);
                } else {
                    EXPECT_NE(told.find("作成文章ファイル【" + Composition() + "】が、一括アップロード用ファイル【" +
                                        Upload() + "】に追加されたかどうか確かめられません"),
                              std::string::npos)
                        << told;
                    EXPECT_NE(told.find("「" + Composition() + "」は、そのまま残っています。"), std::string::npos)
                        << told;
                    EXPECT_EQ(ReadBytes(Composition()), composition);
                }
                if (deleted) {
                    EXPECT_FALSE(fs::exists(Upload()));
                } else {
                    EXPECT_EQ(ReadBytes(Upload()), "");
                }
            }
        }
    }
}

// The upload file cannot be closed once the composition's bytes are synced:
// what it holds is proved at once, the composition found appended whole
// is retired, nothing says the file was put back, and asking again adds
// nothing.
TEST_F(HandOverCrashTest, AnUploadFileThatCannotBeClosedGetsTheCompositionOnce)
{
    const std::string composition = "A\r\n\x82\xA0\r\n";
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "through a link" : "the upload file itself");
        linked = link;
        Reset("OLD\r\n", composition);
        app->journalSystem.close = [](int fd) {
            ::close(fd);
            errno = EIO;
            return -1;
        };
        writer::HandOverComposition(*app, writer::EditorStart::Started);
        EXPECT_EQ(ReadBytes(Upload()), "OLD\r\n" + composition);
        EXPECT_FALSE(fs::exists(Composition()));
        ExpectNoLeftovers();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].style & 7, ui::kMbYesNo);
        app->journalSystem.close = {};
        writer::HandOverComposition(*app, writer::EditorStart::Started);
        EXPECT_EQ(ReadBytes(Upload()), "OLD\r\n" + composition);
        EXPECT_EQ(platform.messages.size(), 1u);
    }
}

// The same, with the composition changed before the append is proved: the
// append is found whole and the changed composition kept, which is told;
// nothing says the composition was not added, and nothing is asked again.
TEST_F(HandOverCrashTest, AnAppendFoundWholeIsNotToldAsNotAdded)
{
    const std::string composition = "A\r\n\x82\xA0\r\n";
    Reset("OLD\r\n", composition);
    const std::string path = Composition();
    app->journalSystem.close = [path](int fd) {
        ::close(fd);
        WriteBytes(path, "CHANGED\r\n");
        errno = EIO;
        return -1;
    };
    writer::HandOverComposition(*app, writer::EditorStart::Started);
    app->journalSystem.close = {};
    EXPECT_EQ(ReadBytes(Upload()), "OLD\r\n" + composition);
    EXPECT_EQ(ReadBytes(Composition()), "CHANGED\r\n");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].style & 7, ui::kMbYesNo);
    const std::string told = platform.messages[1].prompt;
    EXPECT_NE(told.find("追加は済んでいますが"), std::string::npos) << told;
    EXPECT_EQ(told.find("追加できませんでした"), std::string::npos) << told;
}

// The write of the composition file killed at each step: the file is the
// leftover as it was, or the leftover with the new composition after it;
// never empty or cut. The next hand-over appends what stands, once.
TEST_F(HandOverCrashTest, CompositionWriteKilledAtAnyStepLeavesItWhole)
{
    const std::string added = "\x90\x56\x82\xB5\x82\xA2\r\n\x95\xB6\x8F\xCD\r\n"; // 新しい / 文章
    for (const std::optional<std::string>& leftover : {std::optional<std::string>(), std::optional<std::string>("L")}) {
        SCOPED_TRACE(leftover ? "after a leftover" : "no leftover");
        for (int k = 1;; ++k) {
            Reset("OLD\r\n", leftover);
            const CrashOutcome crash = RunUntilStep(k, [&](app::textfile::WriteStep step) {
                app->writeStep = std::move(step);
                writer::HandToEditor(*app, {"新しい", "文章"});
            });
            SCOPED_TRACE("killed after " + crash.step);
            steps.insert(crash.step);
            Restart();
            const std::string whole = (leftover ? *leftover + "\r\n" : "") + added;
            if (!crash.crashed) {
                EXPECT_EQ(ReadBytes(Composition()), whole);
            }
            if (fs::exists(Composition()) && ReadBytes(Composition()) == whole) {
                ExpectHandedOverOnceOrKept({"OLD\r\n"}, "OLD\r\n", whole, whole);
            } else if (leftover) {
                EXPECT_EQ(ReadBytes(Composition()), *leftover);
                ExpectHandedOverOnceOrKept({"OLD\r\n"}, "OLD\r\n", *leftover, *leftover + "\r\n");
            } else {
                EXPECT_FALSE(fs::exists(Composition()));
                ExpectNoLeftovers();
            }
            if (!crash.crashed) break;
        }
    }
    for (const char* step : {"temp written: TOMAL97.EVD", "renamed: TOMAL97.EVD", "temp written: TOMAL97文章作成中.WRK",
                             "temp synced: TOMAL97文章作成中.WRK", "renamed: TOMAL97文章作成中.WRK",
                             "folder synced: TOMAL97文章作成中.WRK"})
        EXPECT_TRUE(steps.contains(step)) << step;
}

// A composition of another network kept apart by the next writer, and one
// kept apart brought back by its own network, each killed at every step:
// started again, the composition is whole in exactly one place with its
// record beside it, no upload file got it but its own network's, and there
// it goes once.
TEST_F(HandOverCrashTest, KeepingApartAndBringingBackKilledAtAnyStepLoseAndMisdirectNothing)
{
    const std::string leftover = "TO:ABC01234\r\nSUB:\x8C\xC3\x82\xA2\r\n/POST\r\n";
    const std::string added = "\x90\x56\x82\xB5\x82\xA2\r\n"; // 新しい
    const std::string otherUpload = Folder() + "OTHERUP.TXT";
    const std::string kept = Folder() + "WRKKEEP/OTHER.NET/TOMAL97文章作成中.WRK";
    const writer::CompositionNetwork other{"OTHER.NET", "OTHER", app::HostType::Nifty};
    // The network in use: the registered one, or OTHER.
    const auto use = [&](bool useOther) {
        app->shared.netFile = useOther ? "OTHER.NET" : "NET.NET";
        app->shared.netName = useOther ? "OTHER" : "NET";
        app->shared.netSettings.uploadFile = useOther ? otherUpload : Upload();
        app->shared.netSettings.hostType = useOther ? app::HostType::Nifty : app::HostType::BigModel;
    };
    const struct Case {
        const char* name;
        bool fromOther;    // the kill comes on the other network (bringing back) or on NET (keeping apart)
        bool leftoverKept; // where the leftover stands before
    } cases[] = {{"kept apart by a writer on another network", false, false},
                 {"brought back by a writer on its network", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 1;; ++k) {
            Reset("OLD\r\n", std::nullopt);
            WriteBytes(Folder() + "TOMAL97.NDB",
                       Cp932Lines({std::string(40, ' ') + " NET.NET", std::string(40, ' ') + " OTHER.NET"}));
            WriteBytes(Folder() + "TMNETSET/OTHER.NET", Cp932Lines({"HOSTTY:5", "Upfile:" + otherUpload}));
            const std::string at = c.leftoverKept ? kept : Composition();
            WriteBytes(at, leftover);
            ASSERT_TRUE(writer::WriteCompositionRecord(writer::CompositionEvidencePath(at), {other, {}}));
            Restart();
            const CrashOutcome crash = RunUntilStep(k, [&](app::textfile::WriteStep step) {
                use(c.fromOther);
                app->writeStep = std::move(step);
                writer::HandToEditor(*app, {"新しい"});
            });
            SCOPED_TRACE("killed after " + crash.step);
            steps.insert(crash.step);
            Restart();
            // Whole in exactly one place, its record beside it.
            const bool inComposition = fs::exists(Composition()) && ReadBytes(Composition()).starts_with(leftover);
            EXPECT_NE(inComposition, fs::exists(kept));
            const std::string where = inComposition ? Composition() : kept;
            EXPECT_EQ(writer::ReadCompositionRecord(writer::CompositionEvidencePath(where)).network, other);
            if (!inComposition) {
                EXPECT_EQ(ReadBytes(kept), leftover);
            }
            // A composition NET's writer wrote stands alone, recorded for NET.
            if (!c.fromOther && fs::exists(Composition()) && !inComposition) {
                EXPECT_EQ(ReadBytes(Composition()), added);
                EXPECT_EQ(writer::ReadCompositionRecord(writer::CompositionEvidencePath(Composition())).network,
                          (writer::CompositionNetwork{"NET.NET", "NET", app::HostType::BigModel}));
            }
            const bool written = fs::exists(Composition()) && ReadBytes(Composition()).ends_with(added);
            EXPECT_EQ(ReadBytes(Upload()), "OLD\r\n");
            EXPECT_FALSE(fs::exists(otherUpload));
            ExpectNoLeftovers();

            // Handed over on NET: only what NET wrote; then on OTHER: the
            // leftover once, in front of the next composition.
            use(false);
            writer::HandOverComposition(*app, writer::EditorStart::Started);
            EXPECT_EQ(ReadBytes(Upload()), "OLD\r\n" + (written && !c.fromOther ? added : std::string()));
            use(true);
            writer::HandToEditor(*app, {"後"});
            writer::HandOverComposition(*app, writer::EditorStart::Started);
            const std::string after = "\x8C\xE3\r\n"; // 後
            EXPECT_EQ(ReadBytes(otherUpload), leftover + (written && c.fromOther ? added : std::string()) + after);
            EXPECT_EQ(ReadBytes(Upload()), "OLD\r\n" + (written && !c.fromOther ? added : std::string()));
            EXPECT_FALSE(fs::exists(Composition()));
            EXPECT_FALSE(fs::exists(kept));
            ExpectNoLeftovers();
            if (!crash.crashed) break;
        }
    }
    for (const char* step : {"renamed: TOMAL97.EVD", "kept apart: TOMAL97文章作成中.WRK",
                             "brought back: TOMAL97文章作成中.WRK", "renamed: TOMAL97文章作成中.WRK"})
        EXPECT_TRUE(steps.contains(step)) << step;
}

// The deletion of a network with two compositions (one in the composition
// file, one kept apart) killed at each step once the network list is
// rewritten (in one rename), and the start after it, which
// sets apart what the deletion left, killed at each of its steps too: each
// composition is whole in exactly one place with its record beside it; once
// the network is gone from the list, in the place of those no network
// takes, from where a network registered again under its settings-file
// name, even of its host, gets nothing.
TEST_F(HandOverCrashTest, SettingApartADeletedNetworksCompositionsKilledAtAnyStepLosesAndMisdirectsNothing)
{
    const std::string inFile = "TO:ABC01234\r\nSUB:\x8C\xC3\x82\xA2\r\n/POST\r\n";
    const std::string keptApart = "TO:XYZ09876\r\n/POST\r\n";
    const std::string otherUpload = Folder() + "OTHERUP.TXT";
    const writer::CompositionNetwork other{"OTHER.NET", "OTHER", app::HostType::Nifty};
    const std::string registerBoth = Cp932Lines({std::string(40, ' ') + " NET.NET", std::string(40, ' ') + " OTHER.NET"});
    const auto setUp = [&] {
        Reset("OLD\r\n", std::nullopt);
        WriteBytes(Folder() + "TOMAL97.NDB", registerBoth);
        WriteBytes(Folder() + "TMNETSET/OTHER.NET", Cp932Lines({"HOSTTY:5", "Upfile:" + otherUpload}));
        const std::string kept = Folder() + "WRKKEEP/OTHER.NET/TOMAL97文章作成中.WRK";
        for (const auto& [at, text] : {std::pair{Composition(), inFile}, std::pair{kept, keptApart}}) {
            WriteBytes(at, text);
            ASSERT_TRUE(writer::WriteCompositionRecord(writer::CompositionEvidencePath(at), {other, {}}));
        }
        Restart();
    };
    const auto deleteOther = [&](int k) {
        return RunUntilStep(k, [&](app::textfile::WriteStep step) {
            app->writeStep = std::move(step);
            network::NetworkList& list = app->form<network::NetworkList>();
            list.nameList.select(1);
            list.deleteButton.click();
        });
    };
    // Where a composition stands: the composition file or a kept folder.
    const auto placesOf = [&](const std::string& text) {
        std::vector<std::string> places;
        std::vector<std::string> candidates{Composition()};
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(Folder() + "WRKKEEP", ec))
            candidates.push_back(entry.path().string() + "/TOMAL97文章作成中.WRK");
        for (const std::string& at : candidates)
            if (fs::exists(at) && ReadBytes(at) == text) places.push_back(at);
        return places;
    };
    const auto expectSetApartWholeOnce = [&] {
        for (const std::string& text : {inFile, keptApart}) {
            const std::vector<std::string> places = placesOf(text);
            ASSERT_EQ(places.size(), 1u) << text;
            EXPECT_EQ(writer::ReadCompositionRecord(writer::CompositionEvidencePath(places[0])).network, other);
            EXPECT_NE(places[0].find("/WRKKEEP/不明"), std::string::npos) << places[0];
        }
        EXPECT_EQ(ReadBytes(Upload()), "OLD\r\n");
        EXPECT_FALSE(fs::exists(otherUpload));
        ExpectNoLeftovers();
    };
    for (int k = 1;; ++k) {
        setUp();
        const CrashOutcome crash = deleteOther(k);
        SCOPED_TRACE("killed after " + crash.step);
        steps.insert(crash.step);
        ASSERT_NE(ReadBytes(Folder() + "TOMAL97.NDB"), registerBoth);
        bool leftOutside = false; // a composition not yet set apart
        for (const std::string& text : {inFile, keptApart})
            for (const std::string& at : placesOf(text))
                leftOutside = leftOutside || at.find("/WRKKEEP/不明") == std::string::npos;
        Restart();
        expectSetApartWholeOnce();

        // OTHER registered again, of its host: nothing comes back, and its
        // own composition goes alone.
        WriteBytes(Folder() + "TOMAL97.NDB", registerBoth);
        WriteBytes(Folder() + "TMNETSET/OTHER.NET", Cp932Lines({"HOSTTY:5", "Upfile:" + otherUpload}));
        app->shared.netFile = "OTHER.NET";
        app->shared.netName = "OTHER";
        app->shared.netSettings.uploadFile = otherUpload;
        app->shared.netSettings.hostType = app::HostType::Nifty;
        writer::HandToEditor(*app, {"後"});
        writer::HandOverComposition(*app, writer::EditorStart::Started);
        EXPECT_EQ(ReadBytes(otherUpload), "\x8C\xE3\r\n"); // 後
        EXPECT_EQ(placesOf(inFile).size(), 1u);
        EXPECT_EQ(placesOf(keptApart).size(), 1u);
        if (!crash.crashed) break;

        // The start after a kill that left a composition not yet set apart,
        // killed at each step of its own.
        if (!leftOutside) continue;
        for (int j = 1;; ++j) {
            setUp();
            deleteOther(k);
            app.reset();
            const CrashOutcome second = StartUntilStep(j, platform, dir.path() + "prog");
            SCOPED_TRACE("and the start after it after " + second.step);
            steps.insert(second.step);
            Restart();
            expectSetApartWholeOnce();
            if (!second.crashed) break;
        }
    }
    for (const char* step : {"temp written: TOMAL97.EVD", "renamed: TOMAL97.EVD", "kept apart: TOMAL97文章作成中.WRK"})
        EXPECT_TRUE(steps.contains(step)) << step;
}

} // namespace
