#pragma once

#include <vector>

#include "addressing/IdRowEditor.h"

namespace addressing {

// "ＩＤリストに追加": the IDs of a read log that the ID list lacks, one row
// each with the handle proposed for it. The user drops rows and corrects
// handles; "上記ﾘｽﾄのＩＤを追加" appends the rows to the ID list and closes.
//
//   app.form<addressing::MissingIdsDialog>().Offer(rows);   // shown modally
class MissingIdsDialog : public IdRowEditor {
public:
    explicit MissingIdsDialog(app::Application& app);

    // Puts the rows into the list and shows the dialog modally.
    void Offer(const std::vector<network::IdListRow>& rows);

protected:
    bool StoreRows() override;
};

} // namespace addressing
