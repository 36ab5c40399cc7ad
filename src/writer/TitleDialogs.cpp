/*
 * Implements the two modal title dialogs and the limit and count rules they share. Each static Run
 * gets its form through app.form, sets the result it returns after a cancel, and calls Begin with
 * the host's limit, the text shown and the restore text. The handlers wired in the constructors
 * then either accept through the virtual Accept, which stores the title and unloads, or unload and
 * leave that preset result. TitleLimitOf and TitleCountCaption need no form.
 */
#include "writer/TitleDialogs.h"

#include "app/Application.h"
#include "app/Sjis.h"

namespace writer {
namespace {

constexpr int kHelpContextTitleChange = 85;
constexpr int kHelpContextTitleEntry = 86;

// Design sizes in twips.
constexpr double kMargin = 120;
constexpr double kBoxWidth = 6360;
constexpr double kBoxHeight = 330;
constexpr double kButtonWidth = 1200;
constexpr double kButtonHeight = 375;
constexpr double kRowGap = 90;

} // namespace

TitleLimit TitleLimitOf(app::HostType host, bool responseManagerBoard)
{
    using app::HostType;
    switch (host) {
    case HostType::BigModel:
    // On a response-manager board the limit is 34 bytes, or 17 characters; elsewhere it is 42
    // bytes, or 21.
    case HostType::Pidius: return responseManagerBoard ? TitleLimit{34, 17} : TitleLimit{42, 21};
    case HostType::Ktbbs:
    case HostType::Rtbbs:
    case HostType::Vs: return {60, 30};
    case HostType::Nifty:
    case HostType::Mash: return {40, 20};
    case HostType::ErikaK: return {38, 19};
    }
    // A HostType value outside the cases gets the ErikaK limit of 38 bytes.
    return {38, 19};
}

std::string TitleCountCaption(int bytes, const TitleLimit& limit)
{
    // The count halves the byte count. For example, 5 bytes with limit 21 give "
    // 2.5文字(ﾀｲﾄﾙは、21文字以内です)".
    std::string count = " " + std::to_string(bytes / 2);
    if (bytes % 2 != 0) count += ".5";
    return count + "文字(ﾀｲﾄﾙは、" + std::to_string(limit.chars) + "文字以内です)";
}

TitleDialog::TitleDialog(app::Application& app, const char* name, const char* caption, int helpContext)
    : ui::Form(app.desktop(), name, ui::FormKind::Dialog), app_(app)
{
    SetCaption(caption);
    SetHelpContextID(helpContext);
    titleBox.Move(kMargin, kMargin, kBoxWidth, kBoxHeight);
    // The title goes into the composition, in Shift-JIS.
    titleBox.SetShiftJisOnly(true);
    titleCountLabel.Move(kMargin, kMargin + kBoxHeight + kRowGap, 3000, 255);
    titleCountLabel.SetAutoSize(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&titleBox, &okButton, &cancelButton, &helpButton})
        c->SetFontName(ui::kFixedFont);
    okButton.SetDefault(true);
    cancelButton.SetCancel(true);
    titleBox.SetTabIndex(0);
    okButton.SetTabIndex(1);
    cancelButton.SetTabIndex(2);
    helpButton.SetTabIndex(3);

