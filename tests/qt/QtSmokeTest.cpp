// The real program on Qt's offscreen platform: start-up, the network list,
// a modal window, and ending through the main window's close box.
#include <cmath>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "addressing/GroupFiles.h"
#include "addressing/RecipientDialog.h"
#include "addressing/RecipientIdViewer.h"
#include "app/Application.h"
#include "app/EnvironmentSettings.h"
#include "app/MainWindow.h"
#include "network/NetworkList.h"
#include "qt/FileFilter.h"
#include "qt/Fonts.h"
#include "qt/Program.h"
#include "qt/QtPlatform.h"
#include "qt/QtText.h"
#include "qt/Renderer.h"
#include "support/LogFixture.h"
#include "ui/CommandButton.h"
#include "ui/Cp932.h"
#include "ui/Platform.h"

using namespace app;
using namespace network;

namespace {

// "TOMAL97.NDB": per network, its name padded with blanks to 40 bytes, a
// blank, and its settings file name; CP932 with CR LF.
void WriteNetworkList(const std::string& path, const std::vector<std::pair<std::string, std::string>>& networks)
{
    std::ofstream out(path, std::ios::binary);
    for (const auto& [name, base] : networks) {
        // The name is encoded first so that the padding counts CP932 bytes, not characters.
        std::string line = ui::cp932::Encode(name);
        // resize pads short names with blanks and cuts longer ones to 40 bytes; "PC-VAN" is 6
        // bytes and gets 34 blanks.
        line.resize(40, ' ');
        // The line then goes on with one blank and the base name plus ".NET", e.g. "
        // PCVAN.NET\r\n".
        line += " " + base + ".NET\r\n";
        out << line;
    }
}

// Lets the event loop run until done() holds; false when it never did.
bool WaitUntil(const std::function<bool()>& done)
{
    // The guard ends the wait after 30 seconds, so a condition that never comes true fails the
    // test instead of hanging it.
    QElapsedTimer guard;
    guard.start();
    // The condition is tested before any events run, so a condition that already holds returns at
    // once.
    while (!done()) {
        if (guard.elapsed() > 30000) return false;
        // Each round lets timers and posted events run for up to 20 ms, which is how windows get
        // shown and laid out during the wait.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Plays the user at the next modal window: when one is up that play()
// accepts, it is handed over once.
class ModalPlayer {
public:
    // The player polls every 5 ms for the active modal widget. Polling works while the call that
    // opened the modal is blocked, because the modal's own event loop keeps running the timer.
    explicit ModalPlayer(std::function<bool(QWidget*)> play) : play_(std::move(play))
    {
        // The connection captures this, so the player must stay alive while its timer runs; the
        // timer is a member and stops when the player is destroyed.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A modal that is hidden or declined by play_ is tried again on the next tick, so a
            // player can wait for the one window it wants.
            if (!modal || !modal->isVisible() || !play_(modal)) return;
            played_ = true;
            // Stopping the timer makes each player act on one modal only.
            timer_.stop();
        });
        timer_.start(5);
    }
    // Meant to be read after the call that showed the modal has returned.
    bool Played() const { return played_; }

private:
    std::function<bool(QWidget*)> play_;
    QTimer timer_;
    bool played_ = false;
};

// Answers the next message box with button; keeps its text.
class BoxAnswer : public ModalPlayer {
public:
    BoxAnswer(QMessageBox::StandardButton button, QString* text)
        : ModalPlayer([button, text](QWidget* modal) {
              // Any modal that is not a message box, or that lacks the wanted button, is declined
              // and left for other players.
              auto* box = qobject_cast<QMessageBox*>(modal);
              if (!box || !box->button(button)) return false;
              *text = box->text();
              // The text is copied before the click, because the click closes the box.
              box->button(button)->click();
              return true;
          })
    {}
};

QStringList EnabledToolButtons(QToolBar* bar)
{
    // Collects the object names of the enabled actions in toolbar order, skipping separators.
    QStringList keys;
    for (QAction* action : bar->actions())
        if (!action->isSeparator() && action->isEnabled()) keys << action->objectName();
    return keys;
}

void PlayTheSession(qtui::Program& program, const QString& picture)
{
    // Runs from inside the program's event loop; a failed ASSERT returns from this function only,
    // and the caller then ends the program.
    QMainWindow* main = program.View().MainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return main->isVisible(); }));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("TOMAL97"));

    // The menus, in the main form's order.
    const QList<QAction*> menus = main->menuBar()->actions();
    // Nine menus, from the file menu first to the help menu last.
    ASSERT_EQ(menus.size(), 9);
    EXPECT_EQ(menus.front()->text(), QStringLiteral("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(menus.back()->text(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));

    // While the network list is up, the exit button alone is enabled.
    auto* toolbar = main->findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_NE(toolbar, nullptr);
    // Of all the toolbar actions, only "quit" is enabled at this point.
    EXPECT_EQ(EnabledToolButtons(toolbar), QStringList{QStringLiteral("quit")});

    auto* panel1 = main->statusBar()->findChild<QLabel*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel1, nullptr);
    EXPECT_EQ(panel1->text(), QStringLiteral("Ver.3.00"));

    // The network list: a document window with the names of TOMAL97.NDB.
    auto* area = main->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    // Every sub-window is scanned whether shown or not, and the last one with the name wins.
    QMdiSubWindow* networks = nullptr;
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->objectName() == QStringLiteral("NetworkList")) networks = sub;
    ASSERT_NE(networks, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return networks->isVisible(); }));
    EXPECT_EQ(area->activeSubWindow(), networks);
    EXPECT_EQ(networks->windowTitle(), QStringLiteral("対象ネットワークの設定"));
    auto* list = networks->findChild<QListWidget*>(QStringLiteral("nameList"));
    ASSERT_NE(list, nullptr);
    // The two names written to TOMAL97.NDB, in file order.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("ニフティサーブ"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("PC-VAN"));
    auto* bases = networks->findChild<QListWidget*>(QStringLiteral("netFileList"));
    ASSERT_NE(bases, nullptr);
    // A hidden work list is not mirrored: its items stay in the model.
    EXPECT_FALSE(bases->isVisible());
    // The hidden list of settings file names has no widget rows, although the model holds them.
    EXPECT_EQ(bases->count(), 0);

    EXPECT_TRUE(program.SaveMainWindowImage(picture));

    // A click on the second network picks it in the model.
    ASSERT_TRUE(WaitUntil([&] { return list->visualItemRect(list->item(1)).isValid(); }));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    NetworkList* form = program.App().loaded<NetworkList>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->nameList.ListIndex(), 1);
    // Picking row 1 selects the second network, whose base name in TOMAL97.NDB is "PCVAN".
    EXPECT_EQ(form->SelectedBase(), "PCVAN");
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(list->item(1)->isSelected());

    // The version window runs modally; Escape presses its cancel button.
    QString resolution;
    // The label is read before Escape, because Escape closes the window.
    ModalPlayer about([&](QWidget* modal) {
        if (modal->objectName() != QStringLiteral("AboutDialog")) return false;
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("resolutionLabel"))) resolution = label->text();
        // The key goes to the focused child when there is one, so the dialog handles it as a real
        // key press would.
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
        return true;
    });
    auto* aboutItem = main->findChild<QAction*>(QStringLiteral("aboutItem"));
    ASSERT_NE(aboutItem, nullptr);
    // trigger() returns only after the version window has closed, so the player has already run
    // when Played() is read.
    aboutItem->trigger();
    EXPECT_TRUE(about.Played());
    EXPECT_TRUE(resolution.startsWith(QStringLiteral("ビデオ解像度 : ")));
    EXPECT_EQ(program.App().LoadedForm("AboutDialog"), nullptr);

    // The close box asks first; No keeps the program running.
    QString question;
    {
        // The box player lives only inside this block, so it cannot also answer the second
        // question with No.
        BoxAnswer no(QMessageBox::No, &question);
        main->close();
        EXPECT_TRUE(no.Played());
    }
    EXPECT_EQ(question, QStringLiteral("『TOMAL97』を終了しますか？"));
    // After No the main window is still shown and its form is still loaded.
    EXPECT_TRUE(main->isVisible());
    EXPECT_NE(program.App().LoadedForm("MainWindow"), nullptr);

    // Yes ends it.
    BoxAnswer yes(QMessageBox::Yes, &question);
    main->close();
    EXPECT_TRUE(yes.Played());
}

