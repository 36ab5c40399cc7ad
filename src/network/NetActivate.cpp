#include "network/NetActivate.h"

#include "app/Application.h"
#include "app/KeptFiles.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "app/UsersFileQuestion.h"
#include "network/CommandScript.h"
#include "network/HostTable.h"
#include "network/NetFiles.h"
#include "network/NetSettings.h"

namespace network {

namespace {

// The main window's commands for an active network of the given host. A
// command whose window is not part of the program stays off.
void SwitchMenusForHost(app::Application& app, app::HostType host)
{
    app::MainWindow& mainWindow = app.main();
    app::Commands& c = app.commands;
    const hosts::HostFeatures& f = hosts::Features(host);
    c.openLog.SetEnabledIfAvailable(true);
    c.quit.SetEnabled(true);
    c.editUploadFile.SetEnabledIfAvailable(true);
    c.search.SetEnabledIfAvailable(true);
    c.newArticle.SetEnabledIfAvailable(true);
    c.newMail.SetEnabledIfAvailable(true);
    // The checker reads BIG-Model upload files only: off for every other host.
    c.checkUploadFile.SetEnabledIfAvailable(f.uploadCheck);
    c.networkList.SetEnabledIfAvailable(true);
    mainWindow.quotedNameMenu.SetEnabled(true);
    mainWindow.maintenanceMenu.SetEnabled(true);
    c.maintenance[0].SetEnabledIfAvailable(f.boardList);
    c.maintenance[1].SetEnabledIfAvailable(true);
    c.maintenance[2].SetEnabledIfAvailable(f.mailGroups);
    c.maintenance[3].SetEnabledIfAvailable(f.uCommand);
    for (int i = 0; i < 3; ++i)
        mainWindow.displayOrderItems[i].SetEnabled(f.displayOrders && c.displayOrder.Available());
    c.environmentSettings.SetEnabledIfAvailable(true);
}

} // namespace

bool ActivateNetwork(app::Application& app, const NetworkRow& row)
{
    app::Shared& shared = app.shared;
    app::MainWindow& mainWindow = app.main();

    // Everything is worked out first and taken over only once the settings
    // file was read and names a host: a broken entry leaves the active
    // network as it was.
    const std::string& netFile = row.netFile;
    std::optional<std::string> base = BaseOfNetFile(netFile);
    if (!base) {
        ShowInconsistency(app);
        return false;
    }
    std::string folder = NetSetFolder(shared);

    mainWindow.SetMousePointer(ui::kPointerHourglass);
    const std::optional<app::textfile::TextLines> file = ReadNetworkFile(app, folder + netFile, kNetFileWhat);
    if (!file) {
        mainWindow.SetMousePointer(ui::kPointerDefault);
        return false;
    }
    // The file's keys overlay the settings in force: a missing key keeps its value.
    NetSettings settings = shared.netSettings;
    NetReadReport report = ReadNetSettings(file->lines, shared.programFolder, settings);
    if (!file->exists || !report.hostTypeValid) {
        mainWindow.SetMousePointer(ui::kPointerDefault);
        ShowInconsistency(app);
        return false;
    }

    shared.netFile = netFile;
    shared.idListPath = folder + *base + ".IDL";
    shared.boardListPath = folder + *base + ".BOD";
    shared.pointerPath = folder + *base + ".POT";
    shared.groupIndexPath = folder + *base + ".DOH";
    shared.netBaseName = *base;
    shared.netSettings = settings;

    if (report.coprSelSet)
        for (int k = 0; k < 3; ++k) mainWindow.quotedNameItems[k].SetChecked(k == shared.netSettings.coprSel);
    mainWindow.statusBar.SetPanelText(6, hosts::StatusName(shared.netSettings.hostType));
    shared.netName = row.name;
    mainWindow.SetMousePointer(ui::kPointerDefault);
    mainWindow.SetCaption("TOMAL97 : " + app::TrimBlanks(shared.netName));

    const std::string& upload = shared.netSettings.uploadFile;
    constexpr const char* kUploadCheckTitle = "ｱｯﾌﾟﾛｰﾄﾞﾌｧｲﾙ存在ﾁｪｯｸ";
    const bool standing = app::textfile::FileExists(upload);
    // A file the program keeps is never cleared as the upload file: it is
    // named, and nothing is asked; a Yes clears the file judged after it.
    const app::UsersFile uploadFile{
        app::TakenAs::UploadFile, upload, kUploadCheckTitle, [&](const app::KeptFile& kept) {
            return kept.Reason(upload, "アップロード用ファイル「" + upload + "」") +
                   "、クリアしません。\n作成文章も、このファイルには追加しません。ネットワーク"
                   "の設定で、アップロード用ファイルを直して下さい。";
        }};
    if (standing) {
        app::OfferToClear(app, uploadFile, "アップロード用ファイルが存在します。\nクリアしますか？ (重複アップ防止)",
                          ui::kMbYesNo | ui::kMbQuestion | ui::kMbDefaultButton2);
    } else if (const std::string notFile = app::textfile::NotRegularAt(upload, "に、作成文章を追加できません");
               !notFile.empty()) {
        // Nothing there to clear: what stands in its place is only named,
        // for the hand-over refuses it as it stands.
        app.MsgBox("アップロード用ファイル" + notFile, ui::kMbExclamation, kUploadCheckTitle);
    }

    shared.netActive = 1;
    SwitchMenusForHost(app, shared.netSettings.hostType);

    // What a crash left of a rewrite in this network's folders: the command
    // scripts beside the upload file, and what the other subsystems write.
    app::textfile::RemoveStaleTempFiles(StartFolderOf(shared.netSettings.uploadFile),
                                        {kUnreadClearFile, kSearchListFile, kUCommandFile});
    for (const std::function<void()>& clean : app.hooks.networkActivated) clean();
    return true;
}

} // namespace network