    // The count label is refreshed on every change, including the SetText in Begin. Cancel is
    // wired in each subclass, because each one defines its own Cancel.
    titleBox.onChange = [this] { ShowTitleCount(); };
    okButton.onClick = [this] { AcceptTitle(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

// Two rows of buttons at the right under the title box: the upper row holds
// upperLeft (if any) and help, the lower row OK and ｷｬﾝｾﾙ.
void TitleDialog::LayOutButtons(ui::CommandButton* upperLeft)
{
    // The box is at 120 and 330 high, so right is 6480, upper is 540 and lower is 1005. The OK
    // button starts at 3990 and help at 5280, and the form is 6720 by 1965 twips.
    const double right = kMargin + kBoxWidth;
    const double upper = kMargin + kBoxHeight + kRowGap;
    const double lower = upper + kButtonHeight + kRowGap;
    if (upperLeft) upperLeft->Move(right - 2 * kButtonWidth - kRowGap, upper, kButtonWidth, kButtonHeight);
    helpButton.Move(right - kButtonWidth, upper, kButtonWidth, kButtonHeight);
    okButton.Move(right - 2 * kButtonWidth - kRowGap, lower, kButtonWidth, kButtonHeight);
    cancelButton.Move(right - kButtonWidth, lower, kButtonWidth, kButtonHeight);
    Move(0, 0, right + kMargin + 120, lower + kButtonHeight + kMargin + 465);
}

void TitleDialog::Begin(bool responseManagerBoard, const std::string& shown, const std::string& restore)
{
    // The limit is read again at each showing, so a change of host between showings takes effect.
    limit_ = TitleLimitOf(app_.shared.netSettings.hostType, responseManagerBoard);
    responseManager_ = responseManagerBoard;
    restore_ = restore;
    titleBox.SetText(shown);
}

void TitleDialog::ShowTitleCount()
{
    titleCountLabel.SetCaption(TitleCountCaption(app::SjisLength(titleBox.Text()), limit_));
}

void TitleDialog::AcceptTitle()
{
    const int bytes = app::SjisLength(titleBox.Text());
    // An empty OK puts the restore text back and keeps the dialog open. That is the untrimmed
    // original in TitleChangeDialog and an empty text in TitleEntryDialog.
    if (bytes == 0) {
        app_.MsgBox("タイトルが入力されていません。", ui::kMbExclamation, app::kGuidanceTitle);
        titleBox.SetText(restore_);
        return;
    }
    // Only a title over maxBytes is refused. For example, with 42 as the maximum, 42 bytes are
    // accepted and 43 are refused with the dialog still open.
    if (bytes > limit_.maxBytes) {
        std::string prompt = "タイトルの文字数が【" + std::to_string(limit_.chars) + "文字】を越えています。";
        // The board note appears only for the 17-character limit on a response-manager board, and
        // only in a dialog whose NamesResponseManager is true, which is TitleChangeDialog.
        if (responseManager_ && limit_.chars == 17 && NamesResponseManager())
            prompt += "\n( ﾚｽﾎﾟﾝｽ･ﾏﾈｰｼﾞｬｰ対応ボード )";
        app_.MsgBox(prompt, ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    Accept(titleBox.Text());
}

void TitleDialog::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

TitleChangeDialog::TitleChangeDialog(app::Application& app)
    : TitleDialog(app, "TitleChangeDialog", "タイトル変更", kHelpContextTitleChange)
{
    LayOutButtons(nullptr);
    cancelButton.onClick = [this] { Cancel(); };
}

std::string TitleChangeDialog::Run(app::Application& app, const std::string& title, bool responseManagerBoard)
{
    TitleChangeDialog& dialog = app.form<TitleChangeDialog>();
    // The preset result makes ｷｬﾝｾﾙ or the close box return the title exactly as passed. The box
    // shows it trimmed, but an empty OK restores it untrimmed.
    dialog.result_ = title;
    dialog.Begin(responseManagerBoard, app::TrimBlanks(title), title);
    dialog.ShowModal();
    return dialog.result_;
}

void TitleChangeDialog::Accept(const std::string& title)
{
    result_ = title;
    Unload();
}

TitleEntryDialog::TitleEntryDialog(app::Application& app)
    : TitleDialog(app, "TitleEntryDialog", "タイトル入力", kHelpContextTitleEntry)
{
    laterButton.SetFontName(ui::kFixedFont);
    laterButton.SetTabIndex(4);
    LayOutButtons(&laterButton);
    cancelButton.onClick = [this] { Cancel(); };
    laterButton.onClick = [this] { EnterTitleLater(); };
}

std::optional<std::string> TitleEntryDialog::Run(app::Application& app, bool responseManagerBoard)
{
    TitleEntryDialog& dialog = app.form<TitleEntryDialog>();
    // The reset makes ｷｬﾝｾﾙ or the close box return nothing, even after an earlier showing stored
    // a title.
    dialog.result_.reset();
    dialog.Begin(responseManagerBoard, {}, {});
    dialog.ShowModal();
    return dialog.result_;
}

void TitleEntryDialog::EnterTitleLater()
{
    // The placeholder is set without the empty and limit checks of AcceptTitle.
    result_ = kTitleLater;
    Unload();
}

void TitleEntryDialog::Accept(const std::string& title)
{
    result_ = title;
    Unload();
}

} // namespace writer