TEST(QtProgram, RunsFromStartToTheClosingQuestion)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString dataFolder = temp.path() + QStringLiteral("/data/TOMAL97/");
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    // The data folder receives a network list with two networks and no settings files.
    WriteNetworkList(qtui::FromQString(dataFolder) + "TOMAL97.NDB", {{"ニフティサーブ", "NIFTY"}, {"PC-VAN", "PCVAN"}});
    const qtui::ProgramPaths paths{qtui::FromQString(dataFolder), temp.path() + QStringLiteral("/config/TOMAL97.ini")};
    const QString picture = temp.path() + QStringLiteral("/start.png");

    int code = -1;
    bool played = false;
    {
        qtui::Program program(paths);
        program.Start();
        // A zero-time single shot runs the session once Exec has started the event loop, when
        // windows can show and modals can run.
        QTimer::singleShot(0, [&] {
            PlayTheSession(program, picture);
            played = true;
            // A failed step leaves the program running: end it.
            if (program.View().MainWindow()) program.Platform().EndProgram();
        });
        // Exec blocks until the program ends; its return value is expected to be 0.
        code = program.Exec();
    }
    // The program object is destroyed at the end of the block, before the settings file is read.
    EXPECT_TRUE(played);
    EXPECT_EQ(code, 0);
    EXPECT_GT(QFileInfo(picture).size(), 0);

    // The settings store holds the 23 keys of section CFG.
    QSettings ini(paths.settingsFile, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("CFG"));
    const QStringList keys = ini.childKeys();
    // The key names are joined into the failure message so that a wrong count shows which keys
    // were present.
    EXPECT_EQ(keys.size(), 23) << keys.join(QLatin1Char(' ')).toStdString();
    for (const char* key : {"Mark", "Top", "Left", "Width", "Height", "Idl", "Bod", "San", "ARTIC3"})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
    // These values were in the store after the run, although the test never set them.
    EXPECT_EQ(ini.value(QStringLiteral("Idl")).toString(), QStringLiteral("ON"));
    EXPECT_EQ(ini.value(QStringLiteral("San")).toString(), QStringLiteral("さん"));
}

// Writes CP932 CR LF lines to a file.
void WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary);
    // Each line is encoded to CP932 and ended with CR LF; the file is opened binary so that no
    // further conversion takes place.
    for (const auto& line : lines) out << ui::cp932::Encode(line) << "\r\n";
}

// The program folder data with one BIG-Model network "ビッグネット" whose
// logs are in logs, its settings file as the add dialog writes it (empty
// header values take the defaults); false when a folder cannot be made.
bool WriteBigNet(const std::string& data, const std::string& logs)
{
    // Both the TMNETSET folder and the log folder are made, with their parents; a failure stops
    // the setup before any file is written.
    if (!QDir().mkpath(QString::fromStdString(data + "TMNETSET")) || !QDir().mkpath(QString::fromStdString(logs)))
        return false;
    WriteNetworkList(data + "TOMAL97.NDB", {{"ビッグネット", "BIGNET"}});
    std::vector<std::string> net{"Net_nm:ビッグネット"};
    // Eight header keys are written with nothing after the colon.
    for (const char* key : {"Bd__hd:", "Bdrehd:", "Mailhd:", "Telehd:", "So__hd:", "Sorehd:", "Que_hd:", "Ans_hd:"})
        net.push_back(key);
    // The log pattern is the log folder plus "*.LOG", and the upload file lies in the data folder.
    for (std::string line :
         std::vector<std::string>{"HOSTTY:0", "TOPMEN:", "Logfdr:" + logs + "*.LOG", "Upfile:" + data + "ROREDUZ.TXT",
                                  "Handle:テスター", "Readmd:ON", "Dhmail:ON"})
        net.push_back(line);
    WriteLines(data + "TMNETSET/BIGNET.NET", net);
    return true;
}

QMdiSubWindow* SubWindow(QMdiArea* area, const QString& name)
{
    // Unlike the scan in PlayTheSession, this one counts only shown sub-windows and returns the
    // first match, or null while none is shown.
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->objectName() == name && sub->isVisible()) return sub;
    return nullptr;
}

void DoubleClickRow(QListWidget* list, int row)
{
    QRect rect = list->visualItemRect(list->item(row));
    // A single click comes first and selects the row; the double click then acts on that row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

void PlayTheRoad(qtui::Program& program, const QString& picture)
{
    QMainWindow* main = program.View().MainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return main->isVisible(); }));
    auto* area = main->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    QMdiSubWindow* networks = nullptr;
    // The found window is assigned inside the condition, so it is set when the wait succeeds.
    ASSERT_TRUE(WaitUntil([&] { return (networks = SubWindow(area, QStringLiteral("NetworkList"))) != nullptr; }));
    auto* list = networks->findChild<QListWidget*>(QStringLiteral("nameList"));
    ASSERT_NE(list, nullptr);
    // The list must have exactly its one row, already laid out, before it is double-clicked.
    ASSERT_TRUE(WaitUntil([&] { return list->count() == 1 && list->visualItemRect(list->item(0)).isValid(); }));

    // Activating the network closes the list and names it in the caption.
    DoubleClickRow(list, 0);
    // Activation is seen from the caption, which then carries the network name after "TOMAL97 : ".
    ASSERT_TRUE(WaitUntil([&] { return main->windowTitle() == QStringLiteral("TOMAL97 : ビッグネット"); }));

    // The open button shows the log chooser; a double-click reads the log.
    ModalPlayer chooser([](QWidget* modal) {
        if (modal->objectName() != QStringLiteral("LogChooser")) return false;
        auto* files = modal->findChild<QListWidget*>(QStringLiteral("logList"));
        if (!files || files->count() != 1 || !files->visualItemRect(files->item(0)).isValid()) return false;
        // The key of each caption moves to its box.
        for (const auto& [caption, box] :
             {std::pair{"patternLabel", "patternCombo"}, std::pair{"fileNameLabel", "fileNameBox"},
              std::pair{"folderLabel", "folderList"}, std::pair{"driveLabel", "driveList"}}) {
            auto* label = modal->findChild<QLabel*>(QString::fromLatin1(caption));
            // Each caption label must have a buddy, the control with the given name, so its
            // mnemonic key moves the focus there.
            EXPECT_TRUE(label && label->buddy() && label->buddy()->objectName() == QString::fromLatin1(box)) << caption;
        }
        // The folder, longer than its one-line label, shows shortened and
        // whole in the label's tip, instead of wrapping out of sight.
        auto* folder = modal->findChild<QLabel*>(QStringLiteral("browsedFolderLabel"));
        // The tip holds the whole path, ending in "/logs"; the label does not wrap, and its text
        // measures no wider than its contents, so it fits on one line.
        EXPECT_TRUE(folder && folder->toolTip().endsWith(QStringLiteral("/logs")) && !folder->wordWrap() &&
                    folder->fontMetrics().horizontalAdvance(folder->text()) <= folder->contentsRect().width())
            << (folder ? folder->text().toStdString() : std::string());
        DoubleClickRow(files, 0);
        return true;
    });
    auto* toolbar = main->findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_NE(toolbar, nullptr);
    QAction* open = toolbar->findChild<QAction*>(QStringLiteral("open"));
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isEnabled());
    // The toolbar button widget is clicked rather than the action triggered, so the press goes
    // through the widget a user would use.
    QTest::mouseClick(toolbar->widgetForAction(open), Qt::LeftButton);
    // The click returns only after the chooser has closed.
    ASSERT_TRUE(chooser.Played());

    QMdiSubWindow* viewer = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (viewer = SubWindow(area, QStringLiteral("LogViewer"))) != nullptr; }));
    // The viewer's caption is the log file name.
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("0518.LOG"));
    auto* titles = viewer->findChild<QComboBox*>(QStringLiteral("accessOrderCombo"));
    auto* text = viewer->findChild<QPlainTextEdit*>(QStringLiteral("accessOrderPane"));
    auto* next = viewer->findChild<QPushButton*>(QStringLiteral("nextButton"));
    ASSERT_TRUE(titles && text && next);
    // One title for each of the three messages in the log, the first one shown first.
    ASSERT_EQ(titles->count(), 3);
    EXPECT_TRUE(titles->itemText(0).contains(QStringLiteral("初めての書き込み")));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("こんにちは")));

    // No control box: a caption only, no system menu, and a close request
    // (the key of the document area, say) leaves the viewer open.
    const Qt::WindowFlags flags = viewer->windowFlags();
    for (Qt::WindowType hint : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                Qt::WindowSystemMenuHint})
        EXPECT_FALSE(flags & hint) << hint;
    EXPECT_EQ(viewer->systemMenu(), nullptr);
    // close() returns false when the close is refused, and the viewer stays among the shown
    // sub-windows.
    EXPECT_FALSE(viewer->close());
    EXPECT_NE(SubWindow(area, QStringLiteral("LogViewer")), nullptr);

    // Dragged to another size, the viewer lays its controls out again: the
    // title list and the text pane span the inner width, the pane reaches
    // the bottom.
    auto* surface = viewer->widget();
    // Two sizes are tried, one larger and one smaller.
    for (QSize size : {QSize(700, 420), QSize(480, 300)}) {
        viewer->resize(size);
        // The layout follows the resize only after events have run, so the width is waited for and
        // allowed a 1-pixel difference.
        ASSERT_TRUE(WaitUntil([&] { return std::abs(text->width() - surface->width()) <= 1; }))
            << size.width() << " " << text->width() << " " << surface->width();
        EXPECT_LE(std::abs(titles->width() - surface->width()), 1);
        // geometry().bottom() is the last pixel row, one less than the height, hence the +1.
        EXPECT_LE(std::abs(text->geometry().bottom() + 1 - surface->height()), 1);
    }

    // 後 steps to the next message; the status bar counts it.
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return titles->currentIndex() == 1; }));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("お返事です")));
    auto* panel2 = main->statusBar()->findChild<QLabel*>(QStringLiteral("Panel2"));
    ASSERT_NE(panel2, nullptr);
    // The panel shows the current message and the count as "2/3".
    EXPECT_EQ(panel2->text(), QStringLiteral("2/3"));
    // The same file as the start picture is written again, now showing the viewer.
    EXPECT_TRUE(program.SaveMainWindowImage(picture));

    // The close button closes the viewer and the open button is back.
    QAction* close = toolbar->findChild<QAction*>(QStringLiteral("close"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(toolbar->widgetForAction(close), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return SubWindow(area, QStringLiteral("LogViewer")) == nullptr; }));
    // Once the viewer is closed, the open button is enabled again.
    EXPECT_TRUE(open->isEnabled());
}

