#include "addressing/IdListMaintenance.h"

#include "addressing/RecipientLimits.h"
#include "app/Application.h"
#include "app/Sjis.h"

namespace addressing {

namespace {
constexpr int kHelpContextIdList = 81;
}

IdListMaintenance::IdListMaintenance(app::Application& app)
    : IdRowEditor(app, "IdListMaintenance", "IDﾘｽﾄの更新", kHelpContextIdList)
{
    SetCaption("IDﾘｽﾄ･ﾒﾝﾃﾅﾝｽ");
    addButton.Move(6360, 1080, 1920, 375);
    newIdBox.Move(120, 4020, 1200, 330);
    newIdBox.SetMaxChars(network::kIdBytes);
    newIdBox.SetShiftJisOnly(true); // the ID goes into the ID list
    addOkButton.Move(6360, 4000, 1920, 375);
    // The new entry's boxes in turn, then its OK.
    SetTabOrder({&idList, &removeButton, &editHandleButton, &addButton, &newIdBox, &handleBox, &editOkButton,
                 &addOkButton, &storeButton, &helpButton, &cancelButton, &panelCancelButton});
    panelCancelButton.onClick = [this] { CancelPanel(); };
    addOkButton.onClick = [this] { AddEntry(); };
    addButton.onClick = [this] { StartNewEntry(); };
}

void IdListMaintenance::Form_Load()
{
    IdRowEditor::Form_Load();
    SetMousePointer(ui::kPointerHourglass);
    network::IdListShownRows file = network::ReadIdListShownRows(app_.shared.idListPath);
    const std::string error = file.error;
    readBytes_ = std::move(file.bytes);
    AddShownRows(std::move(file));
    SetMousePointer(ui::kPointerDefault);
    if (error.empty()) return;
    // Storing what could be read would lose the rest of the file.
    storeButton.SetEnabled(false);
    app_.MsgBox(network::kIdFileUnreadable + error, ui::kMbStop, app::kGuidanceTitle);
}

void IdListMaintenance::ShowListButtons(bool on)
{
    IdRowEditor::ShowListButtons(on);
    addButton.SetVisible(on);
}

void IdListMaintenance::HidePanels()
{
    IdRowEditor::HidePanels();
    newIdBox.SetVisible(false);
    addOkButton.SetVisible(false);
}

// ｷｬﾝｾﾙ of a panel: the new ID goes too.
void IdListMaintenance::CancelPanel()
{
    IdRowEditor::CancelPanel();
    newIdBox.SetText("");
}

// OK of the new entry: an ID of 1 to 8 bytes without a blank and a handle;
// the list puts the row in order, a second row of a listed ID too.
void IdListMaintenance::AddEntry()
{
    const std::string& id = newIdBox.Text();
    if (id.empty() || handleBox.Text().empty()) {
        Tell("ＩＤ、ハンドル名が入力されていません。", "TOMAL97");
        return;
    }
    if (app::SjisLength(id) > network::kIdBytes) {
        Tell("ＩＤは、半角８文字までです。【" + std::to_string(app::SjisLength(id)) + "】文字ありました。",
             app::kGuidanceTitle);
        return;
    }
    if (!IsMemberId(id)) {
        Tell("そのＩＤ【" + id + "】は、正しいＩＤではありません。", app::kGuidanceTitle);
        return;
    }
    AddRow({id, handleBox.Text()});
    ClosePanel();
}

// 新規追加: the new-entry panel, empty.
void IdListMaintenance::StartNewEntry()
{
    handleBox.SetText("");
    newIdBox.SetText("");
    newIdBox.SetVisible(true);
    handleBox.SetVisible(true);
    panelCancelButton.SetVisible(true);
    addOkButton.SetVisible(true);
    OpenPanel(addButton);
}

// IDﾘｽﾄの更新: the whole file anew, sorted as the list; the lines left as
// they were keep their bytes.
bool IdListMaintenance::StoreRows()
{
    return Write([this](const std::string& path, const std::vector<network::IdListRow>& rows, std::string* error) {
        return network::WriteIdListFile(path, rows, error, &readBytes_);
    });
}

} // namespace addressing
