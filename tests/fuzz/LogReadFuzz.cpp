// Arbitrary bytes as a log: read through the log chooser into the message
// table, the viewer and the last-read pointer, then every message shown
// from its recorded offset in the three title orders (the response tree
// built), and the last one marked.
//
// fuzz_logread [--host=N] [libFuzzer options] [corpus folders or inputs]
//   --host=N  reads each input as a log of host N (0 to 7) alone, and
//             ends at once when the host has no grammar yet;
//             without it each input is read as a log of each host in turn
//             (a host without a grammar is skipped).
// Every read is made by one program run that lives as long as the fuzzer,
// in a temporary program folder, and starts from the same state (message
// table, pointer file, windows), so an input that fails fails again alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "Subsystems.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/LastReadPointer.h"
#include "logread/LogChooser.h"
#include "logread/LogParser.h"
#include "network/HostTable.h"
#include "network/NetworkList.h"
#include "support/QuietPlatform.h"
#include "viewer/MessageViewer.h"

using namespace logread;
using namespace network;
using namespace viewer;

namespace {

constexpr const char* kLogName = "FUZZ.LOG";

void WriteFile(const std::string& path, const uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

// One started program with an active network whose host changes per read.
class Session {
public:
    Session() : folder_(fuzz::MakeTempFolder("tomal97-fuzz-"))
    {
        std::filesystem::create_directories(folder_ + "prog/TMNETSET");
        std::filesystem::create_directories(LogDir());
        // The user reads the log named kLogName from the chooser.
        platform_.play = [](ui::Form& form) {
            if (form.Name() != "LogChooser") return;
            auto& chooser = static_cast<LogChooser&>(form);
            chooser.fileNameBox.type(kLogName);
            chooser.okButton.click();
        };
        app_ = std::make_unique<app::Application>(platform_, folder_ + "prog");
        InstallSubsystems(*app_);
        app_->Start();
        app_->unloadIfLoaded<NetworkList>();
        app_->desktop().CollectRetired();
    }
    ~Session()
    {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Reads the bytes as a log of the host and shows each message it finds.
    void Read(app::HostType host, int readModeSysop, const uint8_t* data, std::size_t size)
    {
        Activate(host, readModeSysop);
        WriteFile(LogDir() + kLogName, data, size);
        // The log was read before with one message: the pointer's "same log"
        // road runs on every read.
        const std::string pointer = app::PadRight(kLogName, logread::kPointerNameBytes) + "1\r\n";
        WriteFile(PotPath(), reinterpret_cast<const uint8_t*>(pointer.data()), pointer.size());

        app::MainWindow& mainWindow = app_->main();
        mainWindow.openLogItem.click();
        if (LogViewer* viewer = app_->loaded<LogViewer>()) ShowEveryMessage(*viewer);
        mainWindow.closeLogItem.click();
        std::filesystem::remove(LogDir() + "TOMAL97.MRK");
        app_->desktop().CollectRetired();
    }

private:
    std::string LogDir() const { return folder_ + "logs/"; }
    std::string PotPath() const { return folder_ + "prog/TMNETSET/FUZZ.POT"; }

    // The values activation sets for a network of the host, and the main
    // window of an active network without a log.
    void Activate(app::HostType host, int readModeSysop)
    {
        app::Shared& shared = app_->shared;
        shared.netName = "FUZZ";
        shared.netBaseName = "FUZZ";
        shared.netActive = 1;
        shared.netSettings.hostType = host;
        shared.netSettings.listHeader = hosts::DefaultHeaders(host);
        shared.netSettings.topMenuMark = hosts::DefaultEndOfReadMarker(host);
        shared.netSettings.readModeSysop = readModeSysop;
        shared.netSettings.logDir = LogDir();
        shared.netSettings.logMask = "*.LOG";
        shared.pointerPath = PotPath();
        shared.boardListPath = folder_ + "prog/TMNETSET/FUZZ.BOD";
        shared.idListPath = folder_ + "prog/TMNETSET/FUZZ.IDL";
        // Each read starts from an empty message table.
        shared.messages.clear();
        shared.currentBoardName.clear();
        shared.pointerLogName.clear();
        app_->main().NoLogState(true);
    }

    // Every entry of the three title lists, shown in turn, the tree built
    // where the host has one; the message shown last is marked.
    void ShowEveryMessage(LogViewer& viewer)
    {
        app::MainWindow& mainWindow = app_->main();
        for (ui::ComboBox* list : {&viewer.accessOrderCombo, &viewer.boardOrderCombo})
            for (int i = 0; i < list->ListCount(); ++i) list->select(i);
        mainWindow.displayOrderItems[2].click();
        for (int i = 0; i < viewer.treeOrderCombo.ListCount(); ++i) viewer.treeOrderCombo.select(i);
        viewer.markButton.click();
        mainWindow.displayOrderItems[0].click();
    }

    std::string folder_;
    StillClockPlatform platform_;
    std::unique_ptr<app::Application> app_;
};

std::optional<app::HostType> onlyHost;

Session& TheSession()
{
    static Session session;
    return session;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    onlyHost = fuzz::OnlyHost(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    Session& session = TheSession();
    for (app::HostType host : app::kAllHosts) {
        if (onlyHost && host != *onlyHost) continue;
        // A host with a SYSOP read mode reads the log in both modes.
        const int modes = hosts::Features(host).readModeFrame ? 2 : 1;
        for (int sysop = 0; sysop < modes; ++sysop) session.Read(host, sysop, data, size);
    }
    return 0;
}
