#include "addressing/IDLIST_MENT.h"

#include "addressing/RecipientLimits.h"
#include "app/Application.h"
#include "app/Sjis.h"

namespace addressing {

namespace {
constexpr int kHelpContextIdList = 81;
}

IDLIST_MENT::IDLIST_MENT(app::Application& app)
    : IdRowEditor(app, "IDLIST_MENT", "Command9", "IDﾘｽﾄの更新", kHelpContextIdList)
{
    SetCaption("IDﾘｽﾄ･ﾒﾝﾃﾅﾝｽ");
    Command8.Move(6360, 1080, 1920, 375);
    Text2.Move(120, 4020, 1200, 330);
    Text2.SetMaxChars(network::kIdBytes);
    Text2.SetShiftJisOnly(true); // the ID goes into the ID list
    Command7.Move(6360, 4000, 1920, 375);
    Command6.onClick = [this] { Command6_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
}

void IDLIST_MENT::Form_Load()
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
    Command3.SetEnabled(false);
    app_.MsgBox(network::kIdFileUnreadable + error, ui::kMbStop, app::kGuidanceTitle);
}

void IDLIST_MENT::ShowListButtons(bool on)
{
    IdRowEditor::ShowListButtons(on);
    Command8.SetVisible(on);
}

void IDLIST_MENT::HidePanels()
{
    IdRowEditor::HidePanels();
    Text2.SetVisible(false);
    Command7.SetVisible(false);
}

// ｷｬﾝｾﾙ of a panel: the new ID goes too.
void IDLIST_MENT::Command6_Click()
{
    IdRowEditor::Command6_Click();
    Text2.SetText("");
}

// OK of the new entry: an ID of 1 to 8 bytes without a blank and a handle;
// the list puts the row in order, a second row of a listed ID too.
void IDLIST_MENT::Command7_Click()
{
    const std::string& id = Text2.Text();
    if (id.empty() || Text1.Text().empty()) {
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
    AddRow({id, Text1.Text()});
    HidePanels();
    ShowListButtons(true);
}

// 新規追加: the new-entry panel, empty.
void IDLIST_MENT::Command8_Click()
{
    Text1.SetText("");
    Text2.SetText("");
    Text2.SetVisible(true);
    Text1.SetVisible(true);
    Command6.SetVisible(true);
    Command7.SetVisible(true);
    ShowListButtons(false);
}

// IDﾘｽﾄの更新: the whole file anew, sorted as the list; the lines left as
// they were keep their bytes.
bool IDLIST_MENT::StoreRows()
{
    return Write([this](const std::string& path, const std::vector<network::IdListRow>& rows, std::string* error) {
        return network::WriteIdListFile(path, rows, error, &readBytes_);
    });
}

} // namespace addressing
