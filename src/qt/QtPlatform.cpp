#include "qt/QtPlatform.h"

#include <cerrno>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "app/ProgramStart.h"
#include "app/TextFile.h"
#include "qt/FileFilter.h"
#include "qt/QtText.h"
#include "qt/Renderer.h"

namespace qtui {

namespace {

constexpr int kButtonMask = 7;
constexpr int kIconMask = 0x70;
constexpr int kAbortRetryIgnore = 2;
constexpr int kYesNoCancel = 3;
constexpr int kAnswerAbort = 3;
constexpr int kAnswerIgnore = 5;

struct BoxButton {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<BoxButton> ButtonsOf(int style)
{
    switch (style & kButtonMask) {
    case ui::kMbOkCancel: return {{QMessageBox::Ok, ui::kAnswerOk}, {QMessageBox::Cancel, ui::kAnswerCancel}};
    case kAbortRetryIgnore:
        return {{QMessageBox::Abort, kAnswerAbort},
                {QMessageBox::Retry, ui::kAnswerRetry},
                {QMessageBox::Ignore, kAnswerIgnore}};
    case kYesNoCancel:
        return {{QMessageBox::Yes, ui::kAnswerYes},
                {QMessageBox::No, ui::kAnswerNo},
                {QMessageBox::Cancel, ui::kAnswerCancel}};
    case ui::kMbYesNo: return {{QMessageBox::Yes, ui::kAnswerYes}, {QMessageBox::No, ui::kAnswerNo}};
    case ui::kMbRetryCancel: return {{QMessageBox::Retry, ui::kAnswerRetry}, {QMessageBox::Cancel, ui::kAnswerCancel}};
    default: return {{QMessageBox::Ok, ui::kAnswerOk}};
    }
}

QMessageBox::Icon IconOf(int style)
{
    switch (style & kIconMask) {
    case ui::kMbStop: return QMessageBox::Critical;
    case ui::kMbQuestion: return QMessageBox::Question;
    case ui::kMbExclamation: return QMessageBox::Warning;
    case ui::kMbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString SettingKey(const std::string& section, const std::string& key)
{
    return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

} // namespace

int ClosedBoxAnswer(int style)
{
    switch (style & kButtonMask) {
    case ui::kMbOkCancel:
    case kYesNoCancel:
    case ui::kMbRetryCancel: return ui::kAnswerCancel;
    case ui::kMbYesNo: return ui::kAnswerNo;
    case kAbortRetryIgnore: return kAnswerAbort;
    default: return ui::kAnswerOk;
    }
}

QtPlatform::QtPlatform(const QString& settingsFile)
    : settings_(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
{
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
}

QtPlatform::~QtPlatform() { SyncSettings(); }

void QtPlatform::SyncSettings() { settings_->sync(); }

QWidget* QtPlatform::DialogParent() const
{
    // A window that was just closed may still be active until its deletion
    // comes round; a dialog parented to it would go with it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
    return renderer_ ? renderer_->MainWindow() : nullptr;
}

QtPlatform::KeyboardHolder QtPlatform::TakeKeyboardHolder()
{
    return {QApplication::activeWindow(), QApplication::focusWidget()};
}

// Without a window manager nothing else does: the keyboard would stay with
// no window, and the main window's menu keys do nothing until a click.
void QtPlatform::GiveKeyboardBack(const KeyboardHolder& holder) const
{
    if (ended_) return;
    QWidget* target = holder.window && holder.window->isVisible() ? holder.window.data() : nullptr;
    if (QWidget* modal = QApplication::activeModalWidget(); !target && modal && modal->isVisible()) target = modal;
    if (!target && renderer_ && renderer_->MainWindow() && renderer_->MainWindow()->isVisible())
        target = renderer_->MainWindow();
    if (!target) return;
    target->activateWindow();
    if (holder.focus && holder.focus->window() == target && holder.focus->isVisible() && holder.focus->isEnabled())
        holder.focus->setFocus(Qt::ActiveWindowFocusReason);
}

int QtPlatform::MsgBox(const std::string& prompt, int style, const std::string& title)
{
    if (ended_) return ClosedBoxAnswer(style);
    const KeyboardHolder holder = TakeKeyboardHolder();
    // On the heap and watched: should its parent go while it is shown, the
    // box goes with it and counts as closed.
    QPointer<QMessageBox> box =
        new QMessageBox(IconOf(style), DisplayText(title), DisplayText(prompt), QMessageBox::NoButton, DialogParent());
    box->setTextFormat(Qt::PlainText);
    const std::vector<BoxButton> buttons = ButtonsOf(style);
    for (const BoxButton& b : buttons) box->addButton(b.button);
    std::size_t defaultIndex = (style & ui::kMbDefaultButton2) && buttons.size() > 1 ? 1 : 0;
    box->setDefaultButton(buttons[defaultIndex].button);
    // Escape and the close box give the answer of a closed box.
    const int closed = ClosedBoxAnswer(style);
    for (const BoxButton& b : buttons)
        if (b.answer == closed) box->setEscapeButton(box->button(b.button));
    box->exec();
    int answer = closed;
    if (box) {
        QAbstractButton* clicked = box->clickedButton();
        for (const BoxButton& b : buttons)
            if (clicked && clicked == box->button(b.button)) answer = b.answer;
        delete box.data();
    }
    GiveKeyboardBack(holder);
    return answer;
}

std::optional<std::string> QtPlatform::FileDialog(const ui::FileDialogOptions& options, bool save)
{
    if (ended_) return std::nullopt;
    const KeyboardHolder holder = TakeKeyboardHolder();
    QPointer<QFileDialog> dialog = new QFileDialog(DialogParent());
    PrepareFileDialog(*dialog, options, save);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QStringList chosen = dialog ? dialog->selectedFiles() : QStringList();
    delete dialog.data();
    GiveKeyboardBack(holder);
    if (!accepted) return std::nullopt;
    if (chosen.isEmpty()) return std::nullopt;
    return FromQString(chosen.first());
}

std::optional<std::string> QtPlatform::ShowOpen(const ui::FileDialogOptions& options)
{
    return FileDialog(options, false);
}

std::optional<std::string> QtPlatform::ShowSave(const ui::FileDialogOptions& options)
{
    return FileDialog(options, true);
}

void QtPlatform::RunModal(ui::Form& form)
{
    if (ended_ || !renderer_) return;
    const KeyboardHolder holder = TakeKeyboardHolder();
    renderer_->RunModal(form);
    GiveKeyboardBack(holder);
}

std::string QtPlatform::GetSetting(const std::string&, const std::string& section, const std::string& key,
                                   const std::string& defaultValue)
{
    const QVariant value = settings_->value(SettingKey(section, key));
    if (!value.isValid()) return defaultValue;
    // A hand-edited value with commas and no quotes reads as a list.
    if (value.typeId() == QMetaType::QStringList) return FromQString(value.toStringList().join(QLatin1Char(',')));
    return FromQString(value.toString());
}

void QtPlatform::SaveSetting(const std::string&, const std::string& section, const std::string& key,
                             const std::string& value)
{
    settings_->setValue(SettingKey(section, key), ToQString(value));
}

bool QtPlatform::MoveToTrash(const std::string& path, std::string* error)
{
    QFile file(ToQString(path));
    if (!file.exists()) {
        if (error) *error = "ファイルがありません。";
        return false;
    }
    // The home trash goes in the data folder: Qt makes only the trash's own
    // folder, and where the data folder is missing puts the trash in the
    // current folder instead.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    errno = 0;
    if (file.moveToTrash()) return true;
    // The system's reason in Japanese where there is one, Qt's text else.
    const int err = errno;
    if (error) *error = err != 0 ? app::textfile::SystemErrorText(err) : FromQString(file.errorString());
    return false;
}

bool QtPlatform::StartProgram(const std::string& program, const std::string& fileArgument, std::string* error)
{
    // The program is watched a moment for an end at once: the busy cursor
    // meanwhile, shown before the wait.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DoEvents();
    const bool started = app::StartProgramWatched(program, fileArgument, app::kStartWatchMs, error);
    QApplication::restoreOverrideCursor();
    return started;
}

void QtPlatform::Help(const std::string& helpFile, int command, int)
{
    if (command == ui::kHelpQuit) return;
    const QString file = ToQString(helpFile);
    if (!QFileInfo::exists(file)) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void QtPlatform::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

double QtPlatform::ScreenWidthTwips()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->geometry().width() : 800) * TwipsPerPixelX();
}

double QtPlatform::ScreenHeightTwips()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->geometry().height() : 600) * TwipsPerPixelY();
}

bool QtPlatform::OnSomeScreen(double left, double top, double width, double height)
{
    if (!(width > 0 && height > 0)) return false;
    const QRectF window(left / TwipsPerPixelX(), top / TwipsPerPixelY(), width / TwipsPerPixelX(),
                        height / TwipsPerPixelY());
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) return ui::Platform::OnSomeScreen(left, top, width, height);
    for (QScreen* screen : screens)
        if (window.intersects(QRectF(screen->geometry()))) return true;
    return false;
}

ui::ScreenArea QtPlatform::WorkArea(double left, double top, double width, double height)
{
    const QPointF middle((left + width / 2) / TwipsPerPixelX(), (top + height / 2) / TwipsPerPixelY());
    QScreen* screen = QGuiApplication::screenAt(middle.toPoint());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return ui::Platform::WorkArea(left, top, width, height);
    const QRect area = screen->availableGeometry();
    return {area.x() * TwipsPerPixelX(), area.y() * TwipsPerPixelY(), area.width() * TwipsPerPixelX(),
            area.height() * TwipsPerPixelY()};
}

// Only the screen moves on: a click or key press waits until the loop is
// done, so that no handler runs in the middle of a read.
void QtPlatform::DoEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

std::tm QtPlatform::Now()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void QtPlatform::EndProgram()
{
    ended_ = true;
    SyncSettings();
    // Leaves every event loop at once: nothing is asked, nothing unloaded.
    QCoreApplication::exit(0);
}

} // namespace qtui
