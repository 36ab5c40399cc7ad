#include "addressing/Install.h"

#include "addressing/ADD_ID.h"
#include "addressing/IDLIST_MENT.h"
#include "addressing/MGPMENT.h"
#include "app/Application.h"

namespace addressing {

void InstallAddressing(app::Application& app)
{
    app.commands.maintenance[1].SetAction([&app] { app.form<IDLIST_MENT>().ShowModal(); });
    app.commands.maintenance[2].SetAction([&app] { app.form<MGPMENT>().ShowModal(); });
    app.hooks.offerMissingIds = [&app](const std::vector<app::MissingId>& ids) {
        std::vector<network::IdListRow> rows;
        rows.reserve(ids.size());
        for (const app::MissingId& id : ids) rows.push_back({id.id, id.handle});
        app.form<ADD_ID>().Offer(rows);
    };
}

} // namespace addressing
