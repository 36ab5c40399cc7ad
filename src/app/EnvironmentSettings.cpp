/*
 * Builds and runs the environment settings dialog over app_.shared. Layout puts every control on
 * one of six tab pages and Bind attaches the handlers. Form_Load copies the shared values into the
 * controls and then fills the four previews. Each change handler rebuilds one preview from the
 * controls alone, so shared changes only when SaveSettings copies every control back, writes the
 * registry settings and calls the net-file rewrite hook, or when the full-footer dialog saves its
 * own edit. FooterRuleLines is the one footer builder, used by both the footer preview and that
 * dialog.
 */
#include "app/EnvironmentSettings.h"

#include <ctime>
#include <initializer_list>
#include <optional>
#include <tuple>

#include "app/Application.h"
#include "app/DateText.h"
#include "app/FullFooterDialog.h"
#include "app/Registry.h"
#include "app/Sjis.h"

namespace app {

namespace {

// Registered with SetHelpContextID in the constructor and read back through HelpContextID by
// ShowHelpTopic.
constexpr int kHelpContextSettings = 83;

// Fixed text for the quote preview. The first preview line is this author followed by the
// honorific and the mark, and each kSampleQuoted entry then follows as a quoted line.
constexpr const char* kSampleAuthor = "KUREN";
constexpr const char* kSampleQuoted[] = {"　TOMAL97は、ログ閲覧ツールです。", "　ｵﾌﾗｲﾝでのログ閲覧、レスポンス書き込み",
                                         "を支援します。"};
// Values the header preview puts in the board, number and ID slots; the board combo picks between
// the symbol and the name.
constexpr const char* kSampleBoardSymbol = "FREE";
constexpr const char* kSampleBoardName = "フリートーク";
constexpr const char* kSampleNumber = "01234";
constexpr const char* kSampleId = "ZUK03961";
// Used as the handle line in FooterRuleLines when the network's handle is empty, so the preview
// still shows a third line.
constexpr const char* kNoHandle = "＜＜ハンドルが登録されていません＞＞";
// Measured together with the prefix and suffix to get the dated line's width, so the padding does
// not vary with the current date or time.
constexpr const char* kDatedWidthTemplate = " yy/mm/dd(日) hh:nn ";
// The width the dated line is padded towards: room is 79 minus the measured width, or 0 when the
// width is over 79.
constexpr int kDatedLineLimit = 79;

// Stock honorifics, listed in the combo after the saved one.
constexpr const char* kHonorifics[] = {"さん", "さま", "どの", "くん", "様", "殿", "君"};

// Turns a condition into the 1/0 used both for check-box values and for the stored flags.
int Tick(bool on) { return on ? 1 : 0; }

} // namespace

// Layout runs before Bind, so no handler is attached while controls are placed and set up; the
// values are loaded later, in Form_Load.
EnvironmentSettings::EnvironmentSettings(Application& app)
    : ui::Form(app.desktop(), "EnvironmentSettings", ui::FormKind::Dialog), app_(app)
{
    SetCaption("環境設定");
    SetHelpContextID(kHelpContextSettings);
    Layout();
    Bind();
}

void EnvironmentSettings::Layout()
{
    Move(0, 0, 10680, 6840);
    titleLabel.Move(120, 120, 3000, 300);
    titleLabel.SetFontBold(true);
    tabs.Move(120, 480, 10320, 5160);
    okButton.Move(6120, 5820, 1320, 420);
    okButton.SetDefault(true);
    cancelButton.Move(7560, 5820, 1320, 420);
    cancelButton.SetCancel(true);
    helpButton.Move(9000, 5820, 1320, 420);

    // Puts each listed control on page `tab` of the tab strip; the page indices follow the caption
    // order given to tabs.
    auto onTab = [this](int tab, std::initializer_list<ui::Control*> controls) {
        for (ui::Control* c : controls) c->SetContainer(&tabs, tab);
    };
    onTab(0, {&editorHeading, &editorPathLabel, &browseEditorButton, &editorCommonNote});
    onTab(1, {&replyHead1Label, &replyHead1Box, &replyHeadBoardLabel, &replyHeadBoardCombo, &replyHead2Label,
              &replyHead2Box, &replyHeadNumberLabel, &replyHeadNumberCombo, &replyHead3Label, &replyHead3Box,
              &replyHeadIdLabel, &replyHeadIdCombo, &replyHead4Label, &replyHead4Box, &replyHeadLegend,
              &replyHeadSampleHeading, &replyHeadSample, &replyHeadCommonNote});
    onTab(2, {&quoteMarkLabel, &quoteMarkBox, &honorificLabel, &honorificCombo, &trimQuotedCheck, &quoteSampleHeading,
              &quoteSample, &quoteCommonNote});
    // The footer page is the one page without the note saying the setting is common to all
    // networks, because its texts and switches live in netSettings and are written with the
    // network file.
    onTab(3, {&footerLine1Check, &footerLine2Check, &footerHandleLineLabel, &footerLine4Check, &footerLine1Label,
              &footerLine1Box, &footerDatePrefixLabel, &footerDatePrefixBox, &footerDateSuffixLabel,
              &footerDateSuffixBox, &footerLine4Label, &footerLine4Box, &footerAlignFrame, &showFullFooterButton,
              &footerSampleHeading, &footerSample});
    onTab(4, {&listUpdateHeading, &autoIdListCheck, &autoBoardListCheck, &listUpdateCommonNote});
    onTab(5, {&bodyMarkHeadingTop, &bodyMarkHeadingBottom, &bodyMark1Check, &bodyMark2Check, &bodyMark3Check,
              &bodyMark1Label, &bodyMark1Box, &bodyMark2Label, &bodyMark2Box, &bodyMark3Label, &bodyMark3Box,
              &bodyMarkSampleHeading, &bodyMarkSample, &bodyMarkCommonNote});
    // The five notes share one position, each on a different page.
    for (ui::Label* note :
         {&editorCommonNote, &replyHeadCommonNote, &quoteCommonNote, &listUpdateCommonNote, &bodyMarkCommonNote})
        note->Move(240, 4740, 3000, 255);

    // "エディター"
    editorHeading.Move(240, 600, 4000, 255);
    editorPathLabel.Move(240, 960, 8400, 330);
    editorPathLabel.SetBorderStyle(1);
    editorPathLabel.SetBackColor(ui::kWhite);
    browseEditorButton.Move(8760, 930, 1200, 390);

    // "ヘッダー"
    int y = 600;
    // Four header rows 420 apart from y = 600 (600, 1020, 1440, 1860). Each row pairs a text box
    // with the combo for the slot that follows it; the last text box has no slot after it.
    for (auto [label, text, comboLabel, combo] :
         {std::tuple<ui::Label*, ui::TextBox*, ui::Label*, ui::ComboBox*>{&replyHead1Label, &replyHead1Box,
                                                                          &replyHeadBoardLabel, &replyHeadBoardCombo},
          {&replyHead2Label, &replyHead2Box, &replyHeadNumberLabel, &replyHeadNumberCombo},
          {&replyHead3Label, &replyHead3Box, &replyHeadIdLabel, &replyHeadIdCombo},
          {&replyHead4Label, &replyHead4Box, nullptr, nullptr}}) {
        label->Move(240, y + 60, 900, 255);
        text->Move(1200, y, 4200, 330);
        // The fourth row's null label and combo are skipped.
        if (comboLabel) comboLabel->Move(5640, y + 60, 1200, 255);
        if (combo) combo->Move(6900, y, 1800, 330);
        y += 420;
    }
    replyHeadLegend.Move(240, 2340, 9840, 255);
    replyHeadSampleHeading.Move(240, 2760, 3000, 255);
    replyHeadSample.Move(240, 3060, 9840, 1500);

    // "引用マーク"
    quoteMarkLabel.Move(240, 660, 1200, 255);
    quoteMarkBox.Move(1440, 600, 1200, 330);
    honorificLabel.Move(2880, 660, 600, 255);
    honorificCombo.Move(3540, 600, 1800, 330);
    trimQuotedCheck.Move(5640, 600, 3600, 330);
    quoteSampleHeading.Move(240, 1140, 3000, 255);
    quoteSample.Move(240, 1440, 9840, 1500);

    // "フッター"
    footerLine1Check.Move(240, 540, 4800, 300);
    footerLine2Check.Move(240, 840, 6600, 300);
    footerHandleLineLabel.Move(480, 1170, 4200, 255);
    footerLine4Check.Move(240, 1440, 4800, 300);
    footerLine1Label.Move(240, 1860, 900, 255);
    footerLine1Box.Move(1200, 1800, 4200, 330);
    footerDatePrefixLabel.Move(240, 2280, 900, 255);
    footerDatePrefixBox.Move(1200, 2220, 2700, 330);
    footerDateSuffixLabel.Move(4080, 2280, 900, 255);
    footerDateSuffixBox.Move(5040, 2220, 2700, 330);
    footerLine4Label.Move(240, 2700, 900, 255);
    footerLine4Box.Move(1200, 2640, 4200, 330);
    footerAlignFrame.Move(7080, 480, 3000, 780);
    // Moves the options into the frame; the small positions below are within it.
    for (ui::OptionButton* o : {&alignLeftOption, &alignCentreOption, &alignRightOption})
        o->SetContainer(&footerAlignFrame);
    alignLeftOption.Move(120, 330, 900, 300);
    alignCentreOption.Move(1020, 330, 900, 300);
    alignRightOption.Move(1920, 330, 960, 300);
    showFullFooterButton.Move(8040, 2610, 1560, 390);
    footerSampleHeading.Move(240, 3060, 3000, 255);
    footerSample.Move(120, 3330, 10080, 1740);

    // "リスト更新"
    listUpdateHeading.Move(240, 660, 9600, 255);
    autoIdListCheck.Move(480, 1080, 5400, 300);
    autoBoardListCheck.Move(480, 1440, 5400, 300);

    // "本文位置"
    bodyMarkHeadingTop.Move(240, 600, 5400, 255);
    bodyMarkHeadingBottom.Move(240, 870, 5400, 255);
    y = 1200;
    // Three marker rows from y = 1200, 390 apart, each holding a check box, a label and a text
    // box.
    for (auto [check, label, text] :
         {std::tuple<ui::CheckBox*, ui::Label*, ui::TextBox*>{&bodyMark1Check, &bodyMark1Label, &bodyMark1Box},
          {&bodyMark2Check, &bodyMark2Label, &bodyMark2Box},
          {&bodyMark3Check, &bodyMark3Label, &bodyMark3Box}}) {
        check->Move(240, y, 2880, 300);
        label->Move(3240, y + 30, 900, 255);
        text->Move(4200, y, 5640, 330);
        y += 390;
    }
    bodyMarkSampleHeading.Move(240, 2460, 3000, 255);
    bodyMarkSample.Move(240, 2760, 9840, 1500);

    // A fixed-width font for the previews and the quote fields, so that space padding, such as the
    // dated line's centring, shows at the width that was counted.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&quoteSample, &footerSample, &bodyMarkSample,
                                                              &quoteMarkBox, &honorificCombo})
        c->SetFontName(ui::kFixedFont);
    // Every field goes into the compositions (the footer into the settings
    // file too), in Shift-JIS.
    for (ui::TextBox* box :
         {&quoteMarkBox, &footerDateSuffixBox, &replyHead1Box, &replyHead2Box, &replyHead3Box, &replyHead4Box,
          &footerLine1Box, &footerDatePrefixBox, &footerLine4Box, &bodyMark1Box, &bodyMark2Box, &bodyMark3Box})
        box->SetShiftJisOnly(true);
    honorificCombo.SetShiftJisOnly(true);

    // Each page row by row, then the buttons under the pages.
    SetTabOrder(
        {&browseEditorButton,  &replyHead1Box,       &replyHeadBoardCombo, &replyHead2Box,        &replyHeadNumberCombo,
         &replyHead3Box,       &replyHeadIdCombo,    &replyHead4Box,       &replyHeadSample,      &quoteMarkBox,
         &honorificCombo,      &trimQuotedCheck,     &quoteSample,         &footerLine1Check,     &footerLine2Check,
         &alignLeftOption,     &alignCentreOption,   &alignRightOption,    &footerLine4Check,     &footerLine1Box,
         &footerDatePrefixBox, &footerDateSuffixBox, &footerLine4Box,      &showFullFooterButton, &footerSample,
         &autoIdListCheck,     &autoBoardListCheck,  &bodyMark1Check,      &bodyMark1Box,         &bodyMark2Check,
         &bodyMark2Box,        &bodyMark3Check,      &bodyMark3Box,        &bodyMarkSample,       &okButton,
         &cancelButton,        &helpButton});
}

