/*
 * Builds the U-command dialog, keeps its input consistent and turns the ticked checkboxes into a
 * line-based script. The constructor lays out every control, puts the option buttons and date/time
 * boxes inside their frames and connects each click to a member function. Form_Load sets the
 * default options, hides every value group and fills the date and time with the current time. Each
 * checkbox click shows or hides its own group. OK checks that at least one item is ticked, then
 * passes ScriptLines to SaveCommandScript. The dialog closes only when that call returns true.
 */
#include "network/UCommandScriptDialog.h"

#include <cstdio>

#include "app/Application.h"
#include "network/CommandScript.h"

namespace network {

namespace {

// Set as the form's help context in the constructor; ShowHelpTopic reads it back through
// HelpContextID.
constexpr int kHelpContextUCommand = 87;

// Passes these texts and kUCommandFile to SaveCommandScript when OK is pressed.
const CommandScript kUCommandScript{"Ｕｺﾏﾝﾄﾞの設定変更ﾌｧｲﾙ名指定", kUCommandFile, "Ｕｺﾏﾝﾄﾞの設定変更のﾌｧｲﾙﾞを【",
                                    "Ｕｺﾏﾝﾄﾞの設定変更のﾌｧｲﾙのファイル名が指定できませんでした。 "};

// Returns the value modulo 100 as two zero-padded digits, which matches the two-character limit on
// the date and time boxes.
std::string TwoDigits(int n)
{
    char buf[8];
    // Adding 100 before the second modulo keeps negative input in 0..99. For example, 2024 gives
    // "24", 7 gives "07" and -3 gives "97".
    std::snprintf(buf, sizeof buf, "%02d", ((n % 100) + 100) % 100);
    return buf;
}

// The answer of the selected option of a group.
std::string Answer(std::initializer_list<std::pair<const ui::OptionButton*, const char*>> group)
{
    // Returns the first selected option's answer, so list order decides between several selected
    // buttons; if none is selected the result is an empty line.
    for (const auto& [option, answer] : group)
        if (option->Value()) return answer;
    return {};
}

// Three two-digit fields in a frame, left to right, with a separator label
// of the given width between each two.
void PlaceFields(ui::Frame& frame, std::initializer_list<ui::TextBox*> fields,
                 std::initializer_list<ui::Label*> separators, double separatorWidth)
{
    // Fields are 600 wide with 60 of gap. For the date (separator width 240) the fields land at x
    // 120, 1080 and 2040, with the separators at 780 and 1740.
    double x = 120;
    auto separator = separators.begin();
    for (ui::TextBox* field : fields) {
        field->SetContainer(&frame);
        field->Move(x, 240, 600, 315);
        x += 660;
        // Stops once the separators run out. With two separators the third field is the last one
        // placed, and any further fields would be left unplaced.
        if (separator == separators.end()) break;
        (*separator)->SetContainer(&frame);
        (*separator)->Move(x, 270, separatorWidth, 285);
        x += separatorWidth + 60;
        ++separator;
    }
}

} // namespace

// Builds a dialog-kind form on the application's desktop. All positions below are in the form's
// own coordinates.
UCommandScriptDialog::UCommandScriptDialog(app::Application& app)
    : ui::Form(app.desktop(), "UCommandScriptDialog", ui::FormKind::Dialog), app_(app)
{
    SetCaption("Ｕｺﾏﾝﾄﾞの設定変更");
    SetHelpContextID(kHelpContextUCommand);
    Move(0, 0, 8880, 5220);

    introLabel.Move(120, 120, 8520, 255);
    searchListNote.Move(120, 420, 8520, 255);

    menuModeCheck.Move(120, 900, 2040, 300);
    menuModeFrame.Move(2280, 780, 6360, 600);
    // Once a button is inside a frame, its Move coordinates are relative to that frame rather than
    // the form.
    for (ui::OptionButton* o : {&ankOption, &shiftJisOption, &ansiOption}) o->SetContainer(&menuModeFrame);
    ankOption.Move(120, 240, 1200, 300);
    shiftJisOption.Move(1440, 240, 1440, 300);
    ansiOption.Move(3000, 240, 1200, 300);

    profileCheck.Move(120, 1560, 2040, 300);
    profileBox.Move(2280, 1530, 6360, 315);
    // Limits the profile text to 42 characters; the value is written unchanged as one script line.
    profileBox.SetMaxLength(42);

    lastLoginCheck.Move(120, 2220, 2160, 300);
    loginDateFrame.Move(2280, 1980, 2640, 660);
    // The time frame uses wider separators (300), so its fields sit at 120, 1140 and 2160.
    PlaceFields(loginDateFrame, {&yearBox, &monthBox, &dayBox}, {&yearMonthSeparator, &monthDaySeparator}, 240);
    loginTimeFrame.Move(5760, 1980, 2880, 660);
    PlaceFields(loginTimeFrame, {&hourBox, &minuteBox, &secondBox}, {&hourMinuteSeparator, &minuteSecondSeparator},
                300);
    // Two characters matches what TwoDigits writes into these boxes in Form_Load.
    for (ui::TextBox* t : {&yearBox, &monthBox, &dayBox, &hourBox, &minuteBox, &secondBox}) t->SetMaxLength(2);
    // Every field goes into the script, in Shift-JIS.
    for (ui::TextBox* t : {&profileBox, &yearBox, &monthBox, &dayBox, &hourBox, &minuteBox, &secondBox})
        t->SetShiftJisOnly(true);

    telegramCheck.Move(120, 2880, 2040, 300);
    telegramFrame.Move(2280, 2760, 6360, 600);
    for (ui::OptionButton* o : {&acceptAllTelegramsOption, &membersOnlyTelegramsOption, &refuseAllTelegramsOption})
        o->SetContainer(&telegramFrame);
    acceptAllTelegramsOption.Move(120, 240, 1680, 300);
    membersOnlyTelegramsOption.Move(1860, 240, 2040, 300);
    refuseAllTelegramsOption.Move(3960, 240, 1620, 300);

    protocolCheck.Move(120, 3600, 2040, 300);
    protocolFrame.Move(2280, 3480, 6360, 600);
    for (ui::OptionButton* o : {&ymodemGOption, &ymodemOption, &quickVanOption, &xmodemOption})
        o->SetContainer(&protocolFrame);
    ymodemGOption.Move(120, 240, 1440, 300);
    ymodemOption.Move(1620, 240, 1200, 300);
    quickVanOption.Move(2880, 240, 1320, 300);
    xmodemOption.Move(4260, 240, 2040, 300);

    okButton.Move(4680, 4260, 1200, 375);
    okButton.SetDefault(true);
    cancelButton.Move(6060, 4260, 1200, 375);
    cancelButton.SetCancel(true);
    helpButton.Move(7440, 4260, 1200, 375);

    // Each handler captures this; the controls are members of the form, so they live exactly as
    // long as the handlers' target.
    menuModeCheck.onClick = [this] { ShowMenuModeChoice(); };
    profileCheck.onClick = [this] { ShowProfileBox(); };
    lastLoginCheck.onClick = [this] { ShowLoginChoice(); };
    telegramCheck.onClick = [this] { ShowTelegramChoice(); };
    protocolCheck.onClick = [this] { ShowProtocolChoice(); };
    okButton.onClick = [this] { SaveScript(); };
    cancelButton.onClick = [this] { Cancel(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

// Runs on every opening, so earlier choices are replaced by the defaults and the current time.
void UCommandScriptDialog::Form_Load()
{
    CentreOnScreen();

    // Selects one option in each group so that Answer has an answer to give whenever the group is
    // ticked.
    shiftJisOption.SetValue(true);
    acceptAllTelegramsOption.SetValue(true);
    ymodemGOption.SetValue(true);
    // Every value group starts hidden; a checkbox click shows its group.
    for (ui::Control* c : {static_cast<ui::Control*>(&menuModeFrame), static_cast<ui::Control*>(&profileBox),
                           static_cast<ui::Control*>(&loginDateFrame), static_cast<ui::Control*>(&loginTimeFrame),
                           static_cast<ui::Control*>(&telegramFrame), static_cast<ui::Control*>(&protocolFrame)})
        c->SetVisible(false);

    // The year keeps only its last two digits: tm_year 124 becomes 2024, which becomes "24";
    // tm_mon is zero-based, hence the +1.
    std::tm now = app_.Now();
    yearBox.SetText(TwoDigits(now.tm_year + 1900));
    monthBox.SetText(TwoDigits(now.tm_mon + 1));
    dayBox.SetText(TwoDigits(now.tm_mday));
    hourBox.SetText(TwoDigits(now.tm_hour));
    minuteBox.SetText(TwoDigits(now.tm_min));
    secondBox.SetText(TwoDigits(now.tm_sec));
}

// Each item's values show while its box is ticked; an option group shown
// again starts from its default.
void UCommandScriptDialog::ShowMenuModeChoice()
{
    // Only a checkbox value of 1 counts as ticked. Showing the group again resets its choice to
    // Shift-JIS, so an earlier pick is lost when the box is unticked and ticked again.
    menuModeFrame.SetVisible(menuModeCheck.Value() == 1);
    if (menuModeFrame.Visible()) shiftJisOption.SetValue(true);
}

void UCommandScriptDialog::ShowProfileBox() { profileBox.SetVisible(profileCheck.Value() == 1); }

void UCommandScriptDialog::ShowLoginChoice()
{
    // Unlike the option groups, the date and time keep whatever was typed when they are hidden and
    // shown again.
    loginDateFrame.SetVisible(lastLoginCheck.Value() == 1);
    loginTimeFrame.SetVisible(lastLoginCheck.Value() == 1);
}

void UCommandScriptDialog::ShowTelegramChoice()
{
    telegramFrame.SetVisible(telegramCheck.Value() == 1);
    if (telegramFrame.Visible()) acceptAllTelegramsOption.SetValue(true);
}

void UCommandScriptDialog::ShowProtocolChoice()
{
    protocolFrame.SetVisible(protocolCheck.Value() == 1);
    if (protocolFrame.Visible()) ymodemGOption.SetValue(true);
}

// Reads only the checkboxes, not which controls are visible. For example, with only menu mode
// ticked and ANK chosen, the result is ";U", "1", "1", ";". A ticked profile adds "3", the text
// and "Y".
std::vector<std::string> UCommandScriptDialog::ScriptLines() const
{
    // The script always opens with ";U" and closes with ";", even when no item is ticked.
    std::vector<std::string> lines{";U"};
    if (menuModeCheck.Value() == 1) {
        lines.emplace_back("1");
        lines.push_back(Answer({{&ankOption, "1"}, {&shiftJisOption, "2"}, {&ansiOption, "3"}}));
    }
    if (profileCheck.Value() == 1) {
        lines.emplace_back("3");
        lines.push_back(profileBox.Text());
        lines.emplace_back("Y");
    }
    if (lastLoginCheck.Value() == 1) {
        lines.emplace_back("5");
        lines.push_back(yearBox.Text() + "-" + monthBox.Text() + "-" + dayBox.Text());
        lines.push_back(hourBox.Text() + ":" + minuteBox.Text() + ":" + secondBox.Text());
    }
    if (telegramCheck.Value() == 1) {
        lines.emplace_back("9");
        lines.push_back(Answer(
            {{&acceptAllTelegramsOption, "1"}, {&membersOnlyTelegramsOption, "2"}, {&refuseAllTelegramsOption, "3"}}));
    }
    if (protocolCheck.Value() == 1) {
        lines.emplace_back("10");
        lines.push_back(
            Answer({{&ymodemGOption, "5"}, {&ymodemOption, "4"}, {&quickVanOption, "6"}, {&xmodemOption, "1"}}));
    }
    lines.emplace_back(";");
    return lines;
}

// OK: the script of the ticked items, saved where the user chooses.
void UCommandScriptDialog::SaveScript()
{
    // The check is needed because ScriptLines would otherwise return only the opening and closing
    // lines.
    bool anyTicked = false;
    for (const ui::CheckBox* c : {&menuModeCheck, &profileCheck, &lastLoginCheck, &telegramCheck, &protocolCheck})
        anyTicked = anyTicked || c->Value() == 1;
    if (!anyTicked) {
        app_.MsgBox("設定されていません。チェックボックスをチェックして、該当の設定をして下さい。", ui::kMbExclamation);
        return;
    }
    // Closes the dialog only when SaveCommandScript returns true; otherwise the dialog stays open
    // with its settings.
    if (SaveCommandScript(app_, *this, kUCommandScript, ScriptLines())) Unload();
}

// ｷｬﾝｾﾙ: nothing is written.
void UCommandScriptDialog::Cancel() { Unload(); }

// Opens the help topic set in the constructor.
void UCommandScriptDialog::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
