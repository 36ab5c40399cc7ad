// The recipient dialog: loading, activation, the handle of the current ID,
// the ID adds under the host's limits, removing IDs, OK and ｷｬﾝｾﾙ. Groups
// are in RecipientDialogGroups.cpp.
#include "addressing/RecipientDialog.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "network/IdList.h"

namespace addressing {

namespace {
constexpr int kHelpContextRecipients = 79;
}

RecipientDialog::RecipientDialog(app::Application& app)
    : ui::Form(app.desktop(), "RecipientDialog", ui::FormKind::Dialog), app_(app)
{
    SetCaption("メール宛先選択");
    SetHelpContextID(kHelpContextRecipients);
    Layout();

    okButton.onClick = [this] { AcceptRecipients(); };
    cancelButton.onClick = [this] { Cancel(); };
    addListedButton.onClick = [this] { AddListedIds(); };
    removeIdButton.onClick = [this] { RemoveSelectedIds(); };
    addTypedButton.onClick = [this] { AddTypedId(); };
    addGroupButton.onClick = [this] { AddGroupMembers(); };
    groupMembersButton.onClick = [this] { ShowGroupMembers(); };
    removeGroupNameButton.onClick = [this] { RemoveGroupName(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
    saveAsGroupButton.onClick = [this] { SaveBoxAsGroup(); };
    // Double-clicks repeat the nearby buttons: on the box they remove IDs, on the ID list they
    // add, on the group list they add members, and on the added groups they remove the group name.
    recipientList.onDblClick = [this] { RemoveSelectedIds(); };
    idList.onClick = [this] { ShowCurrentHandle(); };
    idList.onDblClick = [this] { AddListedIds(); };
    groupList.onDblClick = [this] { AddGroupMembers(); };
    addedGroupList.onDblClick = [this] { RemoveGroupName(); };
    typedIdBox.onKeyPress = [this](char32_t& key) { TakeTypedIdKey(key); };
    typedIdBox.SetShiftJisOnly(true); // the ID goes into the composition
}

void RecipientDialog::Layout()
{
    // Client area 8484 x 6768.
    Move(0, 0, 8604, 7233);

    recipientBoxFrame.Move(120, 60, 3720, 6600);
    // These controls live inside the recipient-box frame, so their positions are relative to it.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&addedGroupsLabel, &addedGroupList, &removeGroupNameButton,
                                             &recipientsLabel, &recipientList, &removeIdButton, &saveAsGroupButton})
        c->SetContainer(&recipientBoxFrame);
    addedGroupsLabel.Move(120, 300, 3480, 240);
    addedGroupList.Move(120, 555, 3480, 1080);
    removeGroupNameButton.Move(120, 1680, 3480, 375);
    recipientsLabel.Move(120, 2160, 3480, 240);
    recipientList.Move(120, 2415, 3480, 3180);
    // recipientList is sorted, so added IDs take their sorted place and BoxItems returns them in
    // that order.
    recipientList.SetSorted(true);
    recipientList.SetMultiSelect(2);
    removeIdButton.Move(120, 5655, 3480, 375);
    saveAsGroupButton.Move(120, 6090, 3480, 375);

    idListArrow.Move(4140, 660, 480, 480);
    addListedButton.Move(3960, 1200, 840, 375);
    typedIdArrow.Move(4140, 2580, 480, 480);
    addTypedButton.Move(3960, 3090, 840, 375);
    groupArrow.Move(4140, 3900, 480, 480);
    addGroupButton.Move(3960, 4440, 840, 375);

    idListLabel.Move(4920, 120, 3444, 240);
    handleLabel.Move(4920, 390, 3444, 330);
    handleLabel.SetBorderStyle(1);
    idList.Move(4920, 780, 3444, 2040);
    idList.SetSorted(true);
    idList.SetMultiSelect(2);
    typedIdLabel.Move(4920, 2880, 3444, 240);
    typedIdBox.Move(4920, 3120, 3444, 330);
    typedIdBox.SetMaxChars(network::kIdBytes);
    groupsLabel.Move(4920, 3540, 3444, 240);
    groupList.Move(4920, 3780, 3444, 1440);
    groupMembersButton.Move(4920, 5280, 3444, 375);

    okButton.Move(4920, 6240, 1080, 375);
    cancelButton.Move(6090, 6240, 1080, 375);
    cancelButton.SetCancel(true);
    helpButton.Move(7260, 6240, 1104, 375);

    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &recipientBoxFrame, &recipientList, &idList, &typedIdBox, &handleLabel, &groupsLabel, &idListLabel,
             &typedIdLabel, &addListedButton, &addTypedButton, &addGroupButton, &okButton, &cancelButton, &helpButton})
        c->SetFontName(ui::kFixedFont);
    // "OK" has the focus when the window opens.
    SetTabOrder({&okButton, &cancelButton, &idList, &addListedButton, &typedIdBox, &addTypedButton, &groupList,
                 &groupMembersButton, &addGroupButton, &addedGroupList, &removeGroupNameButton, &recipientList,
                 &removeIdButton, &saveAsGroupButton, &helpButton});
}

