/*
 * Builds the settings dialog for the U command. Each checkbox shows or hides its group of values.
 * OK turns the ticked items into a script of lines that SaveCommandScript writes where the user
 * chooses. The option groups start from fixed defaults, and the date and time fields start from
 * the application's current time. Nothing is written on Cancel or the close box, and the dialog
 * stays open when the save does not succeed.
 */
#include "network/UCOMMD.h"

#include <cstdio>

#include "app/Application.h"
#include "network/CommandScript.h"

namespace network {

namespace {

// Help context id of this dialog, set in the constructor and passed to ShowHelp by Command3.
constexpr int kHelpContextUCommand = 87;

const CommandScript kUCommandScript{"Ｕｺﾏﾝﾄﾞの設定変更ﾌｧｲﾙ名指定", kUCommandFile, "Ｕｺﾏﾝﾄﾞの設定変更のﾌｧｲﾙﾞを【",
                                    "Ｕｺﾏﾝﾄﾞの設定変更のﾌｧｲﾙのファイル名が指定できませんでした。 "};

std::string TwoDigits(int n)
{
    char buf[8];
    // The double modulo keeps the value in 0..99 even for a negative n. For example, 2024 gives
    // "24", 7 gives "07" and -5 gives "95".
    std::snprintf(buf, sizeof buf, "%02d", ((n % 100) + 100) % 100);
    return buf;
}

// The answer of the selected option of a group.
std::string Answer(std::initializer_list<std::pair<const ui::OptionButton*, const char*>> group)
{
    // The first selected option wins; with none selected the answer is empty, which still takes
    // one line in the script.
    for (const auto& [option, answer] : group)
        if (option->Value()) return answer;
    return {};
}

// Three two-digit fields in a frame, left to right, with a separator label
// of the given width between each two.
void PlaceFields(ui::Frame& frame, std::initializer_list<ui::TextBox*> fields,
                 std::initializer_list<ui::Label*> separators, double separatorWidth)
{
    // With a separator width of 240, the fields land at 120, 1080 and 2040, ending at 2640, which
    // is exactly Frame2's width. With 300, they land at 120, 1140 and 2160, ending at 2760, inside
    // Frame3's 2880.
    double x = 120;
    auto separator = separators.begin();
    for (ui::TextBox* field : fields) {
        field->SetContainer(&frame);
        field->Move(x, 240, 600, 315);
        x += 660;
        // The loop stops after the last separator, so a field list longer than separators plus one
        // places only one more field.
        if (separator == separators.end()) break;
        (*separator)->SetContainer(&frame);
        (*separator)->Move(x, 270, separatorWidth, 285);
        x += separatorWidth + 60;
        ++separator;
    }
}

} // namespace

UCOMMD::UCOMMD(app::Application& app) : ui::Form(app.desktop(), "UCOMMD", ui::FormKind::Dialog), app_(app)
{
    SetCaption("Ｕｺﾏﾝﾄﾞの設定変更");
    SetHelpContextID(kHelpContextUCommand);
    Move(0, 0, 8160, 5220);

    Label1.Move(120, 120, 7800, 255);
    Label2.Move(120, 420, 7800, 255);

    Check1.Move(120, 900, 2040, 300);
    Frame1.Move(2280, 780, 5640, 600);
    for (ui::OptionButton* o : {&Option1, &Option2, &Option3}) o->SetContainer(&Frame1);
    Option1.Move(120, 240, 1200, 300);
    Option2.Move(1440, 240, 1440, 300);
    Option3.Move(3000, 240, 1200, 300);

    Check2.Move(120, 1560, 2040, 300);
    Text1.Move(2280, 1530, 5640, 315);
    // Text1 takes up to 42; the six date and time fields below take two each.
    Text1.SetMaxLength(42);

    Check3.Move(120, 2220, 2160, 300);
    Frame2.Move(2280, 1980, 2640, 660);
    PlaceFields(Frame2, {&Text2, &Text3, &Text4}, {&Label3, &Label4}, 240);
    Frame3.Move(5040, 1980, 2880, 660);
    PlaceFields(Frame3, {&Text5, &Text6, &Text7}, {&Label5, &Label6}, 300);
    for (ui::TextBox* t : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) t->SetMaxLength(2);
    // Every field goes into the script, in Shift-JIS.
    for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) t->SetShiftJisOnly(true);

    Check4.Move(120, 2880, 2040, 300);
    Frame4.Move(2280, 2760, 5640, 600);
    for (ui::OptionButton* o : {&Option4, &Option5, &Option6}) o->SetContainer(&Frame4);
    Option4.Move(120, 240, 1680, 300);
    Option5.Move(1860, 240, 2040, 300);
    Option6.Move(3960, 240, 1620, 300);

    Check5.Move(120, 3600, 2040, 300);
    Frame5.Move(2280, 3480, 5640, 600);
    for (ui::OptionButton* o : {&Option7, &Option8, &Option9, &Option10}) o->SetContainer(&Frame5);
    Option7.Move(120, 240, 1260, 300);
    Option8.Move(1440, 240, 1080, 300);
    Option9.Move(2580, 240, 1260, 300);
    Option10.Move(3900, 240, 1680, 300);

