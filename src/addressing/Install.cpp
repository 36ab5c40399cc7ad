#include "addressing/Install.h"

#include "addressing/ADD_ID.h"
#include "addressing/IDLIST_MENT.h"
#include "addressing/MGPMENT.h"
#include "app/Application.h"

void InstallAddressing(Application& app)
{
    app.hooks.MENTE[1] = [&app] { app.form<addressing::IDLIST_MENT>().ShowModal(); };
    app.hooks.MENTE[2] = [&app] { app.form<addressing::MGPMENT>().ShowModal(); };
    app.hooks.ADD_ID = [&app](const std::vector<network::IdListRow>& rows) {
        app.form<addressing::ADD_ID>().Offer(rows);
    };
}