TEST(QtProgram, ActivatesANetworkReadsALogAndBrowsesIt)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string data = qtui::FromQString(temp.path()) + "/data/TOMAL97/";
    // The long folder name gives the chooser's folder label a path too long for it, so the label
    // has to shorten it.
    const std::string logs = qtui::FromQString(temp.path()) + "/the-folder-where-the-terminal-keeps-its-logs/logs/";
    ASSERT_TRUE(WriteBigNet(data, logs));
    // The log starts with the board line, followed by the lines of each message.
    std::vector<std::string> log{"\";FREE\""};
    for (const auto& part : {BigModelMessage(0, "00001", "SYSOP001", "初めての書き込み", {"こんにちは"}),
                             BigModelMessage(1, "00002", "GUEST002", "Re:初めての書き込み", {"お返事です"}),
                             BigModelMessage(0, "00003", "SYSOP001", "お知らせ", {"三通目"})})
        log.insert(log.end(), part.begin(), part.end());
    WriteLines(logs + "0518.LOG", log);
    const qtui::ProgramPaths paths{data, temp.path() + QStringLiteral("/config/TOMAL97.ini")};
    const QString picture = temp.path() + QStringLiteral("/viewer.png");

    bool played = false;
    int code = -1;
    {
        qtui::Program program(paths);
        // The first read of a network offers its unknown boards and IDs;
        // this road is about reading, so the offers are off.
        program.Platform().SaveSetting("TOMAL97", "CFG", "Idl", "OFF");
        program.Platform().SaveSetting("TOMAL97", "CFG", "Bod", "OFF");
        program.Start();
        QTimer::singleShot(0, [&] {
            PlayTheRoad(program, picture);
            played = true;
            // Here the program is always ended by the test, whether or not the play succeeded.
            program.Platform().EndProgram();
        });
        code = program.Exec();
    }
    EXPECT_TRUE(played);
    EXPECT_EQ(code, 0);
    // When the variable is set, the picture is copied out of the temporary folder before that
    // folder is removed.
    if (const char* keep = std::getenv("TOMAL97_KEEP_SCREENSHOT")) QFile::copy(picture, QString::fromUtf8(keep));
}

