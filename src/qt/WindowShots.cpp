#include "qt/WindowShots.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "addressing/GroupDialogs.h"
#include "addressing/GroupMaintenance.h"
#include "addressing/IdListMaintenance.h"
#include "addressing/MissingIdsDialog.h"
#include "addressing/RecipientDialog.h"
#include "addressing/RecipientIdViewer.h"
#include "app/Application.h"
#include "app/EnvironmentSettings.h"
#include "app/FullFooterDialog.h"
#include "app/MainWindow.h"
#include "app/Shared.h"
#include "app/TextFile.h"
#include "logread/LogChooser.h"
#include "logread/SearchDialog.h"
#include "network/AddNetworkDialog.h"
#include "network/BoardHeaderEditor.h"
#include "network/BoardListMaintenance.h"
#include "network/BoardSelectionDialog.h"
#include "network/ChangeNetworkDialog.h"
#include "network/HeaderTestDialog.h"
#include "network/HostTable.h"
#include "network/LogFileFilter.h"
#include "network/MissingBoardsDialog.h"
#include "network/NetActivate.h"
#include "network/NetFiles.h"
#include "network/NetSettings.h"
#include "network/NetworkList.h"
#include "network/UCommandScriptDialog.h"
#include "qt/Program.h"
#include "qt/QtPlatform.h"
#include "qt/QtText.h"
#include "qt/Renderer.h"
#include "ui/Cp932.h"
#include "viewer/DisplayOrders.h"
#include "viewer/MessageViewer.h"
#include "writer/TitleDialogs.h"
#include "writer/UploadFileChecker.h"

namespace qtui {

using app::AboutDialog;
using app::Application;
using app::EnvironmentSettings;
using app::MainWindow;
using logread::LogChooser;
using network::AddNetworkDialog;
using network::BoardHeaderEditor;
using network::BoardListMaintenance;
using network::BoardSelectionDialog;
using network::ChangeNetworkDialog;
using network::HeaderTestDialog;
using network::LogFileFilter;
using network::MissingBoardsDialog;
using network::NetworkList;
using network::UCommandScriptDialog;
using viewer::LogViewer;

namespace {

// How long a window is given to settle before its picture is taken.
constexpr int kSettleMs = 700;

// One picture: how to bring the window up (a modal one blocks until the
// picture is taken), which window to take, and how to put it away.
struct Shot {
    std::string file;
    std::function<void()> open;
    std::function<QWidget*()> window;
    std::function<void()> close;
};

} // namespace

void FillShotFolder(Application& app)
{
    const std::string prog = app.ProgramFolder().back() == '/' ? app.ProgramFolder() : app.ProgramFolder() + "/";
    const std::string logs = prog + "logs/";
    app::textfile::MakeDir(prog + "TMNETSET");
    app::textfile::MakeDir(logs);
    const std::string name = "ショット・ネット";
    app::NetSettings v;
    v.hostType = app::HostType::BigModel;
    v.listHeader = network::hosts::BigModelDefaultHeaders();
    v.topMenuMark = network::hosts::DefaultEndOfReadMarker(app::HostType::BigModel);
    v.logDir = logs;
    v.logMask = "*.LOG";
    v.uploadFile = prog + "ROREDUZ.TXT";
    v.handle = "やまだ";
    app::textfile::RewriteTextFile(prog + "TMNETSET/SHOTNET.NET", network::AddDialogNetLines(name, v));
    for (const char* ext : {".POT"}) app::textfile::RewriteTextFile(prog + "TMNETSET/SHOTNET" + ext, {});
    const std::string ruler = "/---5----0----5----0----5----0----5---";
    app::textfile::RewriteTextFile(prog + "TMNETSET/SHOTNET.BOD",
                                   {ruler, ";FREE", "フリーボード", ruler, ";PC", "パソコン", ruler});
    app::textfile::RewriteTextFile(prog + "TMNETSET/SHOTNET.IDL",
                                   {"AAA00001 たろう", "AAA00002 はなこ", "AAA00003 じろう"});
    app::textfile::MakeDir(prog + "TMNETSET/MAIL");
    app::textfile::RewriteTextFile(prog + "TMNETSET/SHOTNET.DOH", {"営業部" + std::string(34, ' ') + " EIGYO.MGP"});
    app::textfile::RewriteTextFile(prog + "TMNETSET/MAIL/EIGYO.MGP", {"AAA00001", "AAA00003"});
    app::textfile::RewriteTextFile(prog + "TOMAL97.NDB", {network::NetworkListLine(name, "SHOTNET.NET")});

    // Two logs of two calls, for the search.
    for (int day : {18, 19}) {
        std::vector<std::string> log{"\";FREE\""};
        for (int i = 1; i <= 12; ++i) {
            char info[96];
            const int number = i + (day - 18) * 12;
            std::snprintf(info, sizeof info, "%05d  97/05/%02d 21:%02d:00 AAA%05d  ", number, day, i, i % 3 + 1);
            // Every fourth message is a response: the answered message's
            // number stands before its title.
            const bool response = i % 4 == 0;
            char answered[16] = "";
            if (response) std::snprintf(answered, sizeof answered, "  %05d ", number - 1);
            log.push_back(network::hosts::BigModelDefaultHeaders()[response ? 1 : 0]);
            log.push_back(info + std::string(answered) + "通信ログの題名その" + std::to_string(i));
            log.push_back("");
            for (int t = 0; t < 8; ++t)
                log.push_back("本文の" + std::to_string(t + 1) +
                              "行目です。全角と ASCII が混ざった、よくある長さの一行。");
            log.push_back("\"END\"");
        }
        app::textfile::RewriteTextFile(logs + "9705" + std::to_string(day) + ".LOG", log);
    }
}

namespace {

class Shooter {
public:
    Shooter(Program& program, QString folder) : program_(program), folder_(std::move(folder)) {}