    Command1.Move(3960, 4260, 1200, 375);
    Command1.SetDefault(true);
    Command2.Move(5340, 4260, 1200, 375);
    Command2.SetCancel(true);
    Command3.Move(6720, 4260, 1200, 375);

    Check1.onClick = [this] { Check1_Click(); };
    Check2.onClick = [this] { Check2_Click(); };
    Check3.onClick = [this] { Check3_Click(); };
    Check4.onClick = [this] { Check4_Click(); };
    Check5.onClick = [this] { Check5_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}

void UCOMMD::Form_Load()
{
    CentreOnScreen();

    // Defaults of the three option groups; they are restored each time their checkbox shows the
    // group again.
    Option2.SetValue(true);
    Option4.SetValue(true);
    Option7.SetValue(true);
    // Every value group starts hidden, matching the unticked checkboxes.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Frame1), static_cast<ui::Control*>(&Text1), static_cast<ui::Control*>(&Frame2),
          static_cast<ui::Control*>(&Frame3), static_cast<ui::Control*>(&Frame4), static_cast<ui::Control*>(&Frame5)})
        c->SetVisible(false);

    std::tm now = app_.Now();
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted before the two-digit cut.
    Text2.SetText(TwoDigits(now.tm_year + 1900));
    Text3.SetText(TwoDigits(now.tm_mon + 1));
    Text4.SetText(TwoDigits(now.tm_mday));
    Text5.SetText(TwoDigits(now.tm_hour));
    Text6.SetText(TwoDigits(now.tm_min));
    Text7.SetText(TwoDigits(now.tm_sec));
}

// Each item's values show while its box is ticked; an option group shown
// again starts from its default.
void UCOMMD::Check1_Click()
{
    Frame1.SetVisible(Check1.Value() == 1);
    // The option is reset only when the group becomes visible, so unticking keeps the selection
    // until the next tick.
    if (Frame1.Visible()) Option2.SetValue(true);
}

// Text1 keeps its text while hidden, and it is used again if the box is ticked once more.
void UCOMMD::Check2_Click() { Text1.SetVisible(Check2.Value() == 1); }

void UCOMMD::Check3_Click()
{
    Frame2.SetVisible(Check3.Value() == 1);
    Frame3.SetVisible(Check3.Value() == 1);
}

void UCOMMD::Check4_Click()
{
    Frame4.SetVisible(Check4.Value() == 1);
    if (Frame4.Visible()) Option4.SetValue(true);
}

void UCOMMD::Check5_Click()
{
    Frame5.SetVisible(Check5.Value() == 1);
    if (Frame5.Visible()) Option7.SetValue(true);
}

// ScriptLines reads the checkboxes, not whether the groups are visible. For example, with only
// Check1 ticked and Option2 selected, the result is {";U", "1", "2", ";"}.
std::vector<std::string> UCOMMD::ScriptLines() const
{
    std::vector<std::string> lines{";U"};
    if (Check1.Value() == 1) {
        lines.emplace_back("1");
        lines.push_back(Answer({{&Option1, "1"}, {&Option2, "2"}, {&Option3, "3"}}));
    }
    if (Check2.Value() == 1) {
        lines.emplace_back("3");
        lines.push_back(Text1.Text());
        lines.emplace_back("Y");
    }
    if (Check3.Value() == 1) {
        lines.emplace_back("5");
        // Date and time become two lines. For example, "24-03-05" and "13:07:09" for the 5th of
        // March 2024 at 13:07:09.
        lines.push_back(Text2.Text() + "-" + Text3.Text() + "-" + Text4.Text());
        lines.push_back(Text5.Text() + ":" + Text6.Text() + ":" + Text7.Text());
    }
    if (Check4.Value() == 1) {
        lines.emplace_back("9");
        lines.push_back(Answer({{&Option4, "1"}, {&Option5, "2"}, {&Option6, "3"}}));
    }
    if (Check5.Value() == 1) {
        lines.emplace_back("10");
        // The answers of this group do not follow the order of its buttons: Option7 gives "5",
        // Option8 "4", Option9 "6" and Option10 "1".
        lines.push_back(Answer({{&Option7, "5"}, {&Option8, "4"}, {&Option9, "6"}, {&Option10, "1"}}));
    }
    lines.emplace_back(";");
    return lines;
}

// OK: the script of the ticked items, saved where the user chooses.
void UCOMMD::Command1_Click()
{
    bool anyTicked = false;
    for (const ui::CheckBox* c : {&Check1, &Check2, &Check3, &Check4, &Check5})
        anyTicked = anyTicked || c->Value() == 1;
    // With no item ticked, the script would hold only ";U" and ";", so it is refused before any
    // save is offered.
    if (!anyTicked) {
        app_.MsgBox("設定されていません。チェックボックスをチェックして、該当の設定をして下さい。", ui::kMbExclamation);
        return;
    }
    // The dialog closes only when the save succeeds; otherwise it stays open with its settings.
    if (SaveCommandScript(app_, *this, kUCommandScript, ScriptLines())) Unload();
}

// ｷｬﾝｾﾙ: nothing is written.
void UCOMMD::Command2_Click() { Unload(); }

// Uses the help context id set in the constructor.
void UCOMMD::Command3_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
