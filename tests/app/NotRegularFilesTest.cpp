// A FIFO nobody writes to, a folder and a device in the place of a file the
// program reads (the composition file, the upload file, the mark file, a
// log, a list): no start waits on it, with a journal to settle or without
// one, and the program refuses it with a message that names it, leaving it
// as it is.
#include <filesystem>
#include <functional>
#include <memory>

#include "app/AppendJournal.h"
#include "app/InterruptedAppends.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "logread/CopyJournal.h"
#include "logread/LogChooser.h"
#include "network/AddNetworkDialog.h"
#include "network/NetworkList.h"
#include "support/FifoGuard.h"
#include "support/LogFixture.h"
#include "viewer/MessageViewer.h"
#include "writer/EditorHandOver.h"

namespace {

namespace fs = std::filesystem;
using app::AppendJournal;
using app::JournalAppend;
using app::JournalRecord;

class NotRegularFilesTest : public LogFixture {
protected:
    std::string Prog() const { return dir.path() + "prog/"; }
    std::string Upload() const { return Prog() + "ROREDUZ.TXT"; }
    std::string Composition() const { return app::CompositionFileIn(Prog()); }
    std::string MarkFile() const { return LogDir() + "TOMAL97.MRK"; }
    std::string Log() const { return LogDir() + "PLACE.LOG"; }
    std::string IdList() const { return Prog() + "TMNETSET/BIGNET.IDL"; }
    std::string CutFile() const { return Prog() + "LOGCUT/BIGNET/AA.LOG"; }
    std::string NetworkList() const { return Prog() + "TOMAL97.NDB"; }
    std::string NetFile() const { return Prog() + "TMNETSET/BIGNET.NET"; }

    // The start: the program again over its folder, its network active.
    void Start()
    {
        Launch();
        ActivateNetwork(app::HostType::BigModel);
        app->shared.netSettings.uploadFile = Upload();
    }

    // A journal of the operation of kind, appending to path, which held
    // "OLD" CR LF before it and holds "NE" after that when it is a file.
    void WriteJournal(std::string_view kind, const std::string& path,
                      const std::vector<std::vector<std::string>>& source = {})
    {
        JournalRecord record;
        record.kind = kind;
        record.what = "追加";
        JournalAppend& a = record.appends.emplace_back();
        a.path = path;
        a.reached = app::RealPath(path);
        a.before = 5;
        a.tail = app::Checksum("OLD\r\n");
        a.after = 10;
        a.checksum = app::Checksum("NEW\r\n");
        record.source = source;
        if (kind == app::kHandOverJournal) {
            record.source = {{"UTF8", "0"}};
            record.retire = app::JournalRetire{Composition(), 5, app::Checksum("NEW\r\n")};
        }
        ASSERT_TRUE(AppendJournal(AppendJournal::PathIn(Prog())).Write(record));
    }

    // A log of one BIG-Model message.
    void WriteMessageLog(const std::string& name)
    {
        WriteLog(name, {"\";AA\"", BigModelHeader(0), InfoLine("1", "ID1", "題"), "", "本文"});
    }

    // The open command on the log, the chooser closed should it stay.
    void ReadThroughChooser(const std::string& name)
    {
        platform.OnModal("LogChooser", [name](ui::Form& f) {
            auto& chooser = static_cast<logread::LogChooser&>(f);
            chooser.fileNameBox.type(name);
            chooser.okButton.click();
            if (f.Loaded()) chooser.cancelButton.click();
        });
        app->main().openLogItem.click();
    }