    void Add(Shot shot) { shots_.push_back(std::move(shot)); }
    void Run(std::size_t i);
    int Failures() const { return failures_; }
    // A check between the pictures found the program doing wrong.
    void Fail(const std::string& file, const std::string& what)
    {
        std::printf("%s: %s\n", file.c_str(), what.c_str());
        ++failures_;
    }

private:
    void Take(const Shot& shot);

    Program& program_;
    QString folder_;
    std::vector<Shot> shots_;
    int failures_ = 0;
};

// Controls of one window that overlap a sibling, or are lower than their
// text needs: the layout check that goes with each picture. Document
// windows inside the main window may overlap one another.
void ReportOverlaps(const std::string& file, QWidget* window)
{
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    auto isControl = [](const QWidget* w) {
        return w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
               w->objectName() != QLatin1String("Surface") && !w->isWindow() && !qobject_cast<const QMdiSubWindow*>(w);
    };
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget* a = widgets[i];
        if (!isControl(a)) continue;
        if (a->sizeHint().isValid() && a->minimumSizeHint().height() > a->height() + 1)
            std::printf("%s: %s is %d px high, its text needs %d\n", file.c_str(), qPrintable(a->objectName()),
                        a->height(), a->minimumSizeHint().height());
        for (int j = i + 1; j < widgets.size(); ++j) {
            QWidget* b = widgets[j];
            if (!isControl(b) || a->parentWidget() != b->parentWidget()) continue;
            const QRect overlap = a->geometry() & b->geometry();
            if (overlap.width() > 1 && overlap.height() > 1)
                std::printf("%s: %s and %s overlap by %dx%d px\n", file.c_str(), qPrintable(a->objectName()),
                            qPrintable(b->objectName()), overlap.width(), overlap.height());
        }
    }
}

void Shooter::Take(const Shot& shot)
{
    if (shot.file.empty()) return; // a step between pictures
    QWidget* window = shot.window ? shot.window() : nullptr;
    if (window) ReportOverlaps(shot.file, window);
    const QString path = folder_ + QStringLiteral("/") + ToQString(shot.file);
    if (!window || !window->grab().save(path, "PNG")) {
        ++failures_;
        qWarning("could not take %s", shot.file.c_str());
    }
}

void Shooter::Run(std::size_t i)
{
    if (i >= shots_.size()) {
        program_.Platform().EndProgram();
        return;
    }
    QTimer::singleShot(kSettleMs, [this, i] {
        const Shot& shot = shots_[i];
        Take(shot);
        if (shot.close) program_.View().Dispatch(shot.close);
        QTimer::singleShot(100, [this, i] { Run(i + 1); });
    });
    if (shots_[i].open) program_.View().Dispatch(shots_[i].open);
}

// The window of the loaded form name, or nullptr.
std::function<QWidget*()> WindowOfForm(Program& program, const char* name)
{
    return [&program, name]() -> QWidget* {
        ui::Form* form = program.App().LoadedForm(name);
        return form ? program.View().WindowOf(*form) : nullptr;
    };
}

// The modal window on top: a message box while one is asked.
QWidget* TopModal() { return QApplication::activeModalWidget(); }

// Answers the message box on top with button.
void AnswerBox(QMessageBox::StandardButton button)
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        if (QAbstractButton* b = box->button(button)) b->click();
}

