/*
 * Registers the addressing dialogs with the application. Maintenance command slots 1 and 2 open
 * ID-list and group maintenance modally. The missing-IDs hook turns each app::MissingId into an
 * ID-list row (ID, handle) and offers the rows in MissingIdsDialog.
 */
#include "addressing/Install.h"

#include "addressing/GroupMaintenance.h"
#include "addressing/IdListMaintenance.h"
#include "addressing/MissingIdsDialog.h"
#include "app/Application.h"

namespace addressing {

void InstallAddressing(app::Application& app)
{
    app.commands.maintenance[1].SetAction([&app] { app.form<IdListMaintenance>().ShowModal(); });
    app.commands.maintenance[2].SetAction([&app] { app.form<GroupMaintenance>().ShowModal(); });
    app.hooks.offerMissingIds = [&app](const std::vector<app::MissingId>& ids) {
        std::vector<network::IdListRow> rows;
        rows.reserve(ids.size());
        for (const app::MissingId& id : ids) rows.push_back({id.id, id.handle});
        app.form<MissingIdsDialog>().Offer(rows);
    };
}

} // namespace addressing