    // Whether a message told names text.
    bool Told(const std::string& text) const
    {
        for (const auto& m : platform.messages)
            if (m.prompt.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(NotRegularFilesTest, NoStartWaitsOnAFileInPlaceAndEachIsRefusedNamed)
{
    struct Place {
        const char* name;
        std::string path;
        // Writes the journal the start settles (the thing put in place
        // after it), and what the start then names.
        std::function<void()> journal;
        std::string toldAtStart;
        // What the user then does that reads the file, and what is told.
        std::function<void()> use;
        std::string told;
    };
    const std::string composed = "NEW\r\n";
    const Place places[] = {
        {"composition", Composition(),
         [&] {
             WriteBytes(Upload(), "OLD\r\nNE");
             WriteJournal(app::kHandOverJournal, Upload());
         },
         "「" + Composition() + "」は、通常のファイルではありません。",
         [&] {
             platform.Answer(ui::kAnswerOk);
             writer::HandToEditor(*app, {"本文"});
             EXPECT_TRUE(platform.launches.empty());
         },
         "作成文章ファイル【" + Composition() + "】に書き込めませんでした。"},
        {"upload file", Upload(),
         [&] {
             WriteBytes(Composition(), composed);
             WriteJournal(app::kHandOverJournal, Upload());
         },
         "一括アップロード用ファイル【" + Upload() + "】に追加されたかどうか確かめられません",
         [&] {
             WriteBytes(Composition(), composed);
             platform.Answer(ui::kAnswerYes);
             platform.Answer(ui::kAnswerOk);
             platform.Answer(ui::kAnswerNo);
             platform.Answer(ui::kAnswerOk);
             writer::HandOverComposition(*app, writer::EditorStart::Started);
             EXPECT_EQ(ReadBytes(Composition()), composed);
         },
         "一括アップロード用ファイル【" + Upload() + "】に追加できませんでした。\n「" + Upload() + "」を開けません。"},
        {"mark file", MarkFile(), [&] { WriteJournal(app::kMarkJournal, MarkFile()); },
         "「" + MarkFile() + "」は、その後に変更されているため",
         [&] {
             WriteMessageLog("a.LOG");
             ReadLog("a.LOG");
             viewer::LogViewer* viewer = Viewer();
             ASSERT_NE(viewer, nullptr);
             viewer->accessOrderCombo.select(0);
             platform.Answer(ui::kAnswerOk);
             viewer->markButton.click();
         },
         "マークファイル【" + MarkFile() + "】に書き込めませんでした。\n「" + MarkFile() + "」を開けません。"},
        // The cut the journal tells of read this log: what it appended
        // cannot be made again.
        {"log", Log(),
         [&] {
             WriteBytes(CutFile(), "OLD\r\nNE");
             app::Shared cutting;
             cutting.netSettings.hostType = app::HostType::BigModel;
             WriteJournal(app::kLogCutJournal, CutFile(), logread::CopySource(cutting, Log(), {}));
         },
         "「" + CutFile() + "」は、書き込んだ内容を確かめられないため",
         [&] {
             platform.Answer(ui::kAnswerOk);
             ReadThroughChooser("PLACE.LOG");
         },
         "ログファイル【PLACE.LOG】を開けません。\n「" + Log() + "」を開けません。"},
        // A list no journal leads to: the start settles another's.
        {"list", IdList(),
         [&] {
             WriteBytes(Composition(), composed);
             WriteBytes(Upload(), "OLD\r\nNE");
             WriteJournal(app::kHandOverJournal, Upload());
         },
         "「" + Upload() + "」を追加前の状態に戻しました。",
         [&] {
             platform.Answer(ui::kAnswerOk);
             platform.OnModal("IdListMaintenance", [](ui::Form& f) { f.Unload(); });
             app->main().maintenanceItems[1].click();
         },
         "「ＩＤリスト」管理用ファイルを読めませんでした。\n「" + IdList() + "」を開けません。"},
    };
    for (const Place& place : places) {
        for (const NotRegular thing : kNotRegularThings) {
            for (const bool journal : {false, true}) {
                SCOPED_TRACE(std::string(place.name) + AsWhat(thing) + (journal ? ", a journal at start" : ""));
                app.reset();
                for (const std::string& path :
                     {Composition(), Prog() + app::kCompositionRecordName, Upload(), MarkFile(), CutFile(), Log()})
                    fs::remove_all(path);
                if (journal) place.journal();
                const std::unique_ptr<FifoGuard> guard = PutNotRegular(thing, place.path);
                const std::string was = KindAt(place.path);
                platform.messages.clear();
                if (journal) platform.Answer(ui::kAnswerOk);
                Start();
                if (journal) {
                    EXPECT_TRUE(Told(place.toldAtStart)) << testing::PrintToString(platform.messages.size());
                    EXPECT_FALSE(fs::exists(AppendJournal::PathIn(Prog())));
                }
                place.use();
                EXPECT_TRUE(Told(place.told)) << (platform.messages.empty() ? "" : platform.messages.back().prompt);
                EXPECT_EQ(KindAt(place.path), was);
                if (guard) {
                    EXPECT_FALSE(guard->Rescued()) << "something waited on the FIFO";
                }
                if (place.path != Upload() && fs::is_regular_file(Upload())) {
                    EXPECT_EQ(ReadBytes(Upload()).substr(0, 5), "OLD\r\n");
                }
                app->unloadIfLoaded<viewer::LogViewer>();
            }
        }
    }
}

// The files the network list and the activation read (the network list,
// a network's settings file) and the upload file, at the activation's
// question and at ｱｯﾌﾟﾌｧｲﾙの編集: each named, and left as it is; the
// network list that cannot be read registers nothing over the files of the
// networks it may hold.
TEST_F(NotRegularFilesTest, TheNetworkFilesAndTheUploadFileInPlaceAreNamedAndLeftAlone)
{
    const std::string settings = Cp932Lines({"Net_nm:BIGNET", "HOSTTY:0", "Upfile:" + Upload()});
    const std::string ids = Cp932Lines({"DUMY1 ダミー"});
    network::NetworkList* list = nullptr;
    const auto activate = [&] {
        list->nameList.select(0);
        list->okButton.click();
    };
    const auto uploadTold = [&](const std::string& what) { return "アップロード用ファイル「" + Upload() + "」" + what; };
    struct Place {
        const char* name;
        std::string path;
        // Whether the start names it: the network list is shown at once.
        bool toldAtStart;
        std::function<void()> use;
        std::string told;
    };
    const Place places[] = {
        {"network list", NetworkList(), true,
         [&] {
             platform.OnModal("AddNetworkDialog", [&](ui::Form& f) {
                 auto& dialog = static_cast<network::AddNetworkDialog&>(f);
                 dialog.uploadFileBox.type(Upload());
                 platform.AnswerSave(NetFile());
                 platform.Answer(ui::kAnswerOk);
                 dialog.okButton.click();
                 platform.Answer(ui::kAnswerOk); // the list shown again
                 dialog.cancelButton.click();
             });
             list->addButton.click();
         },
         "ネットワーク登録データベースを読めませんでした。\n「" + NetworkList() + "」を開けません。"},
        {"settings file", NetFile(), false,
         [&] {
             platform.Answer(ui::kAnswerOk);
             activate();
             EXPECT_NE(app->shared.netActive, 1);
             platform.Answer(ui::kAnswerOk);
             list->viewButton.click();
         },
         "ネットワーク設定ファイルを読めませんでした。\n「" + NetFile() + "」を開けません。"},
        {"upload file at the activation", Upload(), false,
         [&] {
             platform.Answer(ui::kAnswerOk);
             activate();
             EXPECT_EQ(app->shared.netActive, 1);
         },
         uploadTold("に、作成文章を追加できません。")},
        {"upload file at its edit", Upload(), false,
         [&] {
             platform.Answer(ui::kAnswerOk);
             activate();
             platform.Answer(ui::kAnswerOk);
             app->main().editUploadFileItem.click();
             EXPECT_TRUE(platform.launches.empty());
         },
         "「" + Upload() + "」をエディターで開けません。"},
    };
    for (const Place& place : places) {
        for (const NotRegular thing : kNotRegularThings) {
            SCOPED_TRACE(std::string(place.name) + AsWhat(thing));
            app.reset();
            for (const std::string& path : {NetworkList(), NetFile(), Upload()}) fs::remove_all(path);
            WriteBytes(NetworkList(), Cp932Lines({app::PadRight("BIGNET", 40) + " BIGNET.NET"}));
            WriteBytes(NetFile(), settings);
            WriteBytes(IdList(), ids);
            const std::unique_ptr<FifoGuard> guard = PutNotRegular(thing, place.path);
            const std::string was = KindAt(place.path);
            platform.messages.clear();
            if (place.toldAtStart) platform.Answer(ui::kAnswerOk);
            Launch();
            EXPECT_EQ(platform.messages.size(), place.toldAtStart ? 1u : 0u);
            list = app->loaded<network::NetworkList>();
            ASSERT_NE(list, nullptr);
            place.use();
            EXPECT_TRUE(Told(place.told)) << (platform.messages.empty() ? "" : platform.messages.back().prompt);
            EXPECT_EQ(KindAt(place.path), was);
            if (guard) {
                EXPECT_FALSE(guard->Rescued()) << "something waited on the FIFO";
            }
            // The files of the network the list may hold stay as they were.
            if (place.path != NetFile()) {
                EXPECT_EQ(ReadBytes(NetFile()), settings);
            }
            EXPECT_EQ(ReadBytes(IdList()), ids);
        }
    }
}

} // namespace