// "ﾒｰﾙ" on the open viewer in display order `order`, on the last entry of
// its list: the kind question (Yes), the title question (No), the recipient
// dialog with the author preset, as it stands (OK), and the hand-over (Yes
// adds the mail to the upload file, No puts it away).
void AddMailReply(Shooter& shooter, Program& program, int order, const std::string& prefix, bool keep)
{
    Application& app = program.App();
    shooter.Add({prefix + "-viewer.png",
                 [&app, order] {
                     app.main().displayOrderItems[order].click();
                     if (viewer::MessageViewer* viewer = viewer::OpenMessageViewer(app)) {
                         ui::ComboBox& list = viewer->TitleList(order);
                         list.select(list.ListCount() - 1);
                     }
                 },
                 [&program]() -> QWidget* { return program.View().MainWindow(); }, nullptr});
    shooter.Add({prefix + "-kind-question.png",
                 [&app] {
                     if (viewer::MessageViewer* viewer = viewer::OpenMessageViewer(app)) viewer->mailButton.click();
                 },
                 TopModal, [] { AnswerBox(QMessageBox::Yes); }});
    shooter.Add({prefix + "-title-question.png", nullptr, TopModal, [] { AnswerBox(QMessageBox::No); }});
    shooter.Add({prefix + "-RecipientDialog.png", nullptr, WindowOfForm(program, "RecipientDialog"),
                 [&app] { app.form<addressing::RecipientDialog>().okButton.click(); }});
    shooter.Add({prefix + "-hand-over.png", nullptr, TopModal,
                 [keep] { AnswerBox(keep ? QMessageBox::Yes : QMessageBox::No); }});
}

// The mail writer through the real commands: "ﾒｰﾙ" in the three display
// orders of the log viewer, the mail it handed over in the checker, new
// mail from the menu and from the toolbar, the offer of the IDs a read
// brought, and "ﾒｰﾙ" in the three orders of the search results' viewer.
void AddMailShots(Shooter& shooter, Program& program, int first)
{
    Application& app = program.App();
    MainWindow& mainWindow = app.main();
    auto main = [&program]() -> QWidget* { return program.View().MainWindow(); };
    auto name = [&first](const std::string& what) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d-", first++);
        return number + what;
    };
    // The editor stands in for the user's: it starts and ends at once.
    app.shared.editorPath = "true";

    shooter.Add({"", [&mainWindow] { mainWindow.openLogItem.click(); }, nullptr,
                 [&app] {
                     LogChooser& io = app.form<LogChooser>();
                     io.fileNameBox.type("970518.LOG");
                     io.okButton.click();
                 }});
    AddMailReply(shooter, program, 0, name("mail-access"), false);
    AddMailReply(shooter, program, 1, name("mail-board"), false);
    AddMailReply(shooter, program, 2, name("mail-tree"), true);
    // The checker on the upload file's last entry: the mail just handed over.
    shooter.Add({name("mail-UploadFileChecker.png"),
                 [&app, &mainWindow] {
                     mainWindow.checkUploadFileItem.click();
                     writer::UploadFileChecker& checker = app.form<writer::UploadFileChecker>();
                     while (checker.entryList.ListIndex() + 1 < checker.entryList.ListCount())
                         checker.nextButton.click();
                 },
                 main, nullptr});
    shooter.Add({name("mail-RecipientIdViewer.png"), nullptr, WindowOfForm(program, "RecipientIdViewer"), [&app] {
                     app.unloadIfLoaded<addressing::RecipientIdViewer>();
                     app.form<writer::UploadFileChecker>().cancelButton.click();
                 }});

    // New mail, from the menu and from the toolbar: it is on with no log open.
    shooter.Add({name("new-mail-log-closed.png"), [&mainWindow] { mainWindow.closeLogItem.click(); }, main, nullptr});
    shooter.Add({name("new-mail-RecipientDialog.png"), [&mainWindow] { mainWindow.newMailItem.click(); },
                 WindowOfForm(program, "RecipientDialog"),
                 [&app] {
                     addressing::RecipientDialog& dialog = app.form<addressing::RecipientDialog>();
                     dialog.typedIdBox.type("AAA00002");
                     dialog.typedIdBox.typeKey(U'\r');
                 }});
    shooter.Add({name("new-mail-RecipientDialog-chosen.png"), nullptr, WindowOfForm(program, "RecipientDialog"),
                 [&app] { app.form<addressing::RecipientDialog>().okButton.click(); }});
    shooter.Add({name("new-mail-TitleEntryDialog.png"), nullptr, WindowOfForm(program, "TitleEntryDialog"), [&app] {
                     writer::TitleEntryDialog& dialog = app.form<writer::TitleEntryDialog>();
                     dialog.titleBox.type("新しいメール");
                     dialog.okButton.click();
                 }});
    shooter.Add({name("new-mail-hand-over.png"), nullptr, TopModal, [] { AnswerBox(QMessageBox::No); }});
    shooter.Add({name("new-mail-toolbar-RecipientDialog.png"),
                 [&mainWindow] { mainWindow.toolbar.clickButton(mainWindow.toolbar.IndexOf("mail")); },
                 WindowOfForm(program, "RecipientDialog"),
                 [&app] { app.form<addressing::RecipientDialog>().cancelButton.click(); }});

    // A read that brings IDs the ID list lacks, with the offer to add them.
    shooter.Add({name("read-LogChooser.png"),
                 [&app, &mainWindow] {
                     std::string logs = app.ProgramFolder();
                     if (logs.back() != '/') logs += '/';
                     std::vector<std::string> log{"\";FREE\""};
                     for (int i = 4; i <= 5; ++i) {
                         char info[96];
                         std::snprintf(info, sizeof info, "%05d  97/05/20 22:%02d:00 AAA%05d  ", i, i, i);
                         log.push_back(network::hosts::BigModelDefaultHeaders()[0]);
                         log.push_back(info + std::string("はじめまして"));
                         log.push_back("");
                         log.push_back("よろしくお願いします。");
                         log.push_back("\"END\"");
                     }
                     app::textfile::RewriteTextFile(logs + "logs/970520.LOG", log);
                     app.shared.netSettings.autoIdList = 1;
                     mainWindow.openLogItem.click();
                 },
                 WindowOfForm(program, "LogChooser"),
                 [&app] {
                     LogChooser& io = app.form<LogChooser>();
                     io.fileNameBox.type("970520.LOG");
                     io.okButton.click();
                 }});
    shooter.Add({name("read-missing-id-offer.png"), nullptr, TopModal, [] { AnswerBox(QMessageBox::Yes); }});
    shooter.Add(
        {name("read-MissingIdsDialog.png"), nullptr, WindowOfForm(program, "MissingIdsDialog"), [&app, &mainWindow] {
             app.unloadIfLoaded<addressing::MissingIdsDialog>();
             app.shared.netSettings.autoIdList = 0;
             mainWindow.closeLogItem.click();
         }});

    // The search results' viewer, and "ﾒｰﾙ" in its three orders.
    shooter.Add({"", [&mainWindow] { mainWindow.searchItem.click(); }, nullptr,
                 [&app] {
                     logread::SearchDialog& search = app.form<logread::SearchDialog>();
                     search.addAllButton.click();
                     search.searchTextBox.type("本文の3行目");
                     search.okButton.click();
                 }});
    AddMailReply(shooter, program, 0, name("search-mail-access"), false);
    AddMailReply(shooter, program, 1, name("search-mail-board"), false);
    AddMailReply(shooter, program, 2, name("search-mail-tree"), false);
    shooter.Add({name("search-mail-done.png"), nullptr, main, [&mainWindow] { mainWindow.closeLogItem.click(); }});
}