// Saves a picture of a window into the folder named by
// TOMAL97_KEEP_SCREENSHOTS, when it is set.
void KeepPicture(QWidget* window, const QString& name)
{
    const QByteArray folder = qgetenv("TOMAL97_KEEP_SCREENSHOTS");
    // Nothing is saved when the variable is empty or unset, or when there is no window.
    if (folder.isEmpty() || !window) return;
    QDir().mkpath(QString::fromUtf8(folder));
    window->grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

QStringList ListTexts(QListWidget* list)
{
    QStringList texts;
    // A null list gives an empty list of texts.
    for (int i = 0; list && i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// Plays the next modal window of that name: checks it, then presses the
// button named close ("Escape": the key).
ModalPlayer* PlayModal(const QString& name, const QString& close, std::function<void(QWidget*)> check)
{
    // The player is returned from new, and the caller owns it; each caller here holds it in a
    // unique_ptr.
    return new ModalPlayer([name, close, check](QWidget* modal) {
        if (modal->objectName() != name) return false;
        for (auto* list : modal->findChildren<QListWidget*>())
            if (list->isVisible() && list->count() > 0 && !list->visualItemRect(list->item(0)).isValid()) return false;
        check(modal);
        KeepPicture(modal, name);
        // "Escape" is sent as a key to the window. Any other value names a button; when no such
        // button exists nothing is pressed, yet the window still counts as played.
        if (close == QStringLiteral("Escape")) QTest::keyClick(modal, Qt::Key_Escape);
        else if (auto* button = modal->findChild<QPushButton*>(close)) QTest::mouseClick(button, Qt::LeftButton);
        return true;
    });
}

void PlayTheAddressing(qtui::Program& program)
{
    QMainWindow* main = program.View().MainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return main->isVisible(); }));
    auto* area = main->findChild<QMdiArea*>();
    QMdiSubWindow* networks = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (networks = SubWindow(area, QStringLiteral("NetworkList"))) != nullptr; }));
    auto* list = networks->findChild<QListWidget*>(QStringLiteral("nameList"));
    ASSERT_TRUE(WaitUntil([&] { return list->count() == 1 && list->visualItemRect(list->item(0)).isValid(); }));
    DoubleClickRow(list, 0);
    ASSERT_TRUE(WaitUntil([&] { return main->windowTitle() == QStringLiteral("TOMAL97 : ビッグネット"); }));
    // The family that the program's fixed font resolves to here, for comparing the font of each
    // list.
    const QString fixed = qtui::ModelFont("FixedSys", 9, false).family();

    // The maintenance menu opens the ID-list and the group maintenance;
    // Escape cancels them.
    for (const auto& [item, name, listName, first] :
         {std::tuple{"maintenanceItems_1", "IdListMaintenance", "idList", "A9       エーさん"},
          std::tuple{"maintenanceItems_2", "GroupMaintenance", "groupList", "営業部"}}) {
        auto* action = main->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        std::unique_ptr<ModalPlayer> player(
            PlayModal(QString::fromLatin1(name), QStringLiteral("Escape"), [&](QWidget* modal) {
                auto* rows = modal->findChild<QListWidget*>(QString::fromLatin1(listName));
                ASSERT_NE(rows, nullptr);
                // The IDs are padded to eight columns and followed by a blank, so "A9" is followed
                // by seven blanks before the handle.
                EXPECT_EQ(rows->item(0)->text(), QString::fromUtf8(first));
                EXPECT_EQ(rows->font().family(), fixed);
            }));
        action->trigger();
        EXPECT_TRUE(player->Played()) << name;
        // Escape also unloads the form, not just hides it.
        EXPECT_EQ(program.App().LoadedForm(name), nullptr);
    }

    // A new entry of the ID list by keyboard alone: Tab to 新規追加 and
    // Space; the ID, Tab, the handle, Tab, and Space on OK lists the row.
    // The keyboard then goes on at 新規追加: Space opens the entry again,
    // and Escape closes it back there.
    {
        // Each press() records where the focus went after its key.
        QStringList focused; // where Space on 新規追加 and each key after it left the focus
        std::unique_ptr<ModalPlayer> player(
            PlayModal(QStringLiteral("IdListMaintenance"), QStringLiteral("Escape"), [&](QWidget* modal) {
                const auto press = [&](Qt::Key key) {
                    QTest::keyClick(QApplication::focusWidget(), key);
                    focused << QApplication::focusWidget()->objectName();
                };
                // Tab is pressed at most 12 times, so a missing add button fails the test instead
                // of looping forever.
                for (int tabs = 0;
                     tabs < 12 && QApplication::focusWidget()->objectName() != QStringLiteral("addButton"); ++tabs)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                press(Qt::Key_Space);
                // keyClicks types into whichever box took the focus from the Space on the add
                // button.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("C3"));
                press(Qt::Key_Tab);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sea"));
                press(Qt::Key_Tab);
                QString told; // 「ID、ハンドル名が入力されていません。」 when the handle was missed
                // Set up before the Space on OK, so that a missing-handle message would be
                // answered and caught instead of blocking the test.
                BoxAnswer missing(QMessageBox::Ok, &told);
                press(Qt::Key_Space);
                EXPECT_EQ(told, QString());
                EXPECT_TRUE(ListTexts(modal->findChild<QListWidget*>(QStringLiteral("idList")))
                                .contains(QStringLiteral("C3       Sea")));
                // When the focus is not back on the add button, the test stops here, so that the
                // next Space goes to no other button; the focus check below then fails.
                if (focused.back() != QStringLiteral("addButton")) return; // no key goes to a wrong button
                press(Qt::Key_Space);
                press(Qt::Key_Escape);
            }));
        main->findChild<QAction*>(QStringLiteral("maintenanceItems_1"))->trigger();
        EXPECT_TRUE(player->Played());
        // The expected focus path: entry ID, handle, OK, back to the add button, the entry again,
        // and back to the add button after Escape.
        EXPECT_EQ(focused.join(QLatin1Char(' ')).toStdString(),
                  "newIdBox handleBox addOkButton addButton newIdBox addButton");
    }

    // The IDs a log brought, offered for the ID list.
    {
        std::unique_ptr<ModalPlayer> player(
            PlayModal(QStringLiteral("MissingIdsDialog"), QStringLiteral("cancelButton"), [&](QWidget* modal) {
                EXPECT_EQ(modal->windowTitle(), QStringLiteral("ＩＤリストに追加"));
                // The offered IDs come out sorted by ID although they were given the other way
                // round, each padded to eight columns plus a blank.
                EXPECT_EQ(ListTexts(modal->findChild<QListWidget*>(QStringLiteral("idList"))),
                          (QStringList{QStringLiteral("AB12     [AB12] <ハンドル名未設定>"),
                                       QStringLiteral("GUEST002 ゲスト")}));
            }));
        // The offer runs the modal window and returns only after its cancel button has been
        // pressed.
        program.App().hooks.offerMissingIds({{"GUEST002", "ゲスト"}, {"AB12", "[AB12] <ハンドル名未設定>"}});
        EXPECT_TRUE(player->Played());
    }

    // The recipient dialog: typed keys arrive upper-cased, Enter adds them.
    {
        std::unique_ptr<ModalPlayer> player(
            PlayModal(QStringLiteral("RecipientDialog"), QStringLiteral("okButton"), [&](QWidget* modal) {
                EXPECT_EQ(modal->windowTitle(), QStringLiteral("メール宛先選択"));
                auto* ids = modal->findChild<QListWidget*>(QStringLiteral("idList"));
                // The IDs come out sorted: the ID list file lists B1 before A9.
                EXPECT_EQ(ListTexts(ids), (QStringList{QStringLiteral("A9"), QStringLiteral("B1")}));
                auto* handle = modal->findChild<QLabel*>(QStringLiteral("handleLabel"));
                ASSERT_NE(handle, nullptr);
                // The label shows the handle of the first ID, as given in the ID list file.
                EXPECT_EQ(handle->text(), QStringLiteral("エーさん"));
                auto* typed = modal->findChild<QLineEdit*>(QStringLiteral("typedIdBox"));
                ASSERT_NE(typed, nullptr);
                typed->setFocus();
                QTest::keyClicks(typed, QStringLiteral("guest1"));
                // The typed lower-case letters appear upper-cased.
                EXPECT_EQ(typed->text(), QStringLiteral("GUEST1"));
                QTest::keyClick(typed, Qt::Key_Return);
                auto* box = modal->findChild<QListWidget*>(QStringLiteral("recipientList"));
                EXPECT_EQ(ListTexts(box), (QStringList{QStringLiteral("GUEST1"), QStringLiteral("SENDER01")}));
                // Enter moves the typed ID into the recipient list, next to the one added before
                // the dialog opened, and empties the box.
                EXPECT_EQ(typed->text(), QString());
                // What an input method commits is typed too.
                QInputMethodEvent commit;
                commit.setCommitString(QStringLiteral("ａｂ"));
                QCoreApplication::sendEvent(typed, &commit);
                // Full-width lower-case letters from an input method are upper-cased too, and stay
                // full-width.
                EXPECT_EQ(typed->text(), QStringLiteral("ＡＢ"));
                // A character Shift-JIS lacks, typed or pasted, is not
                // taken, and a message names it.
                for (bool paste : {false, true}) {
                    QString told;
                    BoxAnswer seen(QMessageBox::Ok, &told);
                    if (paste) {
                        // The pasted text also holds a character that would be allowed, yet none
                        // of it is taken: the text and cursor stay as before.
                        QApplication::clipboard()->setText(QStringLiteral("C€"));
                        QTest::keySequence(typed, QKeySequence::Paste);
                    } else {
                        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("€"));
                        QCoreApplication::sendEvent(typed, &key);
                    }
                    EXPECT_TRUE(seen.Played()) << paste;
                    EXPECT_EQ(told, QStringLiteral("「€」は Shift-JIS にない文字のため使えません。"));
                    EXPECT_EQ(typed->text(), QStringLiteral("ＡＢ"));
                    // The cursor stays after the two characters already there.
                    EXPECT_EQ(typed->cursorPosition(), 2);
                }
                auto* groups = modal->findChild<QListWidget*>(QStringLiteral("groupList"));
                EXPECT_EQ(ListTexts(groups), QStringList{QStringLiteral("営業部")});
                EXPECT_EQ(box->font().family(), fixed);

                // The members of the current group, in a window of their own.
                std::unique_ptr<ModalPlayer> members(
                    PlayModal(QStringLiteral("GroupMembersViewer"), QStringLiteral("okButton"), [](QWidget* viewer) {
                        EXPECT_EQ(ListTexts(viewer->findChild<QListWidget*>(QStringLiteral("memberList"))),
                                  (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
                    }));
                // The members window runs modally inside the recipient dialog, and its own player
                // answers it; the click returns after it has closed.
                QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("groupMembersButton")), Qt::LeftButton);
                EXPECT_TRUE(members->Played());

                // F1 anywhere in the window opens its help topic: here, with
                // no help file, the message that says so.
                QString noHelp;
                BoxAnswer seen(QMessageBox::Ok, &noHelp);
                // F1 is sent to the recipient list, a child of the dialog, not to the dialog
                // itself.
                QTest::keyClick(box, Qt::Key_F1);
                EXPECT_TRUE(seen.Played());
                EXPECT_FALSE(noHelp.isEmpty());

                // Saving the box asks first, then for the name; the name
                // prompt's close box ends the save.
                QString question;
                BoxAnswer yes(QMessageBox::Yes, &question);
                ModalPlayer name([](QWidget* prompt) {
                    if (prompt->objectName() != QStringLiteral("GroupNamePrompt")) return false;
                    KeepPicture(prompt, QStringLiteral("GroupNamePrompt"));
                    // Closing the name prompt through its close box gives no name, so the save
                    // goes no further.
                    prompt->close();
                    return true;
                });
                QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("saveAsGroupButton")), Qt::LeftButton);
                EXPECT_TRUE(yes.Played());
                EXPECT_TRUE(name.Played());
                // The question names the group as newly made, since the recipient list has not
                // been saved before.
                EXPECT_EQ(question, QStringLiteral("宛先ID一覧の内容を同報ﾒｰﾙｸﾞﾙｰﾌﾟ【新規作成】として保存します。"));
            }));
        addressing::RecipientDialog& dialog = program.App().form<addressing::RecipientDialog>();
        dialog.recipientList.AddItem("SENDER01");
        // Choose runs the dialog modally; its result holds the recipient list as it was when OK
        // was pressed.
        const std::optional<std::vector<std::string>> chosen = dialog.Choose();
        EXPECT_TRUE(player->Played());
        EXPECT_EQ(chosen, (std::vector<std::string>{"GUEST1", "SENDER01"}));
    }

    // The recipients of a checked mail, each once, in a tool window beside
    // the checker: it floats above the main window, which it belongs to.
    program.App().form<addressing::RecipientIdViewer>().ShowRecipients({"SYSOP001", "GUEST002", "SYSOP001"});
    QWidget* recipients = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("RecipientIdViewer") && top->isVisible()) recipients = top;
        return recipients != nullptr;
    }));
    // A tool window that belongs to the main window and blocks nothing.
    EXPECT_EQ(recipients->parentWidget(), main);
    EXPECT_EQ(recipients->windowType(), Qt::Tool);
    EXPECT_TRUE(recipients->isWindow());
    EXPECT_EQ(recipients->windowModality(), Qt::NonModal);
    EXPECT_EQ(recipients->windowTitle(), QStringLiteral("宛先ＩＤ確認"));
    auto* ids = recipients->findChild<QListWidget*>(QStringLiteral("idList"));
    EXPECT_EQ(ListTexts(ids), (QStringList{QStringLiteral("GUEST002"), QStringLiteral("SYSOP001")}));
    ASSERT_TRUE(WaitUntil([&] { return ids->visualItemRect(ids->item(0)).isValid(); }));
    KeepPicture(recipients, QStringLiteral("RecipientIdViewer"));
    QTest::mouseClick(recipients->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    // OK unloads the viewer form, which can take a few event rounds.
    EXPECT_TRUE(WaitUntil([&] { return program.App().LoadedForm("RecipientIdViewer") == nullptr; }));
}

