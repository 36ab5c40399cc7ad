/*
 * Sets up a started program with a BIG-Model network made active by writing its shared settings
 * and registration files directly, then drives a read through the log chooser into the viewer.
 * ActivateNetwork must run before a log is read, since the read uses the log folder, mask and
 * paths it sets. ChooseLog queues the chooser's answer on the platform, and that must happen
 * before the click that opens the chooser. The menu checks compare the enabled state of named
 * items and numbered toolbar buttons with what a state should show.
 */
#include "support/LogFixture.h"

#include <filesystem>

#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "logread/LogChooser.h"
#include "logread/LogParser.h"
#include "logread/LogViewerPort.h"
#include "network/HostTable.h"
#include "network/NetworkList.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace logread;
using namespace network;
using namespace viewer;

// at() throws for a k outside the default headers.
const std::string& BigModelHeader(int k) { return hosts::BigModelDefaultHeaders().at(static_cast<std::size_t>(k)); }

void LogFixture::SetUp()
{
    // Launch comes first: ActivateNetwork works on the program it starts.
    Launch();
    ActivateNetwork(HostType::BigModel);
}

std::string LogFixture::PotPath() const { return dir.path() + "prog/TMNETSET/BIGNET.POT"; }

void LogFixture::ActivateNetwork(app::HostType hostType, int readModeSysop)
{
    app::Shared& shared = app->shared;
    // The values a network activation would set, written directly; the log folder and mask point
    // into the test's temporary folder.
    shared.netName = "BIGNET";
    shared.netFile = "BIGNET.NET";
    shared.netBaseName = "BIGNET";
    shared.netActive = 1;
    shared.netSettings.hostType = hostType;
    shared.netSettings.listHeader = hosts::BigModelDefaultHeaders();
    shared.netSettings.readModeSysop = readModeSysop;
    shared.netSettings.topMenuMark = "| [A] 自動ダウンロード     [#] アンケート           [T] 電報             |";
    shared.netSettings.logDir = LogDir();
    shared.netSettings.logMask = "*.LOG";
    shared.pointerPath = PotPath();
    shared.boardListPath = dir.path() + "prog/TMNETSET/BIGNET.BOD";
    shared.idListPath = dir.path() + "prog/TMNETSET/BIGNET.IDL";
    // The offer of missing boards and IDs after a read is tried by its own
    // tests; elsewhere it would ask after every read.
    shared.netSettings.autoBoardList = 0;
    shared.netSettings.autoIdList = 0;
    // Written only when absent, so a pointer file a test already wrote survives a second
    // activation.
    if (!std::filesystem::exists(PotPath())) WriteBytes(PotPath(), ""); // registration leaves it empty
    std::filesystem::create_directories(LogDir());
    // Registered as the user would have it: the program acts on the files
    // of registered networks only when it settles an interrupted append.
    WriteBytes(dir.path() + "prog/TOMAL97.NDB", Cp932Lines({app::PadRight("BIGNET", 40) + " BIGNET.NET"}));
    // The network file gives the host's number and the same log folder and mask set above, so a
    // later start over these files agrees with the shared values.
    WriteBytes(
        dir.path() + "prog/TMNETSET/BIGNET.NET",
        Cp932Lines({"HOSTTY:" + std::to_string(app::HostNumber(hostType)), "Logfdr:" + LogDir() + "*.LOG", "Upfile:"}));

    app::MainWindow& mainWindow = app->main();
    // The start may leave the network list loaded; it is closed so the main window alone is in
    // play.
    app->unloadIfLoaded<NetworkList>();
    Commands& c = app->commands;
    for (Command* on : {&c.openLog, &c.quit, &c.editUploadFile, &c.search, &c.newArticle, &c.newMail, &c.networkList,
                        &c.environmentSettings})
        on->SetEnabled(true);
    mainWindow.quotedNameMenu.SetEnabled(true);
    mainWindow.maintenanceMenu.SetEnabled(true);
    // Only a BIG-Model host gets the upload file check.
    c.checkUploadFile.SetEnabled(hostType == HostType::BigModel);
}

void LogFixture::InstallLaterCommands()
{
    Commands& c = app->commands;
    for (Command* command : {&c.newArticle, &c.newMail, &c.search, &c.cutLog, &c.titleList, &c.displayOrder})
        command->SetAction([] {});
}

std::string LogFixture::WriteLog(const std::string& name, const std::vector<std::string>& lines,
                                 const std::string& lineEnd)
{
    std::string bytes;
    // Every line, the last too, gets the line end.
    for (const std::string& line : lines) bytes += ui::cp932::Encode(line) + lineEnd;
    WriteBytes(LogDir() + name, bytes);
    return LogDir() + name;
}

void LogFixture::ChooseLog(const std::string& name)
{
    platform.OnModal("LogChooser", [name](ui::Form& f) {
        // The cast relies on the platform handing this player only a window named LogChooser.
        auto& io = static_cast<LogChooser&>(f);
        io.fileNameBox.type(name);
        io.okButton.click();
    });
}

void LogFixture::ReadLog(const std::string& name)
{
    // Queued before the click, since the chooser runs modally inside it.
    ChooseLog(name);
    app->main().openLogItem.click();
}