// Types into the title box of the modal window on top as the user does:
// what an input method commits, then each key of keys.
void TypeIntoTitleBox(const QString& committed, const QString& keys)
{
    QWidget* window = QApplication::activeModalWidget();
    auto* box = window ? window->findChild<QLineEdit*>(QStringLiteral("titleBox")) : nullptr;
    if (!box) return;
    box->setFocus();
    box->end(false);
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QCoreApplication::sendEvent(box, &commit);
    for (const QChar key : keys) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
        QCoreApplication::sendEvent(box, &press);
    }
}

// The upload file made read-only (the program refuses it for root too), or
// writable again.
void SetUploadFileWritable(Application& app, bool writable)
{
    ::chmod(app.shared.netSettings.uploadFile.c_str(), writable ? 0644 : 0444);
}

// A new article, "ﾎﾞｰﾄﾞ選択(&L)" of the main window: the board list (the
// board at row is chosen with OK), then the title dialog.
void AddNewArticleStart(Shooter& shooter, Program& program, int row, std::function<void()> before)
{
    Application& app = program.App();
    shooter.Add({"",
                 [&app, before = std::move(before)] {
                     if (before) before();
                     app.main().newArticleItem.click();
                 },
                 nullptr,
                 [&app, row] {
                     network::BoardSelectionDialog& boards = app.form<network::BoardSelectionDialog>();
                     boards.boardList.select(row);
                     boards.okButton.click();
                 }});
}

// The title dialog of a new article: the title typed, then OK.
void AddTitleEntered(Shooter& shooter, Application& app, std::string title)
{
    shooter.Add({"", nullptr, nullptr, [&app, title = std::move(title)] {
                     writer::TitleEntryDialog& dialog = app.form<writer::TitleEntryDialog>();
                     dialog.titleBox.type(title);
                     dialog.okButton.click();
                 }});
}