TEST(QtProgram, AddressingWindowsRenderAndTakeTheKeyboard)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string data = qtui::FromQString(temp.path()) + "/data/TOMAL97/";
    // The MAIL folder holds the member file of the group.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(data + "TMNETSET/MAIL")));
    WriteNetworkList(data + "TOMAL97.NDB", {{"ビッグネット", "BIGNET"}});
    WriteLines(data + "TMNETSET/BIGNET.NET",
               {"Net_nm:ビッグネット", "HOSTTY:0", "Upfile:" + data + "ROREDUZ.TXT", "Handle:テスター", "Dhmail:ON"});
    // The ID list is written with B1 first, to show the sorting in the dialogs.
    WriteLines(data + "TMNETSET/BIGNET.IDL", {"B1 ビーさん", "A9 エーさん"});
    // The group index line is made by GroupIndexEntry itself, so the test follows that entry's own
    // format.
    WriteLines(data + "TMNETSET/BIGNET.DOH", {addressing::GroupIndexEntry{"営業部", "EIGYO.MGP"}.Line()});
    WriteLines(data + "TMNETSET/MAIL/EIGYO.MGP", {"S1", "S2"});
    const qtui::ProgramPaths paths{data, temp.path() + QStringLiteral("/config/TOMAL97.ini")};
    bool played = false;
    {
        qtui::Program program(paths);
        program.Start();
        QTimer::singleShot(0, [&] {
            PlayTheAddressing(program);
            played = true;
            program.Platform().EndProgram();
        });
        // The test fails, but still ends, if the play stopped early and Exec returned nonzero.
        EXPECT_EQ(program.Exec(), 0);
    }
    EXPECT_TRUE(played);
}

// Answers the next message box whose text starts with text, with button.
class BoxAnswerTo : public ModalPlayer {
public:
    BoxAnswerTo(QString text, QMessageBox::StandardButton button)
        : ModalPlayer([text, button](QWidget* modal) {
              auto* box = qobject_cast<QMessageBox*>(modal);
              // Boxes whose text does not start with the wanted text are declined, so several of
              // these players can wait side by side, each for its own question.
              if (!box || !box->text().startsWith(text) || !box->button(button)) return false;
              box->button(button)->click();
              return true;
          })
    {}
};

void PlayTheWriter(qtui::Program& program, const std::string& upload)
{
    QMainWindow* main = program.View().MainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return main->isVisible(); }));
    auto* area = main->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    QMdiSubWindow* networks = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (networks = SubWindow(area, QStringLiteral("NetworkList"))) != nullptr; }));
    auto* list = networks->findChild<QListWidget*>(QStringLiteral("nameList"));
    ASSERT_TRUE(list && WaitUntil([&] { return list->count() == 1 && list->visualItemRect(list->item(0)).isValid(); }));
    DoubleClickRow(list, 0);
    ASSERT_TRUE(WaitUntil([&] { return main->windowTitle() == QStringLiteral("TOMAL97 : ビッグネット"); }));

    ModalPlayer chooser([](QWidget* modal) {
        auto* files = modal->findChild<QListWidget*>(QStringLiteral("logList"));
        if (modal->objectName() != QStringLiteral("LogChooser") || !files || files->count() != 1 ||
            !files->visualItemRect(files->item(0)).isValid())
            return false;
        DoubleClickRow(files, 0);
        return true;
    });
    auto* toolbar = main->findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_NE(toolbar, nullptr);
    QTest::mouseClick(toolbar->widgetForAction(toolbar->findChild<QAction*>(QStringLiteral("open"))), Qt::LeftButton);
    ASSERT_TRUE(chooser.Played());
    QMdiSubWindow* viewer = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (viewer = SubWindow(area, QStringLiteral("LogViewer"))) != nullptr; }));

    // ﾚｽﾎﾟﾝｽ: the title kept, the editor started, the composition handed over.
    auto* respond = viewer->findChild<QPushButton*>(QStringLiteral("respondButton"));
    ASSERT_TRUE(respond && respond->isEnabled());
    // Both players are ready before the click, since the two questions come while the respond
    // click is still in progress.
    BoxAnswerTo keepTitle(QStringLiteral("メッセージのタイトルを変更しますか？"), QMessageBox::No);
    BoxAnswerTo handOver(QStringLiteral("起動したエディターを終了してから"), QMessageBox::Yes);
    QTest::mouseClick(respond, Qt::LeftButton);
    // The hand-over question comes last, so waiting for it also covers the first.
    ASSERT_TRUE(WaitUntil([&] { return handOver.Played(); }));
    EXPECT_TRUE(keepTitle.Played());
    std::ifstream in(upload, std::ios::binary);
    std::string first;
    std::getline(in, first);
    // getline stops at LF, so the CR of the CR LF line end stays on the line.
    EXPECT_EQ(first, ";FREE\r");

    // The checker, opened from its menu over the viewer, comes in front.
    QAction* check = main->findChild<QAction*>(QStringLiteral("checkUploadFileItem"));
    ASSERT_TRUE(check && check->isEnabled());
    check->trigger();
    QMdiSubWindow* checker = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (checker = SubWindow(area, QStringLiteral("UploadFileChecker"))) != nullptr; }));
    // The checker must become the active sub-window, above the viewer.
    ASSERT_TRUE(WaitUntil([&] { return area->activeSubWindow() == checker; }));
    auto* kind = checker->findChild<QLabel*>(QStringLiteral("kindLabel"));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->text(), QStringLiteral("オリジナル書き込み"));
    QTest::mouseClick(checker->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return SubWindow(area, QStringLiteral("UploadFileChecker")) == nullptr; }));
    // After its cancel button, the checker is gone and its menu item is still enabled.
    EXPECT_TRUE(check->isEnabled());
}

TEST(QtProgram, AnswersAMessageAndChecksTheUploadFile)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string data = qtui::FromQString(temp.path()) + "/data/TOMAL97/";
    const std::string logs = qtui::FromQString(temp.path()) + "/logs/";
    ASSERT_TRUE(WriteBigNet(data, logs));
    // One board and one ID are known in advance.
    WriteLines(data + "TMNETSET/BIGNET.BOD", {";FREE", "フリーボード"});
    WriteLines(data + "TMNETSET/BIGNET.IDL", {"SYSOP001 管理人"});
    std::vector<std::string> log{"\";FREE\""};
    const auto message = BigModelMessage(0, "00001", "SYSOP001", "初めての書き込み", {"こんにちは"});
    log.insert(log.end(), message.begin(), message.end());
    WriteLines(logs + "0518.LOG", log);
    const qtui::ProgramPaths paths{data, temp.path() + QStringLiteral("/config/TOMAL97.ini")};

    // The composition goes to a trash of the temporary folder.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // The trash is made under this folder; the variable is put back afterwards.
    qputenv("XDG_DATA_HOME", (temp.path() + QStringLiteral("/data")).toLocal8Bit());
    bool played = false;
    {
        qtui::Program program(paths);
        program.Platform().SaveSetting("TOMAL97", "CFG", "Idl", "OFF");
        program.Platform().SaveSetting("TOMAL97", "CFG", "Bod", "OFF");
        // The editor: a program that ends at once.
        program.Platform().SaveSetting("TOMAL97", "CFG", "Editor", "/bin/true");
        program.Start();
        QTimer::singleShot(0, [&] {
            PlayTheWriter(program, data + "ROREDUZ.TXT");
            played = true;
            program.Platform().EndProgram();
        });
        program.Exec();
    }
    if (dataHome.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_TRUE(played);
    // The work file of the composition is not left in the data folder.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(data + "TOMAL97文章作成中.WRK")));
}