LogViewer* LogFixture::Viewer() { return app->loaded<LogViewer>(); }

std::vector<std::string> LogFixture::Titles() const
{
    const app::Shared& shared = app->shared;
    std::vector<std::string> titles;
    for (const Message& message : shared.messages) titles.push_back(message.title);
    return titles;
}

void LogFixture::ExpectLogOpenMenus(bool logCut, bool modes)
{
    MainWindow& mainWindow = app->main();
    for (ui::MenuItem* on : {&mainWindow.closeLogItem, &mainWindow.copyToClipboardItem, &mainWindow.moveToEndItems[0],
                             &mainWindow.moveToEndItems[1], &mainWindow.editUploadFileItem, &mainWindow.quotedNameMenu,
                             &mainWindow.environmentSettingsItem, &mainWindow.maintenanceMenu})
        EXPECT_TRUE(on->Enabled()) << on->Name();
    for (ui::MenuItem* off : {&mainWindow.openLogItem, &mainWindow.quitItem, &mainWindow.searchItem,
                              &mainWindow.newArticleItem, &mainWindow.newMailItem, &mainWindow.networkListItem})
        EXPECT_FALSE(off->Enabled()) << off->Name();
    EXPECT_EQ(mainWindow.cutLogItem.Enabled(), logCut);
    EXPECT_EQ(mainWindow.displayOrderMenu.Enabled(), modes);
    // The title list item follows the command's availability rather than a fixed value.
    EXPECT_EQ(mainWindow.titleListItem.Enabled(), app->commands.titleList.Available());
    struct {
        int index;
        bool enabled;
    } buttons[] = {{1, false},  {2, true},   {3, true},    {7, false},  {8, false}, {9, false}, {11, modes},
                   {12, modes}, {13, modes}, {15, logCut}, {16, false}, {18, true}, {19, true}};
    // Each listed button must be either enabled or shown mixed, never both and never neither.
    for (auto b : buttons) {
        EXPECT_EQ(mainWindow.toolbar.Button(b.index).enabled, b.enabled) << mainWindow.toolbar.Button(b.index).key;
        EXPECT_EQ(mainWindow.toolbar.Button(b.index).mixed, !b.enabled) << mainWindow.toolbar.Button(b.index).key;
    }
}

void LogFixture::ExpectNetworkActiveMenus()
{
    MainWindow& mainWindow = app->main();
    for (ui::MenuItem* on : {&mainWindow.openLogItem, &mainWindow.quitItem, &mainWindow.searchItem,
                             &mainWindow.newArticleItem, &mainWindow.newMailItem, &mainWindow.networkListItem})
        EXPECT_TRUE(on->Enabled()) << on->Name();
    for (ui::MenuItem* off : {&mainWindow.closeLogItem, &mainWindow.copyToClipboardItem, &mainWindow.titleListItem,
                              &mainWindow.moveToEndItems[0], &mainWindow.moveToEndItems[1]})
        EXPECT_FALSE(off->Enabled()) << off->Name();
    // Only the enabled flag is checked here, not the mixed one.
    for (int index : {1, 3, 7, 8, 9, 16}) EXPECT_TRUE(mainWindow.toolbar.Button(index).enabled) << index;
    for (int index : {2, 18, 19}) EXPECT_FALSE(mainWindow.toolbar.Button(index).enabled) << index;
}

SearchResultsViewer* LogFixture::ShowHits(const std::vector<Hit>& hits)
{
    Shared& shared = app->shared;
    shared.messages.clear();
    // The table is replaced by the hits, each with an empty sender and its own log.
    for (const Hit& hit : hits) shared.messages.push_back({hit.pos, hit.title, hit.kind, "", hit.log});
    logread::LogViewerPort* viewer = logread::OpenViewer(*app, true);
    // nullptr when OpenViewer opens no viewer.
    if (!viewer) return nullptr;
    std::vector<std::string> titles;
    for (const Hit& hit : hits) titles.push_back(hit.title);
    viewer->AddTitles(std::move(titles));
    // Entry 0 of both orders is selected, as a search leaves the lists.
    viewer->SelectBoardOrderEntry(0);
    viewer->SelectAccessOrderEntry(0);
    logread::MenusAfterRead(*app, true);
    // nullptr when no search results viewer is loaded.
    return app->loaded<SearchResultsViewer>();
}

std::string InfoLine(const std::string& number, const std::string& sender, const std::string& title)
{
    // The number is padded to 5 columns and the sender to 8, with a fixed date and time between
    // them; InfoLine("12", "abc", "T") starts "12" and three blanks and ends "abc", seven blanks
    // and "T".
    return app::PadRight(number, 5) + "  97/05/18 21:30:00 " + app::PadRight(sender, 8) + "  " + title;
}

std::vector<std::string> BigModelMessage(int kind, const std::string& number, const std::string& sender,
                                         const std::string& title, const std::vector<std::string>& text)
{
    // The header, the info line and one empty line, then the text lines in order.
    std::vector<std::string> lines{BigModelHeader(kind), InfoLine(number, sender, title), ""};
    lines.insert(lines.end(), text.begin(), text.end());
    return lines;
}