std::optional<std::vector<std::string>> RecipientDialog::Choose()
{
    // The result is reset so that a result from an earlier showing cannot come back. Only
    // AcceptRecipients sets it, so ｷｬﾝｾﾙ and the close box return an empty optional.
    recipients_.reset();
    ShowModal();
    return recipients_;
}

void RecipientDialog::Form_Load()
{
    CentreOnScreen();
    LoadIdList();
    RefreshGroups();
    // When the group list ends up disabled, the added-group list and its remove button are
    // disabled with it.
    if (!groupList.Enabled()) {
        addedGroupList.SetEnabled(false);
        removeGroupNameButton.SetEnabled(false);
    }
    // The typed-ID 追加 button stays hidden until a key is typed in the box.
    addTypedButton.SetVisible(false);
}

void RecipientDialog::LoadIdList()
{
    network::IdListFile ids = network::ReadIdListFile(app_.shared.idListPath, network::IdListPart::IdFields);
    // A read error is reported, but whatever lines were read are still put into the list.
    if (!ids.error.empty()) Tell(network::kIdFileUnreadable + ids.error);
    idList.AddItems(std::move(ids.lines));
    const bool listed = idList.ListCount() > 0;
    addListedButton.SetEnabled(listed);
    idList.SetEnabled(listed);
    idListLabel.SetEnabled(listed);
    // The recipient side stays disabled until an add calls BoxFilled.
    removeIdButton.SetEnabled(false);
    saveAsGroupButton.SetEnabled(false);
    recipientList.SetEnabled(false);
    if (!listed) return;
    // The first ID starts out both selected and current.
    idList.SetSelected(0, true);
    idList.SetListIndex(0);
}

// Each showing, and again when a window it opened closes: a box with IDs
// is enabled with its first ID current.
void RecipientDialog::Form_Activate()
{
    if (recipientList.ListCount() > 0) BoxFilled();
}

void RecipientDialog::BoxFilled()
{
    recipientList.SetEnabled(true);
    // Each fill selects only the first box item again, whatever was selected before.
    SelectFirstOfBox();
    removeIdButton.SetEnabled(true);
    saveAsGroupButton.SetEnabled(true);
}

void RecipientDialog::SelectFirstOfBox()
{
    // Every item is set explicitly so that only item 0 stays selected.
    for (int i = 0; i < recipientList.ListCount(); ++i) recipientList.SetSelected(i, i == 0);
    recipientList.SetListIndex(0);
}

std::vector<std::string> RecipientDialog::BoxItems() const
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(recipientList.ListCount()));
    for (int i = 0; i < recipientList.ListCount(); ++i) items.push_back(recipientList.List(i));
    return items;
}

RecipientLimits RecipientDialog::Limits() const
{
    return LimitsOf(app_.shared.netSettings.hostType, app_.shared.netSettings.groupMail);
}

void RecipientDialog::Tell(const std::string& message)
{
    app_.MsgBox(message, ui::kMbInformation, app::kGuidanceTitle);
}

// The handle of the current ID: its first line's handle as it stands; an
// ID with no line (or no file) leaves the handle shown before.
void RecipientDialog::ShowCurrentHandle()
{
    // The search uses the text of the current item, not the selected items.
    network::HandleSearch search = network::FindHandle(app_.shared.idListPath, idList.Text());
    if (search.found) handleLabel.SetCaption(search.handle);
}

void RecipientDialog::AddListedIds()
{
    const RecipientLimits limits = Limits();
    std::vector<std::string> selected;
    for (int i = 0; i < idList.ListCount(); ++i)
        if (idList.Selected(i)) selected.push_back(idList.List(i));
    std::optional<std::string> current;
    if (idList.ListIndex() >= 0) current = idList.Text();
    // A step other than Add carries a refusal: its message is shown and the plan goes on, so some
    // IDs can be added after others are refused.
    for (const AddStep& step : PlanListedAdd(limits, BoxItems(), selected, current)) {
        if (step.kind != AddStep::Kind::Add) {
            Tell(step.Message(limits));
            continue;
        }
        recipientList.AddItem(step.id);
        BoxFilled();
    }
}

