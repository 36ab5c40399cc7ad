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
        app::Shared& shared = app->shared;
        shared.netSettings.hostType = hostType;
        shared.netBaseName = "TESTNET";
        shared.netFile = "TESTNET.NET";
        shared.boardListPath = shared.programFolder + "TMNETSET/TESTNET.BOD";
        shared.netSettings.uploadFile = shared.programFolder + "ROREDUZ.TXT";
    }

    std::string BodPath() const { return app->shared.boardListPath; }
    void WriteBod(const std::vector<std::string>& lines) { WriteBytes(BodPath(), Cp932Lines(lines)); }
    std::string BodBytes() const { return ReadBytes(BodPath()); }
};

inline constexpr const char* kRuler = "/---5----0----5----0----5----0----5---";