// A list of one row: the arrow keys, Home and End select the row they move
// to, as in a longer list, and Space the row with the focus frame; a key
// that stays on the chosen row shows it chosen. Down and Enter then
// activate the one network.
TEST(QtProgram, AOneRowListIsChosenFromTheKeyboard)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string data = qtui::FromQString(temp.path()) + "/data/TOMAL97/";
    ASSERT_TRUE(WriteBigNet(data, qtui::FromQString(temp.path()) + "/logs/"));
    const qtui::ProgramPaths paths{data, temp.path() + QStringLiteral("/config/TOMAL97.ini")};
    bool played = false;
    // The program is not scoped here; it lives until the test returns.
    qtui::Program program(paths);
    program.Start();
    QTimer::singleShot(0, [&] {
        QMainWindow* main = program.View().MainWindow();
        auto* area = main ? main->findChild<QMdiArea*>() : nullptr;
        QMdiSubWindow* networks = nullptr;
        if (!area ||
            !WaitUntil([&] { return (networks = SubWindow(area, QStringLiteral("NetworkList"))) != nullptr; })) {
            ADD_FAILURE() << "no network list";
            program.Platform().EndProgram();
            return;
        }
        auto* list = networks->findChild<QListWidget*>(QStringLiteral("nameList"));
        NetworkList* form = program.App().loaded<NetworkList>();
        ASSERT_TRUE(list && form);
        ASSERT_TRUE(WaitUntil([&] { return list->count() == 1 && list->visualItemRect(list->item(0)).isValid(); }));
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitUntil([&] { return list->hasFocus(); }));
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_Space}) {
            // The focus frame on the row, nothing chosen, as a list shows
            // when it gets the focus.
            form->nameList.SetListIndex(-1);
            list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
            ASSERT_FALSE(list->item(0)->isSelected());
            // Each key, even one that cannot move in a one-row list, must choose row 0 in the
            // model and select it in the view.
            QTest::keyClick(list, key);
            EXPECT_EQ(form->nameList.ListIndex(), 0) << key;
            EXPECT_TRUE(list->item(0)->isSelected()) << key;
            EXPECT_EQ(form->SelectedBase(), "BIGNET") << key;
        }
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_Space}) {
            // Here only the view's selection is cleared while the model keeps row 0; the key must
            // show the row as selected again.
            list->clearSelection();
            QTest::keyClick(list, key);
            EXPECT_EQ(form->nameList.ListIndex(), 0) << key;
            EXPECT_TRUE(list->item(0)->isSelected()) << key;
        }
        form->nameList.SetListIndex(-1);
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QTest::keyClick(list, Qt::Key_Down);
        // Down chooses the row and Enter activates that network.
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(WaitUntil([&] { return main->windowTitle() == QStringLiteral("TOMAL97 : ビッグネット"); }));
        played = true;
        program.Platform().EndProgram();
    });
    EXPECT_EQ(program.Exec(), 0);
    EXPECT_TRUE(played);
}

TEST(QtProgram, TheExitButtonEndsAtOnceWithoutAsking)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const qtui::ProgramPaths paths{qtui::FromQString(temp.path()) + "/data/TOMAL97/",
                                   temp.path() + QStringLiteral("/config/TOMAL97.ini")};
    int code = -1;
    bool asked = false;
    qtui::Program program(paths);
    program.Start();
    // The main window already exists after Start, before the event loop runs.
    QMainWindow* main = program.View().MainWindow();
    ASSERT_NE(main, nullptr);
    QTimer::singleShot(0, [&] {
        auto* toolbar = main->findChild<QToolBar*>(QStringLiteral("toolbar"));
        auto* quit = toolbar ? toolbar->findChild<QAction*>(QStringLiteral("quit")) : nullptr;
        if (!quit || !WaitUntil([&] { return main->isVisible(); })) {
            ADD_FAILURE() << "no exit button";
            program.Platform().EndProgram();
            return;
        }
        // Any modal window at all is noted and hidden, so a question would make the test fail
        // instead of blocking it.
        ModalPlayer watcher([&](QWidget* modal) {
            asked = true;
            modal->hide();
            return true;
        });
        QTest::mouseClick(toolbar->widgetForAction(quit), Qt::LeftButton);
    });
    code = program.Exec();
    EXPECT_EQ(code, 0);
    // The exit button ended the program without a question.
    EXPECT_TRUE(program.Platform().Ended());
    EXPECT_FALSE(asked);
    // Closing the main window now asks nothing either.
    EXPECT_TRUE(main->close());
    EXPECT_NE(program.App().LoadedForm("MainWindow"), nullptr);
}

TEST(QtProgram, AMaximisedMainWindowKeepsItsNormalPlacement)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const qtui::ProgramPaths paths{qtui::FromQString(temp.path()) + "/data/TOMAL97/",
                                   temp.path() + QStringLiteral("/config/TOMAL97.ini")};
    bool played = false;
    qtui::Program program(paths);
    // Placement is stored in units of 15 per pixel here: Left 600 is x 40 and Top 450 is y 30.
    for (auto [key, value] : {std::pair{"Top", "450"}, {"Left", "600"}, {"Width", "10500"}, {"Height", "7500"}})
        program.Platform().SaveSetting("TOMAL97", "CFG", key, value);
    program.Start();
    QTimer::singleShot(0, [&] {
        QMainWindow* main = program.View().MainWindow();
        MainWindow& mainWindow = program.App().main();
        const auto placement = [&] {
            return std::vector<double>{mainWindow.Left(), mainWindow.Top(), mainWindow.Width(), mainWindow.Height()};
        };
        // The placement is read back as left, top, width and height.
        const std::vector<double> normal{600, 450, 10500, 7500};
        if (main && WaitUntil([&] { return main->isVisible(); })) {
            EXPECT_EQ(placement(), normal);
            // The window manager fills the screen first and tells the
            // maximised state after.
            main->setGeometry(main->screen()->availableGeometry());
            // In between, the filled geometry briefly changes the placement.
            EXPECT_TRUE(WaitUntil([&] { return placement() != normal; }));
            main->setWindowState(Qt::WindowMaximized);
            EXPECT_TRUE(WaitUntil([&] { return mainWindow.WindowState() == ui::kWindowMaximized; }));
            // Once the maximised state is known, the placement is the normal one again and not the
            // screen's.
            EXPECT_EQ(placement(), normal);
            // Restored, the window takes its normal placement again.
            main->setWindowState(Qt::WindowNoState);
            // Restored, the window goes back to 600/15 = 40 and 450/15 = 30 pixels.
            EXPECT_TRUE(WaitUntil([&] { return main->pos() == QPoint(40, 30); }));
            played = true;
        }
        program.Platform().EndProgram();
    });
    EXPECT_EQ(program.Exec(), 0);
    EXPECT_TRUE(played);
}

// A dialog that says something and closes, as the command script
// dialogs do when their file is made.
class SayAndCloseDialog : public ui::Form {
public:
    // A 4500 by 1800 dialog whose OK button shows a message box and then unloads the form.
    explicit SayAndCloseDialog(app::Application& app)
        : ui::Form(app.desktop(), "SayAndCloseDialog", ui::FormKind::Dialog), app_(app)
    {
        SetCaption("作成");
        Move(0, 0, 4500, 1800);
        okButton.Move(1500, 600, 1200, 375);
        okButton.onClick = [this] {
            // The message box opens from inside the modal window, so two modal windows are stacked
            // before it unloads.
            app_.MsgBox("作成しました。");
            Unload();
        };
    }
    ui::CommandButton okButton{*this, "okButton", "OK"};

private:
    app::Application& app_;
};

