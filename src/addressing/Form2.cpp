// The recipient dialog: loading, activation, the handle of the current ID,
// the ID adds under the host's limits, removing IDs, OK and ｷｬﾝｾﾙ. Groups
// are in Form2Groups.cpp.
#include "addressing/Form2.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "network/IdList.h"

namespace addressing {

namespace {
constexpr int kHelpContextRecipients = 79;
}

Form2::Form2(app::Application& app) : ui::Form(app.desktop(), "Form2", ui::FormKind::Dialog), app_(app)
{
    SetCaption("メール宛先選択");
    SetHelpContextID(kHelpContextRecipients);
    Layout();

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { ID_ADD(); };
    Command4.onClick = [this] { ID_DEL(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { DOHO_ADD(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command8.onClick = [this] { GRP_DEL(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    List1.onDblClick = [this] { ID_DEL(); };
    List2.onClick = [this] { List2_Click(); };
    List2.onDblClick = [this] { ID_ADD(); };
    List3.onDblClick = [this] { DOHO_ADD(); };
    List5.onDblClick = [this] { GRP_DEL(); };
    Text1.onKeyPress = [this](char32_t& key) { Text1_KeyPress(key); };
    Text1.SetShiftJisOnly(true); // the ID goes into the composition
}

void Form2::Layout()
{
    // Client area 8484 x 6768.
    Move(0, 0, 8604, 7233);

    Frame1.Move(120, 60, 3720, 6600);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Label4, &List5, &Command8, &Label5, &List1, &Command4, &Command10})
        c->SetContainer(&Frame1);
    Label4.Move(120, 300, 3480, 240);
    List5.Move(120, 555, 3480, 1080);
    Command8.Move(120, 1680, 3480, 375);
    Label5.Move(120, 2160, 3480, 240);
    List1.Move(120, 2415, 3480, 3180);
    List1.SetSorted(true);
    List1.SetMultiSelect(2);
    Command4.Move(120, 5655, 3480, 375);
    Command10.Move(120, 6090, 3480, 375);

    Image1.Move(4140, 660, 480, 480);
    Command3.Move(3960, 1200, 840, 375);
    Image3.Move(4140, 2580, 480, 480);
    Command5.Move(3960, 3090, 840, 375);
    Image2.Move(4140, 3900, 480, 480);
    Command6.Move(3960, 4440, 840, 375);

    Label2.Move(4920, 120, 3444, 240);
    Label6.Move(4920, 390, 3444, 330);
    Label6.SetBorderStyle(1);
    List2.Move(4920, 780, 3444, 2040);
    List2.SetSorted(true);
    List2.SetMultiSelect(2);
    Label3.Move(4920, 2880, 3444, 240);
    Text1.Move(4920, 3120, 3444, 330);
    Text1.SetMaxChars(network::kIdBytes);
    Label1.Move(4920, 3540, 3444, 240);
    List3.Move(4920, 3780, 3444, 1440);
    Command7.Move(4920, 5280, 3444, 375);

    Command1.Move(4920, 6240, 1080, 375);
    Command2.Move(6090, 6240, 1080, 375);
    Command2.SetCancel(true);
    Command9.Move(7260, 6240, 1104, 375);

    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Frame1, &List1, &List2, &Text1, &Label6, &Label1, &Label2, &Label3,
                                             &Command3, &Command5, &Command6, &Command1, &Command2, &Command9})
        c->SetFontName(ui::kFixedFont);
    // "OK" has the focus when the window opens.
    int tab = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &Command2, &List2, &Command3, &Text1,
                                                              &Command5, &List3, &Command7, &Command6, &List5,
                                                              &Command8, &List1, &Command4, &Command10, &Command9})
        c->SetTabIndex(tab++);
}

std::optional<std::vector<std::string>> Form2::Choose()
{
    recipients_.reset();
    ShowModal();
    return recipients_;
}

void Form2::Form_Load()
{
    CentreOnScreen();
    LoadIdList();
    RefreshGroups();
    if (!List3.Enabled()) {
        List5.SetEnabled(false);
        Command8.SetEnabled(false);
    }
    Command5.SetVisible(false);
}

void Form2::LoadIdList()
{
    network::IdListFile ids = network::ReadIdListFile(app_.shared.idListPath, network::IdListPart::IdFields);
    if (!ids.error.empty()) Tell(network::kIdFileUnreadable + ids.error);
    List2.AddItems(std::move(ids.lines));
    const bool listed = List2.ListCount() > 0;
    Command3.SetEnabled(listed);
    List2.SetEnabled(listed);
    Label2.SetEnabled(listed);
    Command4.SetEnabled(false);
    Command10.SetEnabled(false);
    List1.SetEnabled(false);
    if (!listed) return;
    List2.SetSelected(0, true);
    List2.SetListIndex(0);
}

// Each showing, and again when a window it opened closes: a box with IDs
// is enabled with its first ID current.
void Form2::Form_Activate()
{
    if (List1.ListCount() > 0) BoxFilled();
}

void Form2::BoxFilled()
{
    List1.SetEnabled(true);
    SelectFirstOfBox();
    Command4.SetEnabled(true);
    Command10.SetEnabled(true);
}

void Form2::SelectFirstOfBox()
{
    for (int i = 0; i < List1.ListCount(); ++i) List1.SetSelected(i, i == 0);
    List1.SetListIndex(0);
}

std::vector<std::string> Form2::BoxItems() const
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(List1.ListCount()));
    for (int i = 0; i < List1.ListCount(); ++i) items.push_back(List1.List(i));
    return items;
}

