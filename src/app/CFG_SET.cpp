/*
 * Builds and runs the environment settings dialog. The constructor places the controls on six tab
 * pages and wires their events. Form_Load copies app_.shared into the controls and fills the four
 * previews, and each later edit reruns only its own tab's preview. FooterRuleLines is shared by
 * the footer preview and the full footer window that Command4 opens. OK copies every control back
 * into app_.shared, calls SaveRegistrySettings, runs the rewriteNetFile hook when one is set, and
 * unloads; Cancel unloads and stores nothing.
 */
#include "app/CFG_SET.h"

#include <ctime>
#include <initializer_list>
#include <optional>
#include <tuple>

#include "app/Application.h"
#include "app/DateText.h"
#include "app/IMAGESHOW.h"
#include "app/Registry.h"
#include "app/Sjis.h"

namespace app {

namespace {

// The dialog's help context, set in the constructor; the help button passes it back to ShowHelp
// through HelpContextID().
constexpr int kHelpContextSettings = 83;

// Fixed sample values that the previews join with the user's strings; they are not settings and
// are never stored.
constexpr const char* kSampleAuthor = "KUREN";
constexpr const char* kSampleQuoted[] = {"　TOMAL97は、ログ閲覧ツールです。", "　ｵﾌﾗｲﾝでのログ閲覧、レスポンス書き込み",
                                         "を支援します。"};
constexpr const char* kSampleBoardSymbol = "FREE";
constexpr const char* kSampleBoardName = "フリートーク";
constexpr const char* kSampleNumber = "01234";
constexpr const char* kSampleId = "ZUK03961";
// Used as the footer's handle line when the active network has no handle.
constexpr const char* kNoHandle = "＜＜ハンドルが登録されていません＞＞";
// The dated line's width is measured with this template in place of the real date and time, so the
// padding does not depend on the clock. kDatedLineLimit is the width that the padding fills up to.
constexpr const char* kDatedWidthTemplate = " yy/mm/dd(日) hh:nn ";
constexpr int kDatedLineLimit = 79;

// Offered in Combo1 after the stored honorific, which stays item 0 so that the saved choice is the
// one selected on load.
constexpr const char* kHonorifics[] = {"さん", "さま", "どの", "くん", "様", "殿", "君"};

// Settings hold 0/1 integers and check boxes take 0/1 values; Tick turns a test into that form.
int Tick(bool on) { return on ? 1 : 0; }

} // namespace

// Controls are placed and wired here but filled only in Form_Load, so the handlers Bind installs
// first run when Form_Load sets the controls' values.
CFG_SET::CFG_SET(Application& app) : ui::Form(app.desktop(), "CFG_SET", ui::FormKind::Dialog), app_(app)
{
    SetCaption("環境設定");
    SetHelpContextID(kHelpContextSettings);
    Layout();
    Bind();
}

void CFG_SET::Layout()
{
    // The dialog's size and the buttons below the tab strip, shared by all tabs; OK is the default
    // button and Cancel the cancel button.
    Move(0, 0, 10680, 6840);
    Label5.Move(120, 120, 3000, 300);
    Label5.SetFontBold(true);
    SSTab1.Move(120, 480, 10320, 5160);
    Command1.Move(6120, 5820, 1320, 420);
    Command1.SetDefault(true);
    Command2.Move(7560, 5820, 1320, 420);
    Command2.SetCancel(true);
    Command14.Move(9000, 5820, 1320, 420);

    // Attaches each control to one page of SSTab1, so it belongs to that tab.
    auto onTab = [this](int tab, std::initializer_list<ui::Control*> controls) {
        for (ui::Control* c : controls) c->SetContainer(&SSTab1, tab);
    };
    onTab(0, {&Label2, &Label1, &Command3, &Label3});
    onTab(1, {&Label4, &Text3, &Label6, &Combo2, &Label7, &Text4, &Label8, &Combo3, &Label9, &Text5, &Label10, &Combo4,
              &Label11, &Text6, &Label12, &Label13, &List3, &Label14});
    onTab(2, {&Label15, &Text1, &Label16, &Combo1, &Check9, &Label17, &List1, &Label18});
    onTab(3, {&Check3, &Check4, &Label19, &Check5, &Label20, &Text7, &Label21, &Text8, &Label22, &Text2, &Label23,
              &Text9, &Frame1, &Command4, &Label24, &List2});
    onTab(4, {&Label25, &Check1, &Check2, &Label26});
    onTab(5, {&Label27, &Label28, &Check6, &Check7, &Check8, &Label29, &Text10, &Label30, &Text11, &Label31, &Text12,
              &Label32, &List4, &Label33});
    // Places the notes that a tab's settings are common to every network at the same spot at the
    // foot of each tab that has one.
    for (ui::Label* note : {&Label3, &Label14, &Label18, &Label26, &Label33}) note->Move(240, 4740, 3000, 255);

    // "エディター"
    Label2.Move(240, 600, 4000, 255);
    Label1.Move(240, 960, 8400, 330);
    Label1.SetBorderStyle(1);
    Label1.SetBackColor(ui::kWhite);
    Command3.Move(8760, 930, 1200, 390);

    // "ヘッダー"
    int y = 600;
    // The header rows. Each step places a label and its field and moves y down by 420, so the rows
    // land at 600, 1020, 1440 and 1860. The last row, string 4, has no combo, and its null pair is
    // skipped.
    for (auto [label, text, comboLabel, combo] :
         {std::tuple<ui::Label*, ui::TextBox*, ui::Label*, ui::ComboBox*>{&Label4, &Text3, &Label6, &Combo2},
          {&Label7, &Text4, &Label8, &Combo3},
          {&Label9, &Text5, &Label10, &Combo4},
          {&Label11, &Text6, nullptr, nullptr}}) {
        label->Move(240, y + 60, 900, 255);
        text->Move(1200, y, 4200, 330);
        if (comboLabel) comboLabel->Move(5640, y + 60, 1200, 255);
        if (combo) combo->Move(6900, y, 1800, 330);
        y += 420;
    }
    Label12.Move(240, 2340, 9840, 255);
    Label13.Move(240, 2760, 3000, 255);
    List3.Move(240, 3060, 9840, 1500);

    // "引用マーク"
    Label15.Move(240, 660, 1200, 255);
    Text1.Move(1440, 600, 1200, 330);
    Label16.Move(2880, 660, 600, 255);
    Combo1.Move(3540, 600, 1800, 330);
    Check9.Move(5640, 600, 3600, 330);
    Label17.Move(240, 1140, 3000, 255);
    List1.Move(240, 1440, 9840, 1500);

    // "フッター"
    Check3.Move(240, 540, 4800, 300);
    Check4.Move(240, 840, 6600, 300);
    Label19.Move(480, 1170, 4200, 255);
    Check5.Move(240, 1440, 4800, 300);
    Label20.Move(240, 1860, 900, 255);
    Text7.Move(1200, 1800, 4200, 330);
    Label21.Move(240, 2280, 900, 255);
    Text8.Move(1200, 2220, 2700, 330);
    Label22.Move(4080, 2280, 900, 255);
    Text2.Move(5040, 2220, 2700, 330);
    Label23.Move(240, 2700, 900, 255);
    Text9.Move(1200, 2640, 4200, 330);
    Frame1.Move(7080, 480, 3000, 780);
    // The three alignment options go inside Frame1, so they are grouped in the frame.
    for (ui::OptionButton* o : {&Option3, &Option4, &Option5}) o->SetContainer(&Frame1);
    Option3.Move(120, 330, 900, 300);
    Option4.Move(1020, 330, 900, 300);
    Option5.Move(1920, 330, 960, 300);
    Command4.Move(8040, 2610, 1560, 390);
    Label24.Move(240, 3060, 3000, 255);
    List2.Move(120, 3330, 10080, 1740);

    // "リスト更新"
    Label25.Move(240, 660, 9600, 255);
    Check1.Move(480, 1080, 5400, 300);
    Check2.Move(480, 1440, 5400, 300);

    // "本文位置"
    Label27.Move(240, 600, 5400, 255);
    Label28.Move(240, 870, 5400, 255);
    y = 1200;
    // The body-marker rows, each with a check box, a label and a field, at y 1200, 1590 and 1980.
    for (auto [check, label, text] : {std::tuple<ui::CheckBox*, ui::Label*, ui::TextBox*>{&Check6, &Label29, &Text10},
                                      {&Check7, &Label30, &Text11},
                                      {&Check8, &Label31, &Text12}}) {
        check->Move(240, y, 2880, 300);
        label->Move(3240, y + 30, 900, 255);
        text->Move(4200, y, 5640, 330);
        y += 390;
    }
    Label32.Move(240, 2460, 3000, 255);
    List4.Move(240, 2760, 9840, 1500);

    // The previews and the quote fields use the fixed-width font, so the padded dated footer line
    // and the quoted text line up by character.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&List1, &List2, &List4, &Text1, &Combo1})
        c->SetFontName(ui::kFixedFont);
    // Every field goes into the compositions (the footer into the settings
    // file too), in Shift-JIS.
    for (ui::TextBox* box :
         {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12})
        box->SetShiftJisOnly(true);
    // Typed text in Combo1 becomes the stored honorific, so it has the same limit as the fields.
    Combo1.SetShiftJisOnly(true);
}

void CFG_SET::Bind()
{
    // Each change that affects a preview reruns only that tab's preview.
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command14.onClick = [this] { Command14_Click(); };

    auto quote = [this] { SAMPLE_SV(); };
    Text1.onChange = quote;
    Combo1.onClick = quote;
    // Typing into the combo's edit part raises no click, so key-ups refresh the quote preview as
    // well.
    Combo1.onKeyUp = [this](int, int) { SAMPLE_SV(); };
    Check9.onClick = quote;

    auto header = [this] { SAMPLE_SV3(); };
    for (ui::TextBox* t : {&Text3, &Text4, &Text5, &Text6}) t->onChange = header;
    for (ui::ComboBox* c : {&Combo2, &Combo3, &Combo4}) c->onClick = header;

    auto footer = [this] { SAMPLE_SV2(); };
    for (ui::TextBox* t : {&Text7, &Text8, &Text2, &Text9}) t->onChange = footer;
    for (ui::CheckBox* c : {&Check3, &Check4, &Check5}) c->onClick = footer;
    for (ui::OptionButton* o : {&Option3, &Option4, &Option5}) o->onClick = footer;

    auto body = [this] { SAMPLE_SV4(); };
    for (ui::TextBox* t : {&Text10, &Text11, &Text12}) t->onChange = body;
    for (ui::CheckBox* c : {&Check6, &Check7, &Check8}) c->onClick = body;
}

// Most stored flags are compared with 1, so any other stored value shows as unticked. The
// body-marker flags mean "off", so those boxes are ticked on 0. Check9 is ticked on any nonzero
// value.
void CFG_SET::Form_Load()
{
    const Shared& shared = app_.shared;
    Label1.SetCaption(shared.editorPath);
    Text1.SetText(shared.quoteMark);
    Check1.SetValue(Tick(shared.netSettings.autoIdList == 1));
    Check2.SetValue(Tick(shared.netSettings.autoBoardList == 1));
    Check3.SetValue(Tick(shared.netSettings.footerOn[0] == 1));
    Check4.SetValue(Tick(shared.netSettings.footerOn[1] == 1));
    Check5.SetValue(Tick(shared.netSettings.footerOn[2] == 1));
    Check6.SetValue(Tick(shared.bodyMarkOff1 == 0));
    Check7.SetValue(Tick(shared.bodyMarkOff2 == 0));
    Check8.SetValue(Tick(shared.bodyMarkOff3 == 0));
    Check9.SetValue(Tick(shared.trimQuoted != 0));
    Text3.SetText(shared.replyHead1);
    Text4.SetText(shared.replyHead2);
    Text5.SetText(shared.replyHead3);
    Text6.SetText(shared.replyHead4);
    Text10.SetText(shared.bodyMark1);
    Text11.SetText(shared.bodyMark2);
    Text12.SetText(shared.bodyMark3);

    for (const char* item : {"シンボル", "ボード名", "非表示"}) Combo2.AddItem(item);
    // A stored choice out of range leaves the combo with no selection. The header preview then
    // shows no board name, and OK keeps the stored value because it only stores indices in range.
    if (shared.replyHeadBoard >= 0 && shared.replyHeadBoard <= 2) Combo2.SetListIndex(shared.replyHeadBoard);
    for (ui::ComboBox* combo : {&Combo3, &Combo4}) {
        combo->AddItem("表示");
        combo->AddItem("非表示");
    }
    if (shared.replyHeadHideNumber == 0 || shared.replyHeadHideNumber == 1)
        Combo3.SetListIndex(shared.replyHeadHideNumber);
    if (shared.replyHeadHideId == 0 || shared.replyHeadHideId == 1) Combo4.SetListIndex(shared.replyHeadHideId);

    // The stored honorific is item 0 and is selected; the fixed choices follow it.
    Combo1.AddItem(shared.honorific);
    for (const char* item : kHonorifics) Combo1.AddItem(item);
    Combo1.SetListIndex(0);

    std::tm now = app_.Now();
    // The dated option's caption shows the current date and time as a sample of the dated line.
    Check4.SetCaption("[２行目]　文字列２　" + DateYYMMDD(now) + WeekdayMark(now) + " " + TimeHHNN(now) + " 文字列３");

    // Any other stored alignment leaves all three options clear; FooterRuleLines then yields the
    // dated line once for each alignment.
    if (shared.netSettings.signAlign == 0) Option3.SetValue(true);
    else if (shared.netSettings.signAlign == 1) Option4.SetValue(true);
    else if (shared.netSettings.signAlign == 2) Option5.SetValue(true);

    Text7.SetText(shared.netSettings.signText[0]);
    Text8.SetText(shared.netSettings.signText[1]);
    Text2.SetText(shared.netSettings.signText[2]);
    Text9.SetText(shared.netSettings.signText[3]);

    // A value equal to the control's initial state raises no event, so
    // every preview is filled once more from the loaded controls.
    SAMPLE_SV();
    SAMPLE_SV4();
    SAMPLE_SV3();
    SAMPLE_SV2();

    CentreOnScreen();
}

// The first line is the sample author followed by the honorific and the mark, e.g. KUREN, then さん,
// then ">". Each quoted line starts with the mark, and when Check9 is ticked the sample passes
// through TrimBlanks first.
void CFG_SET::SAMPLE_SV()
{
    List1.Clear();
    const std::string& mark = Text1.Text();
    List1.AddItem(std::string(kSampleAuthor) + Combo1.Text() + mark);
    for (const char* sample : kSampleQuoted) List1.AddItem(mark + (Check9.Value() == 1 ? TrimBlanks(sample) : sample));
}

// Only ticked marker lines appear, in order; an unticked one leaves no blank line.
void CFG_SET::SAMPLE_SV4()
{
    List4.Clear();
    if (Check6.Value() == 1) List4.AddItem(Text10.Text());
    if (Check7.Value() == 1) List4.AddItem(Text11.Text());
    if (Check8.Value() == 1) List4.AddItem(Text12.Text());
}

// Board index 2 and an unselected combo both give no board text. The number and the ID show only
// at index 0. The strings are joined with no separators: with "[", "-", " " and "]" the sample
// reads "[FREE-01234 ZUK03961]".
void CFG_SET::SAMPLE_SV3()
{
    List3.Clear();
    std::string board;
    if (Combo2.ListIndex() == 0) board = kSampleBoardSymbol;
    else if (Combo2.ListIndex() == 1) board = kSampleBoardName;
    std::string number = Combo3.ListIndex() == 0 ? kSampleNumber : "";
    std::string id = Combo4.ListIndex() == 0 ? kSampleId : "";
    List3.AddItem(Text3.Text() + board + Text4.Text() + number + Text5.Text() + id + Text6.Text());
}

// The optional lines depend on their check boxes. The handle line is always present and comes from
// the shared settings, because the dialog has no handle field.
std::vector<std::string> CFG_SET::FooterRuleLines() const
{
    std::vector<std::string> lines;
    if (Check3.Value() == 1) lines.push_back(Text7.Text());
    if (Check4.Value() == 1) {
        std::tm now = app_.Now();
        std::string dated =
            Text8.Text() + " " + DateYYMMDD(now) + WeekdayMark(now) + " " + TimeHHNN(now) + " " + Text2.Text();
        // Example: with w = 41 the room is 79 - 41 = 38, a centred line gets 19 spaces and a
        // right-aligned one gets 38. An odd room rounds the centre padding down, and any w above
        // 79 gives no padding.
        int w = SjisLength(Text8.Text() + kDatedWidthTemplate + Text2.Text());
        int room = w <= kDatedLineLimit ? kDatedLineLimit - w : 0;
        // Each test admits the line when the other two options are off, so exactly one copy is
        // added when one option is set.
        bool left = Option3.Value(), centre = Option4.Value(), right = Option5.Value();
        if (!centre && !right) lines.push_back(dated);
        if (!left && !right) lines.push_back(std::string(static_cast<std::size_t>(room / 2), ' ') + dated);
        if (!left && !centre) lines.push_back(std::string(static_cast<std::size_t>(room), ' ') + dated);
    }
    lines.push_back(app_.shared.netSettings.handle.empty() ? std::string(kNoHandle) : app_.shared.netSettings.handle);
    if (Check5.Value() == 1) lines.push_back(Text9.Text());
    return lines;
}

void CFG_SET::SAMPLE_SV2()
{
    List2.Clear();
    for (const std::string& line : FooterRuleLines()) List2.AddItem(line);
}

// The busy pointer is set before anything is stored and restored just before the dialog unloads.
void CFG_SET::Command1_Click()
{
    SetMousePointer(ui::kPointerHourglass);
    Shared& shared = app_.shared;
    shared.quoteMark = Text1.Text();
    shared.honorific = Combo1.Text();
    shared.editorPath = Label1.Caption();
    shared.netSettings.autoIdList = Tick(Check1.Value() == 1);
    shared.netSettings.autoBoardList = Tick(Check2.Value() == 1);
    shared.netSettings.footerOn[0] = Tick(Check3.Value() == 1);
    shared.netSettings.footerOn[1] = Tick(Check4.Value() == 1);
    shared.netSettings.footerOn[2] = Tick(Check5.Value() == 1);
    shared.bodyMarkOff1 = Tick(Check6.Value() != 1);
    shared.bodyMarkOff2 = Tick(Check7.Value() != 1);
    shared.bodyMarkOff3 = Tick(Check8.Value() != 1);
    shared.trimQuoted = Tick(Check9.Value() == 1);
    shared.replyHead1 = Text3.Text();
    shared.replyHead2 = Text4.Text();
    shared.replyHead3 = Text5.Text();
    shared.replyHead4 = Text6.Text();
    shared.bodyMark1 = Text10.Text();
    shared.bodyMark2 = Text11.Text();
    shared.bodyMark3 = Text12.Text();
    // An index outside the choices, such as no selection, leaves the stored value as it was.
    if (Combo2.ListIndex() >= 0 && Combo2.ListIndex() <= 2) shared.replyHeadBoard = Combo2.ListIndex();
    if (Combo3.ListIndex() == 0 || Combo3.ListIndex() == 1) shared.replyHeadHideNumber = Combo3.ListIndex();
    if (Combo4.ListIndex() == 0 || Combo4.ListIndex() == 1) shared.replyHeadHideId = Combo4.ListIndex();
    // The alignment is written by three tests in turn; with one option set, exactly one of them
    // fires.
    bool left = Option3.Value(), centre = Option4.Value(), right = Option5.Value();
    if (!centre && !right) shared.netSettings.signAlign = 0;
    if (!left && !right) shared.netSettings.signAlign = 1;
    if (!left && !centre) shared.netSettings.signAlign = 2;
    shared.netSettings.signText[0] = Text7.Text();
    shared.netSettings.signText[1] = Text8.Text();
    shared.netSettings.signText[2] = Text2.Text();
    shared.netSettings.signText[3] = Text9.Text();

    // Runs only after every shared value is set, then the hook runs when one is set; the dialog
    // unloads last.
    SaveRegistrySettings(app_);
    if (app_.hooks.rewriteNetFile) app_.hooks.rewriteNetFile();
    SetMousePointer(ui::kPointerDefault);
    Unload();
}

void CFG_SET::Command2_Click() { Unload(); }

// Filter 1, the programs filter, is selected first, and the chosen file must exist.
ui::FileDialogOptions EditorBrowseOptions(const std::string& initDir)
{
    ui::FileDialogOptions options;
    options.title = "ｴﾃﾞｨﾀｰの設定";
    options.filter = "ﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙ(*.EXE;*.COM)|*.EXE;*.COM|すべてのﾌｧｲﾙ(*.*)|*.*|";
    options.filterIndex = 1;
    options.programFilter = 1;
    options.flags = ui::kOfnFileMustExist | ui::kOfnHideReadOnly;
    options.initDir = initDir;
    return options;
}

// A cancelled dialog or an empty path leaves the editor unchanged. The choice lives only in Label1
// until OK stores it.
void CFG_SET::Command3_Click()
{
    std::optional<std::string> chosen = app_.platform().ShowOpen(EditorBrowseOptions(app_.shared.systemFolder));
    if (!chosen || chosen->empty()) return;
    Label1.SetCaption(*chosen);
}

void CFG_SET::Command4_Click()
{
    IMAGESHOW& full = app_.form<IMAGESHOW>();
    full.SetFooter({Check3.Value() == 1, Check5.Value() == 1, Text7.Text(), Text9.Text()});
    full.List1.AddItem(IMAGESHOW::kTensRuler);
    full.List1.AddItem(IMAGESHOW::kUnitsRuler);
    for (const std::string& line : FooterRuleLines()) full.List1.AddItem(line);
    full.ShowModal();
    if (const std::optional<FooterCorrection>& fix = full.Correction())
        (fix->line == 1 ? Text7 : Text9).SetText(fix->text);
    SAMPLE_SV2();
}

// Opens help at the dialog's own context, set in the constructor.
void CFG_SET::Command14_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace app
