#include "addressing/MissingIdsDialog.h"

namespace addressing {

namespace {
constexpr int kHelpContextIdAddition = 82;
}

MissingIdsDialog::MissingIdsDialog(app::Application& app)
    : IdRowEditor(app, "MissingIdsDialog", "上記ﾘｽﾄのＩＤを追加", kHelpContextIdAddition)
{
    SetCaption("ＩＤリストに追加");
}

void MissingIdsDialog::Offer(const std::vector<network::IdListRow>& rows)
{
    AddRows(rows);
    ShowModal();
}

// 上記ﾘｽﾄのＩＤを追加: the rows after the lines already there, in the list's
// order, compared with nothing.
bool MissingIdsDialog::StoreRows() { return Write(network::AppendIdListFile); }

} // namespace addressing