RecipientDialog::TypedOutcome RecipientDialog::TypedAdd()
{
    const RecipientLimits limits = Limits();
    // The typed text is planned against the box as it stands and the same limits.
    AddStep step = PlanTypedAdd(limits, BoxItems(), typedIdBox.Text());
    switch (step.kind) {
    case AddStep::Kind::Add:
        recipientList.AddItem(step.id);
        typedIdBox.SetText("");
        BoxFilled();
        return TypedOutcome::Added;
    case AddStep::Kind::BoxFull: Tell(step.Message(limits)); return TypedOutcome::BoxFull;
    case AddStep::Kind::Duplicate: Tell(step.Message(limits)); return TypedOutcome::Duplicate;
    // All refusals keep the typed text in the box.
    default: Tell(step.Message(limits)); return TypedOutcome::Refused;
    }
}

// "追加" beside the typed ID: hidden at once; BIG-Model without broadcast
// mail also forgets the ID its full box refused.
void RecipientDialog::AddTypedId()
{
    addTypedButton.SetVisible(false);
    TypedOutcome outcome = TypedAdd();
    // Outside broadcast mail (groupMail other than 1), the ID that a full box refused is cleared.
    if (outcome == TypedOutcome::BoxFull && app_.shared.netSettings.hostType == app::HostType::BigModel &&
        app_.shared.netSettings.groupMail != 1)
        typedIdBox.SetText("");
}

// Every key typed shows "追加" and is upper-cased; Enter adds the ID.
void RecipientDialog::TakeTypedIdKey(char32_t& key)
{
    // The button appears on any key, Enter included.
    addTypedButton.SetVisible(true);
    key = UpperKey(key);
    if (key != static_cast<char32_t>(ui::kKeyReturn)) return;
    TypedOutcome outcome = TypedAdd();
    // Other hosts keep the text after a refusal; after an add, TypedAdd has already cleared it.
    if (app_.shared.netSettings.hostType != app::HostType::BigModel) return;
    // BIG-Model forgets the ID after an add and after its own refusal: the
    // duplicate with broadcast mail, the full box without.
    const TypedOutcome forgets =
        app_.shared.netSettings.groupMail == 1 ? TypedOutcome::Duplicate : TypedOutcome::BoxFull;
    // For example, with broadcast mail a duplicate is cleared but a full-box refusal keeps the
    // text; without broadcast mail it is the other way round.
    if (outcome != TypedOutcome::Added && outcome != forgets) return;
    typedIdBox.SetText("");
    addTypedButton.SetVisible(false);
}

void RecipientDialog::RemoveSelectedIds()
{
    // The enabled state is first brought in line with the count, and an empty box disables
    // everything and stops.
    const bool filled = recipientList.ListCount() > 0;
    removeIdButton.SetEnabled(filled);
    saveAsGroupButton.SetEnabled(filled);
    recipientList.SetEnabled(filled);
    if (!filled) return;
    if (recipientList.SelCount() == 0) {
        Tell("宛先ＢＯＸの【宛先ＩＤ一覧】が選択されていません。");
        return;
    }
    // The loop walks from the end so that removals do not shift the items still to be checked.
    for (int i = recipientList.ListCount() - 1; i >= 0; --i)
        if (recipientList.Selected(i)) recipientList.RemoveItem(i);
    const bool left = recipientList.ListCount() > 0;
    removeIdButton.SetEnabled(left);
    saveAsGroupButton.SetEnabled(left);
    recipientList.SetEnabled(left);
}

// OK: the box as it stands, in its order, within the host's count (groups
// bring their members without one).
void RecipientDialog::AcceptRecipients()
{
    const int count = recipientList.ListCount();
    if (count == 0) {
        Tell("【宛先ＢＯＸ】が空です。\n【ＩＤリスト】から選択して【追加】してください。");
        return;
    }
    const RecipientLimits limits = Limits();
    // An over-count box is refused with the limits' box-full text, and the dialog stays open.
    if (limits.Over(count)) {
        Tell(limits.boxFull);
        return;
    }
    // The recipients are taken in the box's sorted order.
    recipients_ = BoxItems();
    Unload();
}

// ｷｬﾝｾﾙ: nothing comes back.
void RecipientDialog::Cancel()
{
    // The main window's pointer is reset to the default when the dialog is cancelled.
    app_.main().SetMousePointer(ui::kPointerDefault);
    recipients_.reset();
    Unload();
}

// The close box counts as ｷｬﾝｾﾙ.
void RecipientDialog::Form_QueryUnload(int&, int unloadMode)
{
    // Only a close by the user resets the result. The cancel flag is left as it is, so the close
    // goes ahead.
    if (unloadMode != ui::kCloseByUser) return;
    app_.main().SetMousePointer(ui::kPointerDefault);
    recipients_.reset();
}

void RecipientDialog::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace addressing