void EnvironmentSettings::Bind()
{
    // OK saves and closes. Cancel only unloads, which drops every edit, because shared is
    // untouched until SaveSettings.
    okButton.onClick = [this] { SaveSettings(); };
    cancelButton.onClick = [this] { Cancel(); };
    browseEditorButton.onClick = [this] { BrowseForEditor(); };
    showFullFooterButton.onClick = [this] { ShowFullFooter(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };

    // Any change to the mark, the honorific or the trim option rebuilds the quote preview. The
    // honorific combo also refreshes on key release, so text typed or chosen with keys shows as
    // well as a click.
    auto quote = [this] { ShowQuoteSample(); };
    quoteMarkBox.onChange = quote;
    honorificCombo.onClick = quote;
    honorificCombo.onKeyUp = [this](int, int) { ShowQuoteSample(); };
    trimQuotedCheck.onClick = quote;

    auto header = [this] { ShowReplyHeadSample(); };
    // Header text boxes refresh on every change; the three slot combos refresh on click.
    for (ui::TextBox* t : {&replyHead1Box, &replyHead2Box, &replyHead3Box, &replyHead4Box}) t->onChange = header;
    for (ui::ComboBox* c : {&replyHeadBoardCombo, &replyHeadNumberCombo, &replyHeadIdCombo}) c->onClick = header;

    auto footer = [this] { ShowFooterSample(); };
    for (ui::TextBox* t : {&footerLine1Box, &footerDatePrefixBox, &footerDateSuffixBox, &footerLine4Box})
        t->onChange = footer;
    for (ui::CheckBox* c : {&footerLine1Check, &footerLine2Check, &footerLine4Check}) c->onClick = footer;
    for (ui::OptionButton* o : {&alignLeftOption, &alignCentreOption, &alignRightOption}) o->onClick = footer;

    auto body = [this] { ShowBodyMarkSample(); };
    for (ui::TextBox* t : {&bodyMark1Box, &bodyMark2Box, &bodyMark3Box}) t->onChange = body;
    for (ui::CheckBox* c : {&bodyMark1Check, &bodyMark2Check, &bodyMark3Check}) c->onClick = body;
}

// Copies app_.shared into the controls. The combo items are added here, so each index is set only
// after its list exists.
void EnvironmentSettings::Form_Load()
{
    const Shared& shared = app_.shared;
    editorPathLabel.SetCaption(shared.editorPath);
    quoteMarkBox.SetText(shared.quoteMark);
    // A stored flag counts as on only when it is exactly 1; any other value leaves the box
    // unticked.
    autoIdListCheck.SetValue(Tick(shared.netSettings.autoIdList == 1));
    autoBoardListCheck.SetValue(Tick(shared.netSettings.autoBoardList == 1));
    footerLine1Check.SetValue(Tick(shared.netSettings.footerOn[0] == 1));
    footerLine2Check.SetValue(Tick(shared.netSettings.footerOn[1] == 1));
    footerLine4Check.SetValue(Tick(shared.netSettings.footerOn[2] == 1));
    // The marker flags are stored as "off", so a box is ticked when its flag is 0; SaveSettings
    // writes the inverse back.
    bodyMark1Check.SetValue(Tick(shared.bodyMarkOff1 == 0));
    bodyMark2Check.SetValue(Tick(shared.bodyMarkOff2 == 0));
    bodyMark3Check.SetValue(Tick(shared.bodyMarkOff3 == 0));
    trimQuotedCheck.SetValue(Tick(shared.trimQuoted != 0));
    replyHead1Box.SetText(shared.replyHead1);
    replyHead2Box.SetText(shared.replyHead2);
    replyHead3Box.SetText(shared.replyHead3);
    replyHead4Box.SetText(shared.replyHead4);
    bodyMark1Box.SetText(shared.bodyMark1);
    bodyMark2Box.SetText(shared.bodyMark2);
    bodyMark3Box.SetText(shared.bodyMark3);

    // The item order is the stored value: 0 symbol, 1 board name, 2 hidden. ShowReplyHeadSample
    // reads the same indices.
    for (const char* item : {"シンボル", "ボード名", "非表示"}) replyHeadBoardCombo.AddItem(item);
    // A stored value outside 0 to 2 sets no index, and SaveSettings then keeps the stored value
    // unchanged.
    if (shared.replyHeadBoard >= 0 && shared.replyHeadBoard <= 2)
        replyHeadBoardCombo.SetListIndex(shared.replyHeadBoard);
    // Index 0 shows the slot and 1 hides it; the stored replyHeadHide values are these indices, so
    // 1 means hidden.
    for (ui::ComboBox* combo : {&replyHeadNumberCombo, &replyHeadIdCombo}) {
        combo->AddItem("表示");
        combo->AddItem("非表示");
    }
    if (shared.replyHeadHideNumber == 0 || shared.replyHeadHideNumber == 1)
        replyHeadNumberCombo.SetListIndex(shared.replyHeadHideNumber);
    if (shared.replyHeadHideId == 0 || shared.replyHeadHideId == 1)
        replyHeadIdCombo.SetListIndex(shared.replyHeadHideId);

    // The saved honorific is always item 0 and starts selected, with the stock list after it.
    honorificCombo.AddItem(shared.honorific);
    for (const char* item : kHonorifics) honorificCombo.AddItem(item);
    honorificCombo.SetListIndex(0);

    std::tm now = app_.Now();
    footerLine2Check.SetCaption("[２行目]　文字列２　" + DateYYMMDD(now) + WeekdayMark(now) + " " + TimeHHNN(now) +
                                " 文字列３");

    // A stored value other than 0, 1 or 2 sets no option; FooterRuleLines then adds the dated line
    // once for each alignment.
    if (shared.netSettings.signAlign == 0) alignLeftOption.SetValue(true);
    else if (shared.netSettings.signAlign == 1) alignCentreOption.SetValue(true);
    else if (shared.netSettings.signAlign == 2) alignRightOption.SetValue(true);

    footerLine1Box.SetText(shared.netSettings.signText[0]);
    footerDatePrefixBox.SetText(shared.netSettings.signText[1]);
    footerDateSuffixBox.SetText(shared.netSettings.signText[2]);
    footerLine4Box.SetText(shared.netSettings.signText[3]);

    // A value equal to the control's initial state raises no event, so
    // every preview is filled once more from the loaded controls.
    ShowQuoteSample();
    ShowBodyMarkSample();
    ShowReplyHeadSample();
    ShowFooterSample();

    CentreOnScreen();
}

// For example, with the mark ">" and the honorific さん, the first line is kSampleAuthor followed by
// "さん>". Each quoted line gets the mark in front and is trimmed first when the option is ticked.
void EnvironmentSettings::ShowQuoteSample()
{
    quoteSample.Clear();
    const std::string& mark = quoteMarkBox.Text();
    quoteSample.AddItem(std::string(kSampleAuthor) + honorificCombo.Text() + mark);
    for (const char* sample : kSampleQuoted)
        quoteSample.AddItem(mark + (trimQuotedCheck.Value() == 1 ? TrimBlanks(sample) : sample));
}

// Only ticked markers appear, in order 1 to 3, so the preview can be empty.
void EnvironmentSettings::ShowBodyMarkSample()
{
    bodyMarkSample.Clear();
    if (bodyMark1Check.Value() == 1) bodyMarkSample.AddItem(bodyMark1Box.Text());
    if (bodyMark2Check.Value() == 1) bodyMarkSample.AddItem(bodyMark2Box.Text());
    if (bodyMark3Check.Value() == 1) bodyMarkSample.AddItem(bodyMark3Box.Text());
}

// Joins text 1, board, text 2, number, text 3, ID and text 4; a hidden slot or an unset index adds
// nothing. For example, texts "[", " #", " " and "]" with the symbol and number shown and the ID
// hidden give "[FREE #01234 ]".
void EnvironmentSettings::ShowReplyHeadSample()
{
    replyHeadSample.Clear();
    std::string board;
    if (replyHeadBoardCombo.ListIndex() == 0) board = kSampleBoardSymbol;
    else if (replyHeadBoardCombo.ListIndex() == 1) board = kSampleBoardName;
    std::string number = replyHeadNumberCombo.ListIndex() == 0 ? kSampleNumber : "";
    std::string id = replyHeadIdCombo.ListIndex() == 0 ? kSampleId : "";
    replyHeadSample.AddItem(replyHead1Box.Text() + board + replyHead2Box.Text() + number + replyHead3Box.Text() + id +
                            replyHead4Box.Text());
}

std::vector<std::string> EnvironmentSettings::FooterRuleLines() const
{
    std::vector<std::string> lines;
    if (footerLine1Check.Value() == 1) lines.push_back(footerLine1Box.Text());
    if (footerLine2Check.Value() == 1) {
        std::tm now = app_.Now();
        std::string dated = footerDatePrefixBox.Text() + " " + DateYYMMDD(now) + WeekdayMark(now) + " " +
                            TimeHHNN(now) + " " + footerDateSuffixBox.Text();
        // w is the SjisLength of the prefix, the template and the suffix. For example, with w =
        // 30, room is 49, so the centred copy gets 24 spaces (49 / 2 rounded down) and the right
        // copy gets 49.
        int w = SjisLength(footerDatePrefixBox.Text() + kDatedWidthTemplate + footerDateSuffixBox.Text());
        int room = w <= kDatedLineLimit ? kDatedLineLimit - w : 0;
        bool left = alignLeftOption.Value(), centre = alignCentreOption.Value(), right = alignRightOption.Value();
        // Exactly one chosen option passes one test and gives one dated line; with none chosen,
        // all three tests pass and three lines are added.
        if (!centre && !right) lines.push_back(dated);
        if (!left && !right) lines.push_back(std::string(static_cast<std::size_t>(room / 2), ' ') + dated);
        if (!left && !centre) lines.push_back(std::string(static_cast<std::size_t>(room), ' ') + dated);
    }
    // Always present and read from shared rather than from a control, so a handle saved by the
    // full-footer dialog shows in the preview.
    lines.push_back(app_.shared.netSettings.handle.empty() ? std::string(kNoHandle) : app_.shared.netSettings.handle);
    if (footerLine4Check.Value() == 1) lines.push_back(footerLine4Box.Text());
    return lines;
}

void EnvironmentSettings::ShowFooterSample()
{
    footerSample.Clear();
    for (const std::string& line : FooterRuleLines()) footerSample.AddItem(line);
}

// Copies every control into app_.shared and then persists the settings: registry first, then the
// net-file rewrite when that hook is set. It closes the form last, with the hourglass shown during
// the writes.
void EnvironmentSettings::SaveSettings()
{
    SetMousePointer(ui::kPointerHourglass);
    Shared& shared = app_.shared;
    shared.quoteMark = quoteMarkBox.Text();
    shared.honorific = honorificCombo.Text();
    // The path comes from the label caption, which only BrowseForEditor changes, so browsing alone
    // stores nothing.
    shared.editorPath = editorPathLabel.Caption();
    shared.netSettings.autoIdList = Tick(autoIdListCheck.Value() == 1);
    shared.netSettings.autoBoardList = Tick(autoBoardListCheck.Value() == 1);
    shared.netSettings.footerOn[0] = Tick(footerLine1Check.Value() == 1);
    shared.netSettings.footerOn[1] = Tick(footerLine2Check.Value() == 1);
    shared.netSettings.footerOn[2] = Tick(footerLine4Check.Value() == 1);
    // The inverse of Form_Load: an unticked marker stores off = 1.
    shared.bodyMarkOff1 = Tick(bodyMark1Check.Value() != 1);
    shared.bodyMarkOff2 = Tick(bodyMark2Check.Value() != 1);
    shared.bodyMarkOff3 = Tick(bodyMark3Check.Value() != 1);
    shared.trimQuoted = Tick(trimQuotedCheck.Value() == 1);
    shared.replyHead1 = replyHead1Box.Text();
    shared.replyHead2 = replyHead2Box.Text();
    shared.replyHead3 = replyHead3Box.Text();
    shared.replyHead4 = replyHead4Box.Text();
    shared.bodyMark1 = bodyMark1Box.Text();
    shared.bodyMark2 = bodyMark2Box.Text();
    shared.bodyMark3 = bodyMark3Box.Text();
    // An index outside the item range, such as an unset one, keeps the stored value.
    if (replyHeadBoardCombo.ListIndex() >= 0 && replyHeadBoardCombo.ListIndex() <= 2)
        shared.replyHeadBoard = replyHeadBoardCombo.ListIndex();
    if (replyHeadNumberCombo.ListIndex() == 0 || replyHeadNumberCombo.ListIndex() == 1)
        shared.replyHeadHideNumber = replyHeadNumberCombo.ListIndex();
    if (replyHeadIdCombo.ListIndex() == 0 || replyHeadIdCombo.ListIndex() == 1)
        shared.replyHeadHideId = replyHeadIdCombo.ListIndex();
    // A single chosen option stores its code: left 0, centre 1, right 2.
    bool left = alignLeftOption.Value(), centre = alignCentreOption.Value(), right = alignRightOption.Value();
    if (!centre && !right) shared.netSettings.signAlign = 0;
    if (!left && !right) shared.netSettings.signAlign = 1;
    if (!left && !centre) shared.netSettings.signAlign = 2;
    shared.netSettings.signText[0] = footerLine1Box.Text();
    shared.netSettings.signText[1] = footerDatePrefixBox.Text();
    shared.netSettings.signText[2] = footerDateSuffixBox.Text();
    shared.netSettings.signText[3] = footerLine4Box.Text();

    // The registry comes first, then the network file, whose footer fields were set just above.
    SaveRegistrySettings(app_);
    if (app_.hooks.rewriteNetFile) app_.hooks.rewriteNetFile();
    SetMousePointer(ui::kPointerDefault);
    Unload();
}

void EnvironmentSettings::Cancel() { Unload(); }

// Builds the open-dialog options for choosing the editor; BrowseForEditor runs the dialog with
// them.
ui::FileDialogOptions EditorBrowseOptions(const std::string& initDir)
{
    ui::FileDialogOptions options;
    options.title = "ｴﾃﾞｨﾀｰの設定";
    // The filter is a list of description|pattern pairs; filterIndex 1 selects the program pair
    // first.
    options.filter = "ﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙ(*.EXE;*.COM)|*.EXE;*.COM|すべてのﾌｧｲﾙ(*.*)|*.*|";
    options.filterIndex = 1;
    options.programFilter = 1;
    options.flags = ui::kOfnFileMustExist | ui::kOfnHideReadOnly;
    options.initDir = initDir;
    return options;
}

// Starts in the system folder, and a cancelled or empty choice keeps the current path. The chosen
// path is stored only when OK is pressed.
void EnvironmentSettings::BrowseForEditor()
{
    std::optional<std::string> chosen = app_.platform().ShowOpen(EditorBrowseOptions(app_.shared.systemFolder));
    if (!chosen || chosen->empty()) return;
    editorPathLabel.SetCaption(*chosen);
}

void EnvironmentSettings::ShowFullFooter()
{
    FullFooterDialog& full = app_.form<FullFooterDialog>();
    full.SetFooter(
        {footerLine1Check.Value() == 1, footerLine4Check.Value() == 1, footerLine1Box.Text(), footerLine4Box.Text()});
    full.footerRows.AddItem(FullFooterDialog::kTensRuler);
    full.footerRows.AddItem(FullFooterDialog::kUnitsRuler);
    for (const std::string& line : FooterRuleLines()) full.footerRows.AddItem(line);
    full.ShowModal();
    if (const std::optional<FooterCorrection>& fix = full.Correction())
        (fix->line == 1 ? footerLine1Box : footerLine4Box).SetText(fix->text);
    // Rebuilt in every case, because the dialog may have saved a new handle, which the handle line
    // reads from shared.
    ShowFooterSample();
}

// Opens help at the context set in the constructor.
void EnvironmentSettings::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace app