// What the writers do with the upload file and the composition, through
// the real commands:
// - an upload file an editor saved in UTF-8 goes back to Shift-JIS when
//   the checker opens it, and the checker reads it;
// - "€", which Shift-JIS lacks, typed into the title of a response and of
//   a new article is refused with a message, and the title stays as it was;
// - a hand-over whose append fails (the upload file read-only) keeps the
//   composition, and No then keeps it for the next hand-over, which takes
//   it along once the upload file can be written again.
void AddHandOverShots(Shooter& shooter, Program& program, int first)
{
    Application& app = program.App();
    MainWindow& mainWindow = app.main();
    auto main = [&program]() -> QWidget* { return program.View().MainWindow(); };
    auto number = [&first] {
        char text[8];
        std::snprintf(text, sizeof text, "%02d-", first++);
        return std::string(text);
    };
    app.shared.editorPath = "true";

    // The upload file as an editor saved it in UTF-8: a new article and a
    // response, with half-width katakana.
    const std::string utf8 = number() + "utf8-upload-";
    shooter.Add({utf8 + "restored.png",
                 [&app, &mainWindow] {
                     std::string text;
                     for (const char* line : {";FREE", "W", "ＵＴＦ－８で保存した題名",
                                              "エディターが UTF-8 で保存した本文です。", "半角ｶﾀｶﾅもそのまま読めます。",
                                              "やまだ", "^", "Y", ";PC", "R", "00004", "\x17通信ログの題名その4",
                                              ">本文の1行目です。", "なるほど、よくわかりました。", "やまだ", "^", "Y"})
                         text.append(line).append("\r\n");
                     app::textfile::RewriteBytes(app.shared.netSettings.uploadFile, text);
                     mainWindow.checkUploadFileItem.click();
                 },
                 TopModal, [] { AnswerBox(QMessageBox::Ok); }});
    shooter.Add({utf8 + "UploadFileChecker.png", nullptr, main, nullptr});
    shooter.Add({utf8 + "UploadFileChecker-response.png",
                 [&app] { app.form<writer::UploadFileChecker>().nextButton.click(); }, main,
                 [&app] { app.form<writer::UploadFileChecker>().cancelButton.click(); }});

    // "€" in the title of a response: the title is changed (Yes), "€" is
    // typed after the added words; the title goes as it stands, and the
    // composition is put away.
    const std::string response = number() + "response-euro-";
    shooter.Add({"", [&mainWindow] { mainWindow.openLogItem.click(); }, nullptr,
                 [&app] {
                     LogChooser& io = app.form<LogChooser>();
                     io.fileNameBox.type("970518.LOG");
                     io.okButton.click();
                 }});
    shooter.Add({"",
                 [&app] {
                     app.main().displayOrderItems[0].click();
                     if (viewer::MessageViewer* viewer = viewer::OpenMessageViewer(app)) {
                         viewer->TitleList(0).select(0);
                         viewer->respondButton.click();
                     }
                 },
                 nullptr, [] { AnswerBox(QMessageBox::Yes); }});
    shooter.Add({response + "refused.png", [] { TypeIntoTitleBox(QStringLiteral("（続き）"), QStringLiteral("€")); },
                 TopModal, [] { AnswerBox(QMessageBox::Ok); }});
    shooter.Add({response + "TitleChangeDialog.png", nullptr, WindowOfForm(program, "TitleChangeDialog"),
                 [&app] { app.form<writer::TitleChangeDialog>().okButton.click(); }});
    shooter.Add({"", nullptr, nullptr, [] { AnswerBox(QMessageBox::No); }});

    // "€" in the title of a new article, with the upload file read-only:
    // the append fails, the composition stays.
    const std::string article = number() + "new-article-euro-";
    AddNewArticleStart(shooter, program, 0, [&app, &mainWindow] {
        mainWindow.closeLogItem.click();
        SetUploadFileWritable(app, false);
    });
    shooter.Add({article + "refused.png",
                 [] { TypeIntoTitleBox(QStringLiteral("ユーロ圏の旅行記"), QStringLiteral("€")); }, TopModal,
                 [] { AnswerBox(QMessageBox::Ok); }});
    shooter.Add({article + "TitleEntryDialog.png", nullptr, WindowOfForm(program, "TitleEntryDialog"),
                 [&app] { app.form<writer::TitleEntryDialog>().okButton.click(); }});
    const std::string failed = number() + "append-failed-";
    shooter.Add({failed + "question.png", nullptr, TopModal, [] { AnswerBox(QMessageBox::Yes); }});
    shooter.Add({failed + "message.png", nullptr, TopModal, [] { AnswerBox(QMessageBox::Ok); }});
    shooter.Add({failed + "question-again.png", nullptr, TopModal, [] { AnswerBox(QMessageBox::No); }});
    shooter.Add({failed + "kept.png", nullptr, TopModal, [] { AnswerBox(QMessageBox::Ok); }});

    // The upload file writable again: the next new article goes after the
    // kept composition, and the hand-over appends both.
    const std::string next = number() + "next-hand-over-";
    AddNewArticleStart(shooter, program, 1, [&app, &shooter, failed] {
        if (!app::textfile::FileExists(app.shared.compositionFile))
            shooter.Fail(failed + "kept.png", "the composition file " + app.shared.compositionFile + " is gone");
        SetUploadFileWritable(app, true);
    });
    AddTitleEntered(shooter, app, "次の記事");
    shooter.Add({next + "question.png", nullptr, TopModal, [] { AnswerBox(QMessageBox::Yes); }});
    // The checker on the kept article, then on the new one.
    shooter.Add({next + "UploadFileChecker-kept.png",
                 [&app, &mainWindow, &shooter, next] {
                     if (app::textfile::FileExists(app.shared.compositionFile))
                         shooter.Fail(next + "question.png", "the composition file " + app.shared.compositionFile +
                                                                 " is still there after the hand-over");
                     mainWindow.checkUploadFileItem.click();
                     writer::UploadFileChecker& checker = app.form<writer::UploadFileChecker>();
                     while (checker.entryList.ListIndex() + 2 < checker.entryList.ListCount())
                         checker.nextButton.click();
                 },
                 main, nullptr});
    shooter.Add({next + "UploadFileChecker-new.png",
                 [&app] { app.form<writer::UploadFileChecker>().nextButton.click(); }, main,
                 [&app] { app.form<writer::UploadFileChecker>().cancelButton.click(); }});

    // The upload file a link the terminal's folder holds: pointed at a file
    // the program keeps, a new article is refused before any editor starts
    // and its composition stays; pointed back at the terminal's file, the
    // activation asks about it naming the file the link leads to (No keeps
    // it).
    const std::string linked = number() + "linked-upload-file-";
    AddNewArticleStart(shooter, program, 0, [&app] {
        const std::string upload = app.shared.netSettings.uploadFile;
        const std::string terminal = app.shared.programFolder + "sendq/";
        app::textfile::MakeDir(terminal);
        ::rename(upload.c_str(), (terminal + "ROREDUZ.TXT").c_str());
        ::symlink((app.shared.programFolder + app::kUploadStatesName).c_str(), upload.c_str());
    });
    AddTitleEntered(shooter, app, "リンク先の記事");
    shooter.Add({linked + "refused.png", nullptr, TopModal, [] { AnswerBox(QMessageBox::Ok); }});
    shooter.Add({linked + "activation-question.png",
                 [&app] {
                     const std::string upload = app.shared.netSettings.uploadFile;
                     ::unlink(upload.c_str());
                     ::symlink((app.shared.programFolder + "sendq/ROREDUZ.TXT").c_str(), upload.c_str());
                     network::ActivateNetwork(app, {"ショット・ネット", "SHOTNET.NET"});
                 },
                 TopModal, [] { AnswerBox(QMessageBox::No); }});
}

} // namespace

