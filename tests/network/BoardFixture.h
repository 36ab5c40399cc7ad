#pragma once

#include <string>
#include <vector>

#include "support/AppFixture.h"

// A started program with an active network of the given host program whose
// board list is TMNETSET/TESTNET.BOD, as activation leaves it.
class BoardFixture : public AppFixture {
protected:
    void Activate(app::HostType hostType)
    {
        if (!app) Launch();
        app::Shared& g = app->g;
        g.gNet.hostType = hostType;
        g.gNetBase = "TESTNET";
        g.gNetFile = "TESTNET.NET";
        g.gBodPath = g.gAppPath + "TMNETSET/TESTNET.BOD";
        g.gNet.uploadFile = g.gAppPath + "ROREDUZ.TXT";
    }

    std::string BodPath() const { return app->g.gBodPath; }
    void WriteBod(const std::vector<std::string>& lines) { WriteBytes(BodPath(), Cp932Lines(lines)); }
    std::string BodBytes() const { return ReadBytes(BodPath()); }
};

inline constexpr const char* kRuler = "/---5----0----5----0----5----0----5---";