// Without a window manager nothing gives the keyboard back when a message
// box, a file dialog or a modal window closes: the program gives it to the
// window that had it, else to the main window, so that the menu keys work
// without a click.
TEST(QtProgram, TheKeyboardReturnsAfterABoxAFileDialogAndAModalWindow)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const qtui::ProgramPaths paths{qtui::FromQString(temp.path()) + "/data/TOMAL97/",
                                   temp.path() + QStringLiteral("/config/TOMAL97.ini")};
    qtui::Program program(paths);
    program.Start();
    bool played = false;
    QTimer::singleShot(0, [&] {
        QMainWindow* main = program.View().MainWindow();
        // The keyboard counts as the main window's when the main window is active and the focus
        // lies in a widget inside it.
        const auto mainHasTheKeyboard = [&] {
            return QApplication::activeWindow() == main && QApplication::focusWidget() &&
                   QApplication::focusWidget()->window() == main;
        };
        if (!main || !WaitUntil([&] { return main->isVisible(); })) {
            ADD_FAILURE() << "no main window";
            program.Platform().EndProgram();
            return;
        }
        // Offscreen there is no window manager, so the main window is activated by hand.
        main->activateWindow();
        ASSERT_TRUE(WaitUntil(mainHasTheKeyboard));
        // A QPointer turns null if the widget is deleted, so the later comparisons do not read a
        // dangling pointer.
        QPointer<QWidget> focus = QApplication::focusWidget();

        // A message box of the main window.
        QString said;
        {
            BoxAnswer ok(QMessageBox::Ok, &said);
            // With no help file, the help item only shows a message box.
            program.View().Dispatch([&] { program.App().main().helpContentsItem.click(); });
            EXPECT_TRUE(ok.Played());
        }
        EXPECT_EQ(said, QStringLiteral("ヘルプファイル「TOMAL97.HLP」がありません。"));
        EXPECT_TRUE(WaitUntil(mainHasTheKeyboard));
        // The focus returns to the same widget it was on before the box.
        EXPECT_EQ(QApplication::focusWidget(), focus.data());

        // A file dialog.
        {
            ModalPlayer cancel([](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (!dialog) return false;
                dialog->reject();
                return true;
            });
            // Default options suffice; the player rejects the file dialog once it shows.
            program.View().Dispatch([&] { program.Platform().ShowOpen(ui::FileDialogOptions{}); });
            EXPECT_TRUE(cancel.Played());
        }
        EXPECT_TRUE(WaitUntil(mainHasTheKeyboard));
        EXPECT_EQ(QApplication::focusWidget(), focus.data());

        // A modal window that says something and closes.
        {
            BoxAnswer ok(QMessageBox::Ok, &said);
            ModalPlayer press([&](QWidget* modal) {
                if (modal->objectName() != QStringLiteral("SayAndCloseDialog")) return false;
                // The button of the form is clicked through the form, which shows the message and
                // then unloads the form.
                program.App().form<SayAndCloseDialog>().okButton.click();
                return true;
            });
            program.View().Dispatch([&] { program.App().form<SayAndCloseDialog>().ShowModal(); });
            EXPECT_TRUE(press.Played());
            EXPECT_TRUE(ok.Played());
        }
        EXPECT_EQ(said, QStringLiteral("作成しました。"));
        EXPECT_TRUE(WaitUntil(mainHasTheKeyboard));
        EXPECT_EQ(QApplication::focusWidget(), focus.data());
        played = true;
        program.Platform().EndProgram();
    });
    EXPECT_EQ(program.Exec(), 0);
    EXPECT_TRUE(played);
}

TEST(QtProgram, QtsOwnWordsAreJapanese)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const qtui::ProgramPaths paths{qtui::FromQString(temp.path()) + "/data/TOMAL97/",
                                   temp.path() + QStringLiteral("/config/TOMAL97.ini")};
    // Only the Program is constructed before the checks, without Start or an event loop.
    qtui::Program program(paths);
    // The standard buttons and the file dialog take their words from Qt's
    // Japanese translation.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("ファイル名(&N):"));
}

TEST(QtText, ShowsUndecodableBytesAsQuestionMarksAndKeepsThem)
{
    std::string text = "A";
    // A preserved byte is placed between two letters; on screen it shows as "?".
    ui::cp932::AppendUtf8(text, ui::cp932::PreservedCodePoint(0x80));
    text += "B";
    EXPECT_EQ(qtui::DisplayText(text), QStringLiteral("A?B"));

    // An edit after the byte keeps it.
    qtui::FieldText field(text, false);
    // Typing after the byte gives "A?BC"; the "?" still in place is merged back to the preserved
    // byte.
    EXPECT_EQ(field.Merge(QStringLiteral("A?BC")), text + "C");
    // Deleting the leading "A" keeps the byte too.
    EXPECT_EQ(field.Merge(QStringLiteral("?B")), text.substr(1));
}

TEST(QtText, MapsLineBreaksOfMultiLineBoxes)
{
    qtui::FieldText field("ab\r\ncd", true);
    EXPECT_EQ(field.Display(), QStringLiteral("ab\ncd"));
    // The model has a two-byte CR LF where the widget has a one-byte LF, so model offset 4, the
    // "c", is widget offset 3, and back.
    EXPECT_EQ(field.ToWidget(4), 3);
    EXPECT_EQ(field.ToModel(3), 4);
    // Every LF in the edited text becomes CR LF in the model.
    EXPECT_EQ(field.Merge(QStringLiteral("ab\ncd\nef")), "ab\r\ncd\r\nef");
}

TEST(QtFonts, FixedFontGivesFullWidthCharactersTwoColumns)
{
    const QFontMetricsF metrics(qtui::ModelFont("FixedSys", 9, false));
    const qreal column = metrics.horizontalAdvance(QStringLiteral("A"));
    EXPECT_GT(column, 0);
    // Half-width katakana takes one column, kanji two, and each full-width letter two, so "ＡＢ" is
    // four.
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("ｶ")), column);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("漢")), 2 * column);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("ＡＢ")), 4 * column);
}

TEST(QtPlatform, TranslatesFileFilters)
{
    const QStringList filters = qtui::NameFilters("ログ(*.LOG;*.TXT)|*.LOG;*.TXT|全て(*.*)|*.*|");
    ASSERT_EQ(filters.size(), 2);
    // Each pattern is made case-blind letter by letter, and the description is kept with the
    // patterns appended.
    EXPECT_EQ(filters[0], QStringLiteral("ログ(*.LOG;*.TXT) (*.[Ll][Oo][Gg] *.[Tt][Xx][Tt])"));
    // "*.*" becomes "*", so names without a dot match as well.
    EXPECT_EQ(filters[1], QStringLiteral("全て(*.*) (*)"));

    // The program filter matches every name: the executable bit decides.
    EXPECT_EQ(qtui::NameFilters("ﾌﾟﾛｸﾞﾗﾑ(*.EXE)|*.EXE|ログ|*.LOG|", 1),
              (QStringList{QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ(*.EXE) (*)"), QStringLiteral("ログ (*.[Ll][Oo][Gg])")}));
}

// The names the file dialog lists in folder, sorted.
QStringList ListedNames(QFileDialog& dialog, const QString& folder)
{
    // The folder index is mapped from the file system model into the dialog's proxy, so that the
    // names are those the dialog actually lists.
    QAbstractProxyModel* rows = dialog.proxyModel();
    auto* files = rows ? qobject_cast<QFileSystemModel*>(rows->sourceModel()) : nullptr;
    // With no proxy or no file system model, the list is empty.
    if (!files) return {};
    const QModelIndex parent = rows->mapFromSource(files->index(folder));
    QStringList names;
    for (int i = 0; i < rows->rowCount(parent); ++i) names << rows->index(i, 0, parent).data().toString();
    // Sorted, so the comparison does not depend on the order of the view.
    names.sort();
    return names;
}

// The editor browse: its program filter lists the folders and the files
// with the executable bit, whatever their names; the other filter every
// file, one key away; a typed name is taken.
TEST(QtPlatform, TheProgramFilterListsExecutableFiles)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // The canonical path resolves links, so it matches the paths that the dialog's model uses and
    // that selectedFiles returns.
    const QString folder = QDir(temp.path()).canonicalPath();
    // Being executable and having the name decide apart: SETUP.EXE is not executable, run.sh is.
    for (const auto& [name, executable] : {std::pair{"editor", true}, std::pair{"notes.txt", false},
                                           std::pair{"SETUP.EXE", false}, std::pair{"run.sh", true}}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) permissions |= QFile::ExeOwner;
        ASSERT_TRUE(file.setPermissions(permissions));
    }
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("tools")));

    const ui::FileDialogOptions options = app::EditorBrowseOptions(qtui::FromQString(folder));
    QFileDialog dialog;
    qtui::PrepareFileDialog(dialog, options, false);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ｴﾃﾞｨﾀｰの設定"));

    // The program filter shows the two executable files and the folder; SETUP.EXE and notes.txt
    // are left out.
    const QStringList programs{QStringLiteral("editor"), QStringLiteral("run.sh"), QStringLiteral("tools")};
    const QStringList all{QStringLiteral("SETUP.EXE"), QStringLiteral("editor"), QStringLiteral("notes.txt"),
                          QStringLiteral("run.sh"), QStringLiteral("tools")};
    EXPECT_TRUE(WaitUntil([&] { return ListedNames(dialog, folder) == programs; }))
        << ListedNames(dialog, folder).join(QLatin1Char(' ')).toStdString();

    // The filter box shows the descriptions; Down picks every file, Up the
    // programs again, as a user's pick does.
    QComboBox* filters = nullptr;
    // The filter box is found as the combo box with two entries, the second being the every-file
    // entry.
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
        if (box->count() == 2 && box->itemText(1) == QStringLiteral("すべてのﾌｧｲﾙ(*.*)")) filters = box;
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->itemText(0), QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙ(*.EXE;*.COM)"));
    // One key down picks the every-file filter, which lists all five names.
    QTest::keyClick(filters, Qt::Key_Down);
    EXPECT_TRUE(WaitUntil([&] { return ListedNames(dialog, folder) == all; }))
        << ListedNames(dialog, folder).join(QLatin1Char(' ')).toStdString();
    QTest::keyClick(filters, Qt::Key_Up);
    EXPECT_TRUE(WaitUntil([&] { return ListedNames(dialog, folder) == programs; }))
        << ListedNames(dialog, folder).join(QLatin1Char(' ')).toStdString();

    // A name typed into the name field is the choice.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("editor"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The typed name is returned as a full path in the folder.
    EXPECT_EQ(dialog.selectedFiles(), QStringList{folder + QStringLiteral("/editor")});
}

