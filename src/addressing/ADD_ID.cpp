#include "addressing/ADD_ID.h"

namespace addressing {

namespace {
constexpr int kHelpContextIdAddition = 82;
}

ADD_ID::ADD_ID(app::Application& app)
    : IdRowEditor(app, "ADD_ID", "Command14", "上記ﾘｽﾄのＩＤを追加", kHelpContextIdAddition)
{
    SetCaption("ＩＤリストに追加");
}

void ADD_ID::Offer(const std::vector<network::IdListRow>& rows)
{
    AddRows(rows);
    ShowModal();
}

// 上記ﾘｽﾄのＩＤを追加: the rows after the lines already there, in the list's
// order, compared with nothing.
bool ADD_ID::StoreRows() { return Write(network::AppendIdListFile); }

} // namespace addressing