RecipientLimits Form2::Limits() const
{
    return LimitsOf(app_.shared.netSettings.hostType, app_.shared.netSettings.groupMail);
}

void Form2::Tell(const std::string& message) { app_.MsgBox(message, ui::kMbInformation, app::kGuidanceTitle); }

// The handle of the current ID: its first line's handle as it stands; an
// ID with no line (or no file) leaves the handle shown before.
void Form2::List2_Click()
{
    network::HandleSearch search = network::FindHandle(app_.shared.idListPath, List2.Text());
    if (search.found) Label6.SetCaption(search.handle);
}

void Form2::ID_ADD()
{
    const RecipientLimits limits = Limits();
    std::vector<std::string> selected;
    for (int i = 0; i < List2.ListCount(); ++i)
        if (List2.Selected(i)) selected.push_back(List2.List(i));
    std::optional<std::string> current;
    if (List2.ListIndex() >= 0) current = List2.Text();
    for (const AddStep& step : PlanListedAdd(limits, BoxItems(), selected, current)) {
        if (step.kind != AddStep::Kind::Add) {
            Tell(step.Message(limits));
            continue;
        }
        List1.AddItem(step.id);
        BoxFilled();
    }
}

Form2::TypedOutcome Form2::TypedAdd()
{
    const RecipientLimits limits = Limits();
    AddStep step = PlanTypedAdd(limits, BoxItems(), Text1.Text());
    switch (step.kind) {
    case AddStep::Kind::Add:
        List1.AddItem(step.id);
        Text1.SetText("");
        BoxFilled();
        return TypedOutcome::Added;
    case AddStep::Kind::BoxFull: Tell(step.Message(limits)); return TypedOutcome::BoxFull;
    case AddStep::Kind::Duplicate: Tell(step.Message(limits)); return TypedOutcome::Duplicate;
    default: Tell(step.Message(limits)); return TypedOutcome::Refused;
    }
}

// "追加" beside the typed ID: hidden at once; BIG-Model without broadcast
// mail also forgets the ID its full box refused.
void Form2::Command5_Click()
{
    Command5.SetVisible(false);
    TypedOutcome outcome = TypedAdd();
    if (outcome == TypedOutcome::BoxFull && app_.shared.netSettings.hostType == app::HostType::BigModel &&
        app_.shared.netSettings.groupMail != 1)
        Text1.SetText("");
}

// Every key typed shows "追加" and is upper-cased; Enter adds the ID.
void Form2::Text1_KeyPress(char32_t& key)
{
    Command5.SetVisible(true);
    key = UpperKey(key);
    if (key != static_cast<char32_t>(ui::kKeyReturn)) return;
    TypedOutcome outcome = TypedAdd();
    if (app_.shared.netSettings.hostType != app::HostType::BigModel) return;
    // BIG-Model forgets the ID after an add and after its own refusal: the
    // duplicate with broadcast mail, the full box without.
    const TypedOutcome forgets =
        app_.shared.netSettings.groupMail == 1 ? TypedOutcome::Duplicate : TypedOutcome::BoxFull;
    if (outcome != TypedOutcome::Added && outcome != forgets) return;
    Text1.SetText("");
    Command5.SetVisible(false);
}

void Form2::ID_DEL()
{
    const bool filled = List1.ListCount() > 0;
    Command4.SetEnabled(filled);
    Command10.SetEnabled(filled);
    List1.SetEnabled(filled);
    if (!filled) return;
    if (List1.SelCount() == 0) {
        Tell("宛先ＢＯＸの【宛先ＩＤ一覧】が選択されていません。");
        return;
    }
    for (int i = List1.ListCount() - 1; i >= 0; --i)
        if (List1.Selected(i)) List1.RemoveItem(i);
    const bool left = List1.ListCount() > 0;
    Command4.SetEnabled(left);
    Command10.SetEnabled(left);
    List1.SetEnabled(left);
}

// OK: the box as it stands, in its order, within the host's count (groups
// bring their members without one).
void Form2::Command1_Click()
{
    const int count = List1.ListCount();
    if (count == 0) {
        Tell("【宛先ＢＯＸ】が空です。\n【ＩＤリスト】から選択して【追加】してください。");
        return;
    }
    const RecipientLimits limits = Limits();
    if (limits.Over(count)) {
        Tell(limits.boxFull);
        return;
    }
    recipients_ = BoxItems();
    Unload();
}

// ｷｬﾝｾﾙ: nothing comes back.
void Form2::Command2_Click()
{
    app_.main().SetMousePointer(ui::kPointerDefault);
    recipients_.reset();
    Unload();
}

// The close box counts as ｷｬﾝｾﾙ.
void Form2::Form_QueryUnload(int&, int unloadMode)
{
    if (unloadMode != ui::kCloseByUser) return;
    app_.main().SetMousePointer(ui::kPointerDefault);
    recipients_.reset();
}

void Form2::Command9_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace addressing