int ShootAllWindows(Program& program, const QString& folder)
{
    Application& app = program.App();
    Renderer& view = program.View();
    auto shooter = std::make_shared<Shooter>(program, folder);
    auto main = [&view]() -> QWidget* { return view.MainWindow(); };
    auto windowOf = [&app, &view](const char* name) {
        return [&app, &view, name]() -> QWidget* {
            ui::Form* form = app.LoadedForm(name);
            return form ? view.WindowOf(*form) : nullptr;
        };
    };
    // A modal window of type F, shown directly and put away unloaded.
    auto modal = [&](const std::string& file, auto* tag, const char* name) {
        using F = std::remove_pointer_t<decltype(tag)>;
        shooter->Add(
            {file, [&app] { app.form<F>().ShowModal(); }, windowOf(name), [&app] { app.unloadIfLoaded<F>(); }});
    };
    MainWindow& mainWindow = app.main();

    shooter->Add({"01-main-network-list.png", nullptr, main, nullptr});
    shooter->Add({"02-AddNetworkDialog.png", [&app] { app.form<NetworkList>().addButton.click(); },
                  windowOf("AddNetworkDialog"), [&app] { app.form<AddNetworkDialog>().cancelButton.click(); }});
    shooter->Add({"03-ChangeNetworkDialog.png",
                  [&app] {
                      NetworkList& list = app.form<NetworkList>();
                      list.nameList.select(0);
                      list.viewButton.click();
                  },
                  windowOf("ChangeNetworkDialog"), [&app] { app.form<ChangeNetworkDialog>().cancelButton.click(); }});
    // The filter as the registration dialogs open it, on a chosen log.
    shooter->Add({"04-LogFileFilter.png",
                  [&app] {
                      ChangeNetworkDialog& opener = app.form<ChangeNetworkDialog>();
                      LogFileFilter& filter = app.form<LogFileFilter>();
                      std::string log = app.ProgramFolder();
                      if (log.back() != '/') log += '/';
                      filter.Prefill(log + "logs/970518.LOG", opener.logFolderBox);
                      filter.ShowModal();
                  },
                  windowOf("LogFileFilter"),
                  [&app] {
                      app.unloadIfLoaded<LogFileFilter>();
                      app.unloadIfLoaded<ChangeNetworkDialog>();
                  }});
    // Activate the network: the rest needs one.
    shooter->Add({"05-main-network-active.png",
                  [&app] {
                      NetworkList& list = app.form<NetworkList>();
                      list.nameList.select(0);
                      list.okButton.click();
                  },
                  main, nullptr});
    // The header test as the registration dialogs open it.
    shooter->Add({"06-HeaderTestDialog.png",
                  [&app] {
                      HeaderTestDialog& test = app.form<HeaderTestDialog>();
                      test.SetCaller(app.form<ChangeNetworkDialog>());
                      test.ShowModal();
                  },
                  windowOf("HeaderTestDialog"),
                  [&app] {
                      app.unloadIfLoaded<HeaderTestDialog>();
                      app.unloadIfLoaded<ChangeNetworkDialog>();
                  }});
    shooter->Add({"07-BoardListMaintenance.png", [&mainWindow] { mainWindow.maintenanceItems[0].click(); },
                  windowOf("BoardListMaintenance"), [&app] { app.unloadIfLoaded<BoardListMaintenance>(); }});
    modal("08-MissingBoardsDialog.png", static_cast<MissingBoardsDialog*>(nullptr), "MissingBoardsDialog");
    modal("09-BoardHeaderEditor.png", static_cast<BoardHeaderEditor*>(nullptr), "BoardHeaderEditor");
    modal("10-BoardSelectionDialog.png", static_cast<BoardSelectionDialog*>(nullptr), "BoardSelectionDialog");
    shooter->Add({"11-UCommandScriptDialog.png", [&mainWindow] { mainWindow.maintenanceItems[3].click(); },
                  windowOf("UCommandScriptDialog"),
                  [&app] {
                      // Every choice ticked, so that each frame shows.
                      UCommandScriptDialog& dialog = app.form<UCommandScriptDialog>();
                      for (ui::CheckBox* check : {&dialog.menuModeCheck, &dialog.profileCheck, &dialog.lastLoginCheck,
                                                  &dialog.telegramCheck, &dialog.protocolCheck})
                          check->click();
                  }});
    shooter->Add({"11-UCommandScriptDialog-choices.png", nullptr, windowOf("UCommandScriptDialog"),
                  [&app] { app.unloadIfLoaded<UCommandScriptDialog>(); }});
    shooter->Add({"13-AboutDialog.png", [&mainWindow] { mainWindow.aboutItem.click(); }, windowOf("AboutDialog"),
                  [&app] { app.unloadIfLoaded<AboutDialog>(); }});
    shooter->Add({"14-LogChooser.png", [&mainWindow] { mainWindow.openLogItem.click(); }, windowOf("LogChooser"),
                  [&app] {
                      LogChooser& io = app.form<LogChooser>();
                      io.fileNameBox.type("970518.LOG");
                      io.okButton.click();
                  }});
    shooter->Add({"15-viewer.png", nullptr, main, nullptr});
    // Sizes changed as the user changes them: the window's frame dragged,
    // the main window made larger.
    auto viewerWindow = [&app, &view]() -> QWidget* {
        LogViewer* viewer = app.loaded<LogViewer>();
        return viewer ? view.WindowOf(*viewer) : nullptr;
    };
    shooter->Add({"16-viewer-smaller.png",
                  [viewerWindow] {
                      if (QWidget* w = viewerWindow()) w->resize(460, 300);
                  },
                  main, nullptr});
    shooter->Add({"17-viewer-wider.png",
                  [viewerWindow] {
                      if (QWidget* w = viewerWindow()) w->resize(900, 520);
                  },
                  main, nullptr});
    shooter->Add({"18-main-larger.png",
                  [&view] {
                      if (QMainWindow* w = view.MainWindow()) w->resize(w->width() + 200, w->height() + 100);
                  },
                  main, nullptr});
    shooter->Add(
        {"19-viewer-board-order.png", [&mainWindow] { mainWindow.displayOrderItems[1].click(); }, main, nullptr});
    shooter->Add(
        {"20-viewer-response-tree.png", [&mainWindow] { mainWindow.displayOrderItems[2].click(); }, main, nullptr});
    // The writer's title dialogs, and the upload-file checker over the viewer
    // with a board entry and a mail entry (its recipient goes to RecipientIdViewer).
    shooter->Add({"21-TitleChangeDialog.png",
                  [&app] { writer::TitleChangeDialog::Run(app, "通信ログの題名その1", true); },
                  windowOf("TitleChangeDialog"), [&app] { app.unloadIfLoaded<writer::TitleChangeDialog>(); }});
    shooter->Add({"22-TitleEntryDialog.png", [&app] { writer::TitleEntryDialog::Run(app, true); },
                  windowOf("TitleEntryDialog"), [&app] { app.unloadIfLoaded<writer::TitleEntryDialog>(); }});
    shooter->Add({"23-UploadFileChecker.png",
                  [&app, &mainWindow] {
                      app::textfile::RewriteTextFile(app.shared.netSettings.uploadFile,
                                                     {";FREE", "R", "00004", "\x17通信ログの題名その4",
                                                      ">本文の1行目です。", "やまだ", "^", "Y", ";", "M", "W",
                                                      "AAA00001", "Y", "お知らせ", "本文", "^", "Y"});
                      mainWindow.checkUploadFileItem.click();
                  },
                  main, nullptr});
    shooter->Add({"24-RecipientIdViewer.png", [&app] { app.form<writer::UploadFileChecker>().nextButton.click(); },
                  windowOf("RecipientIdViewer"),
                  [&app] {
                      app.unloadIfLoaded<addressing::RecipientIdViewer>();
                      app.form<writer::UploadFileChecker>().cancelButton.click();
                  }});
    // The search: two logs for one text, and what it found.
    shooter->Add({"25-main-log-closed.png", [&mainWindow] { mainWindow.closeLogItem.click(); }, main, nullptr});
    shooter->Add({"26-SearchDialog.png",
                  [&app] {
                      logread::SearchDialog& search = app.form<logread::SearchDialog>();
                      search.allLogs.select(0);
                      search.addButton.click();
                      search.ShowModal();
                  },
                  windowOf("SearchDialog"),
                  [&app] {
                      logread::SearchDialog& search = app.form<logread::SearchDialog>();
                      search.addAllButton.click();
                      search.searchTextBox.type("本文の3行目");
                      search.okButton.click();
                  }});
    shooter->Add({"27-SearchResultsViewer.png", nullptr, main, nullptr});
    shooter->Add({"28-SearchResultsViewer-board-order.png", [&mainWindow] { mainWindow.displayOrderItems[1].click(); },
                  main, [&mainWindow] { mainWindow.closeLogItem.click(); }});
    // The recipient dialog with a preset ID, and the group dialogs opened
    // over it; the dialog itself is put away with the last of them.
    shooter->Add({"29-RecipientDialog.png",
                  [&app] {
                      addressing::RecipientDialog& dialog = app.form<addressing::RecipientDialog>();
                      dialog.recipientList.AddItem("AAA00002");
                      dialog.Choose();
                  },
                  windowOf("RecipientDialog"), nullptr});
    shooter->Add({"30-GroupMembersViewer.png",
                  [&app] {
                      addressing::RecipientDialog& dialog = app.form<addressing::RecipientDialog>();
                      dialog.groupList.select(0);
                      dialog.groupMembersButton.click();
                  },
                  windowOf("GroupMembersViewer"), [&app] { app.unloadIfLoaded<addressing::GroupMembersViewer>(); }});
    shooter->Add({"31-GroupNamePrompt.png", [&app] { app.form<addressing::GroupNamePrompt>().Ask(); },
                  windowOf("GroupNamePrompt"),
                  [&app] {
                      app.unloadIfLoaded<addressing::GroupNamePrompt>();
                      app.form<addressing::RecipientDialog>().cancelButton.click();
                  }});
    // The maintenance of the ID list and of the groups, and the offer of
    // the IDs a log brought.
    shooter->Add({"32-IdListMaintenance.png", [&mainWindow] { mainWindow.maintenanceItems[1].click(); },
                  windowOf("IdListMaintenance"), nullptr});
    shooter->Add({"33-IdListMaintenance-handle.png",
                  [&app] {
                      addressing::IdListMaintenance& list = app.form<addressing::IdListMaintenance>();
                      list.idList.select(1);
                      list.editHandleButton.click();
                  },
                  windowOf("IdListMaintenance"), [&app] { app.unloadIfLoaded<addressing::IdListMaintenance>(); }});
    shooter->Add(
        {"34-MissingIdsDialog.png",
         [&app] {
             app.form<addressing::MissingIdsDialog>().Offer(
                 {network::IdListRow::Offered("AAA00004", "さぶろう"), network::IdListRow::Offered("AAA00005", "")});
         },
         windowOf("MissingIdsDialog"), [&app] { app.unloadIfLoaded<addressing::MissingIdsDialog>(); }});
    shooter->Add({"35-GroupMaintenance.png", [&mainWindow] { mainWindow.maintenanceItems[2].click(); },
                  windowOf("GroupMaintenance"), nullptr});
    shooter->Add({"35-GroupMaintenance-members.png",
                  [&app] {
                      addressing::GroupMaintenance& groups = app.form<addressing::GroupMaintenance>();
                      groups.groupList.select(0);
                      groups.showMembersButton.click();
                  },
                  windowOf("GroupMaintenance"), [&app] { app.unloadIfLoaded<addressing::GroupMaintenance>(); }});
    // Each page of the environment settings, and the footer shown whole.
    shooter->Add({"36-EnvironmentSettings-1.png", [&mainWindow] { mainWindow.environmentSettingsItem.click(); },
                  windowOf("EnvironmentSettings"), nullptr});
    for (int tab = 2; tab <= 6; ++tab) {
        shooter->Add({"36-EnvironmentSettings-" + std::to_string(tab) + ".png",
                      [&app, tab] { app.form<EnvironmentSettings>().tabs.select(tab - 1); },
                      windowOf("EnvironmentSettings"), nullptr});
    }
    shooter->Add({"37-FullFooterDialog.png",
                  [&app] {
                      EnvironmentSettings& settings = app.form<EnvironmentSettings>();
                      settings.tabs.select(3);
                      settings.showFullFooterButton.click();
                  },
                  windowOf("FullFooterDialog"),
                  [&app] {
                      app.unloadIfLoaded<app::FullFooterDialog>();
                      app.unloadIfLoaded<EnvironmentSettings>();
                  }});
    AddMailShots(*shooter, program, 38);
    AddHandOverShots(*shooter, program, 56);
    shooter->Run(0);
    program.Exec();
    return shooter->Failures();
}

} // namespace qtui