TEST(QtPlatform, SaysInJapaneseWhyAProgramOrATrashMoveFailed)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    qtui::QtPlatform platform(temp.path() + QStringLiteral("/TOMAL97.ini"));
    std::string error;
    EXPECT_FALSE(platform.StartProgram("/nonexistent/editor", "/tmp/x.txt", &error));
    // rfind at position 0 returning 0 means the error starts with that text.
    EXPECT_EQ(error.rfind("ファイルまたはフォルダがありません", 0), 0u) << error;
    EXPECT_FALSE(platform.MoveToTrash("/nonexistent/x.txt", &error));
    // A missing file gives a fixed message.
    EXPECT_EQ(error, "ファイルがありません。");
}

// A file cleared through a link goes to the system's trash as the file the
// link leads to, its text there to be got back; the link stays as it was.
// The trash is made in the data folder, which is not there yet.
TEST(QtPlatform, ALinkedFileGoesToTheTrashAsTheFileItLeadsTo)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string root = qtui::FromQString(temp.path());
    ASSERT_TRUE(QDir().mkpath(temp.path() + QStringLiteral("/net")));
    ASSERT_TRUE(QDir().mkpath(temp.path() + QStringLiteral("/sendq")));
    WriteLines(root + "/sendq/BIGUP.TXT", {"古い記事"});
    const QString link = temp.path() + QStringLiteral("/net/BIGUP.TXT");
    // The link is relative, and it is expected back unchanged after the clear.
    ASSERT_TRUE(QFile::link(QStringLiteral("../sendq/BIGUP.TXT"), link));

    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // The trash lies under the temporary folder's "data", which does not exist yet; the variable
    // is put back afterwards.
    qputenv("XDG_DATA_HOME", (temp.path() + QStringLiteral("/data")).toLocal8Bit());
    bool cleared = false;
    {
        qtui::QtPlatform platform(temp.path() + QStringLiteral("/TOMAL97.ini"));
        app::Application application(platform, root + "/prog/");
        // The application is built on a program folder that is never created.
        cleared = application.MoveToTrash(qtui::FromQString(link));
    }
    if (dataHome.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_TRUE(cleared);
    std::error_code ec;
    EXPECT_EQ(std::filesystem::read_symlink(qtui::FromQString(link), ec), "../sendq/BIGUP.TXT");
    // The file the link leads to is gone from its own folder.
    EXPECT_FALSE(QFileInfo::exists(temp.path() + QStringLiteral("/sendq/BIGUP.TXT")));
    const QFileInfo trashed(temp.path() + QStringLiteral("/data/Trash/files/BIGUP.TXT"));
    // The trash holds a regular file, not the link, with the text that was written.
    EXPECT_FALSE(trashed.isSymLink());
    QFile inTrash(trashed.filePath());
    ASSERT_TRUE(inTrash.open(QIODevice::ReadOnly));
    EXPECT_EQ(inTrash.readAll().toStdString(), Cp932Lines({"古い記事"}));
}

// An editor that ends at once with a failure (a desktop opener with
// nothing to hand the file to) is a failed start; the busy cursor of the
// wait goes again.
TEST(QtPlatform, AProgramThatEndsAtOnceWithAFailureIsAFailedStart)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    qtui::QtPlatform platform(temp.path() + QStringLiteral("/TOMAL97.ini"));
    const std::string opener = qtui::FromQString(temp.path()) + "/opener";
    {
        std::ofstream script(opener);
        // A script that exits with code 4 at once.
        script << "#!/bin/sh\nexit 4\n";
    }
    ASSERT_TRUE(QFile::setPermissions(qtui::ToQString(opener), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    std::string error;
    EXPECT_FALSE(platform.StartProgram(opener, "/tmp/x.txt", &error));
    // The error names the exit code 4.
    EXPECT_NE(error.find("終了コード 4"), std::string::npos) << error;
    // No busy cursor is left after the failed start.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A bare program name is looked up and started; a quick exit with 0 counts as a start.
    EXPECT_TRUE(platform.StartProgram("true", "/tmp/x.txt", &error)) << error;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtPlatform, ClosedMessageBoxAnswersCancelOrNo)
{
    // A box whose only button is OK answers OK when closed; the others answer Cancel or No.
    EXPECT_EQ(qtui::ClosedBoxAnswer(ui::kMbOk | ui::kMbInformation), ui::kAnswerOk);
    EXPECT_EQ(qtui::ClosedBoxAnswer(ui::kMbOkCancel), ui::kAnswerCancel);
    EXPECT_EQ(qtui::ClosedBoxAnswer(ui::kMbYesNo | ui::kMbQuestion), ui::kAnswerNo);
    EXPECT_EQ(qtui::ClosedBoxAnswer(ui::kMbRetryCancel), ui::kAnswerCancel);
}

TEST(QtPlatform, MessageBoxStylesGiveTheirIconsButtonsAndAnswers)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    qtui::QtPlatform platform(temp.path() + QStringLiteral("/TOMAL97.ini"));
    using B = QMessageBox::StandardButton;
    struct Case {
        int style;
        QMessageBox::Icon icon;
        QList<B> buttons;
        B byDefault;
        B press;
        int answer;
    };
    const Case cases[] = {
        {0, QMessageBox::NoIcon, {B::Ok}, B::Ok, B::Ok, ui::kAnswerOk},
        {16, QMessageBox::Critical, {B::Ok}, B::Ok, B::Ok, ui::kAnswerOk},
        {36, QMessageBox::Question, {B::Yes, B::No}, B::Yes, B::Yes, ui::kAnswerYes},
        {48, QMessageBox::Warning, {B::Ok}, B::Ok, B::Ok, ui::kAnswerOk},
        {64, QMessageBox::Information, {B::Ok}, B::Ok, B::Ok, ui::kAnswerOk},
        {68, QMessageBox::Information, {B::Yes, B::No}, B::Yes, B::No, ui::kAnswerNo},
        {292, QMessageBox::Question, {B::Yes, B::No}, B::No, B::Yes, ui::kAnswerYes},
    };
    for (const Case& c : cases) {
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<B> buttons;
        B byDefault = B::NoButton;
        ModalPlayer player([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return false;
            title = box->windowTitle();
            icon = box->icon();
            // The buttons are collected as standard buttons and sorted before the comparison,
            // since the box's own order is not fixed.
            for (QAbstractButton* b : box->buttons()) buttons << box->standardButton(b);
            byDefault = box->defaultButton() ? box->standardButton(box->defaultButton()) : B::NoButton;
            box->button(c.press)->click();
            return true;
        });
        EXPECT_EQ(platform.MsgBox("問い", c.style, "題"), c.answer) << c.style;
        EXPECT_EQ(title, QStringLiteral("題")) << c.style;
        EXPECT_EQ(icon, c.icon) << c.style;
        std::sort(buttons.begin(), buttons.end());
        EXPECT_EQ(buttons, c.buttons) << c.style;
        EXPECT_EQ(byDefault, c.byDefault) << c.style;
    }
}

TEST(QtPlatform, KnowsWhetherAPlacementShowsOnAScreen)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    qtui::QtPlatform platform(temp.path() + QStringLiteral("/TOMAL97.ini"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The screen's right and bottom edges in units of 15 per pixel.
    const double right = (screen.x() + screen.width()) * 15.0;
    const double bottom = (screen.y() + screen.height()) * 15.0;
    EXPECT_TRUE(platform.OnSomeScreen(screen.x() * 15.0, screen.y() * 15.0, 6000, 4500));
    // A window that starts 150 units, 10 pixels, before the right and bottom edges still shows its
    // corner.
    EXPECT_TRUE(platform.OnSomeScreen(right - 150, bottom - 150, 6000, 4500)); // a corner still shows
    // A window starting exactly at the right edge shows nothing.
    EXPECT_FALSE(platform.OnSomeScreen(right, screen.y() * 15.0, 6000, 4500));
    // A window that ends exactly at the left edge shows nothing.
    EXPECT_FALSE(platform.OnSomeScreen(screen.x() * 15.0 - 6000, screen.y() * 15.0, 6000, 4500));
    // A zero width shows nothing, even on the screen.
    EXPECT_FALSE(platform.OnSomeScreen(screen.x() * 15.0, screen.y() * 15.0, 0, 4500));
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless the variable is already set, so the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The one application serves every test and is created before any test runs.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
