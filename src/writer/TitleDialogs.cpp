#include "writer/TitleDialogs.h"

#include "app/Application.h"
#include "app/Sjis.h"

namespace writer {
namespace {

constexpr int kHelpContextForm8 = 85;
constexpr int kHelpContextForm9 = 86;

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
    case HostType::Pidius: return responseManagerBoard ? TitleLimit{34, 17} : TitleLimit{42, 21};
    case HostType::Ktbbs:
    case HostType::Rtbbs:
    case HostType::Vs: return {60, 30};
    case HostType::Nifty:
    case HostType::Mash: return {40, 20};
    case HostType::ErikaK: return {38, 19};
    }
    return {38, 19};
}

std::string TitleCountCaption(int bytes, const TitleLimit& limit)
{
    std::string count = " " + std::to_string(bytes / 2);
    if (bytes % 2 != 0) count += ".5";
    return count + "文字(ﾀｲﾄﾙは、" + std::to_string(limit.chars) + "文字以内です)";
}

TitleDialog::TitleDialog(app::Application& app, const char* name, const char* caption, int helpContext)
    : ui::Form(app.desktop(), name, ui::FormKind::Dialog), app_(app)
{
    SetCaption(caption);
    SetHelpContextID(helpContext);
    Text1.Move(kMargin, kMargin, kBoxWidth, kBoxHeight);
    // The title goes into the composition, in Shift-JIS.
    Text1.SetShiftJisOnly(true);
    Label1.Move(kMargin, kMargin + kBoxHeight + kRowGap, 3000, 255);
    Label1.SetAutoSize(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Command1, &Command2, &Command9})
        c->SetFontName(ui::kFixedFont);
    Command1.SetDefault(true);
    Command2.SetCancel(true);
    Text1.SetTabIndex(0);
    Command1.SetTabIndex(1);
    Command2.SetTabIndex(2);
    Command9.SetTabIndex(3);

    Text1.onChange = [this] { Text1_Change(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
}

// Two rows of buttons at the right under the title box: the upper row holds
// upperLeft (if any) and help, the lower row OK and ｷｬﾝｾﾙ.
void TitleDialog::LayOutButtons(ui::CommandButton* upperLeft)
{
    const double right = kMargin + kBoxWidth;
    const double upper = kMargin + kBoxHeight + kRowGap;
    const double lower = upper + kButtonHeight + kRowGap;
    if (upperLeft) upperLeft->Move(right - 2 * kButtonWidth - kRowGap, upper, kButtonWidth, kButtonHeight);
    Command9.Move(right - kButtonWidth, upper, kButtonWidth, kButtonHeight);
    Command1.Move(right - 2 * kButtonWidth - kRowGap, lower, kButtonWidth, kButtonHeight);
    Command2.Move(right - kButtonWidth, lower, kButtonWidth, kButtonHeight);
    Move(0, 0, right + kMargin + 120, lower + kButtonHeight + kMargin + 465);
}

void TitleDialog::Begin(bool responseManagerBoard, const std::string& shown, const std::string& restore)
{
    limit_ = TitleLimitOf(app_.shared.netSettings.hostType, responseManagerBoard);
    responseManager_ = responseManagerBoard;
    restore_ = restore;
    Text1.SetText(shown);
}

void TitleDialog::Text1_Change() { Label1.SetCaption(TitleCountCaption(app::SjisLength(Text1.Text()), limit_)); }

void TitleDialog::Command1_Click()
{
    const int bytes = app::SjisLength(Text1.Text());
    if (bytes == 0) {
        app_.MsgBox("タイトルが入力されていません。", ui::kMbExclamation, app::kGuidanceTitle);
        Text1.SetText(restore_);
        return;
    }
    if (bytes > limit_.maxBytes) {
        std::string prompt = "タイトルの文字数が【" + std::to_string(limit_.chars) + "文字】を越えています。";
        if (responseManager_ && limit_.chars == 17 && NamesResponseManager())
            prompt += "\n( ﾚｽﾎﾟﾝｽ･ﾏﾈｰｼﾞｬｰ対応ボード )";
        app_.MsgBox(prompt, ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    Accept(Text1.Text());
}

void TitleDialog::Command9_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

Form8::Form8(app::Application& app) : TitleDialog(app, "Form8", "タイトル変更", kHelpContextForm8)
{
    LayOutButtons(nullptr);
    Command2.onClick = [this] { Command2_Click(); };
}

std::string Form8::Run(app::Application& app, const std::string& title, bool responseManagerBoard)
{
    Form8& dialog = app.form<Form8>();
    dialog.result_ = title;
    dialog.Begin(responseManagerBoard, app::TrimBlanks(title), title);
    dialog.ShowModal();
    return dialog.result_;
}

void Form8::Accept(const std::string& title)
{
    result_ = title;
    Unload();
}

Form9::Form9(app::Application& app) : TitleDialog(app, "Form9", "タイトル入力", kHelpContextForm9)
{
    Command3.SetFontName(ui::kFixedFont);
    Command3.SetTabIndex(4);
    LayOutButtons(&Command3);
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}

std::optional<std::string> Form9::Run(app::Application& app, bool responseManagerBoard)
{
    Form9& dialog = app.form<Form9>();
    dialog.result_.reset();
    dialog.Begin(responseManagerBoard, {}, {});
    dialog.ShowModal();
    return dialog.result_;
}

void Form9::Command3_Click()
{
    result_ = kTitleLater;
    Unload();
}

void Form9::Accept(const std::string& title)
{
    result_ = title;
    Unload();
}

} // namespace writer
