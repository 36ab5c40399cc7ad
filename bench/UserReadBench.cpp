// The read as the user meets it, headless: the program on the ui model with
// a platform that plays the user, the host's network active; each iteration
// opens the log chooser, names the log and times OK, which reads the log
// into the message viewer and fills its lists. The limit message that a
// 4,000-message log ends with is answered at once.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchLogs.h"
#include "Subsystems.h"
#include "UserReads.h"
#include "app/Application.h"
#include "app/MDIForm1.h"
#include "logread/File_IO.h"
#include "network/File_Cfg.h"
#include "ui/Platform.h"
#include "viewer/MessageViewer.h"

namespace bench {

namespace {

// Answers every message box with OK and hands each modal window to a
// player; the settings live in memory.
class HeadlessPlatform : public ui::Platform {
public:
    std::function<void(ui::Form&)> player;
    int boxes = 0;

    int MsgBox(const std::string&, int, const std::string&) override
    {
        ++boxes;
        return ui::kAnswerOk;
    }
    std::optional<std::string> ShowOpen(const ui::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> ShowSave(const ui::FileDialogOptions&) override { return std::nullopt; }
    void RunModal(ui::Form& form) override
    {
        if (player) player(form);
    }
    std::string GetSetting(const std::string&, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override
    {
        auto it = settings_.find(section + "/" + key);
        return it == settings_.end() ? defaultValue : it->second;
    }
    void SaveSetting(const std::string&, const std::string& section, const std::string& key,
                     const std::string& value) override
    {
        settings_[section + "/" + key] = value;
    }
    bool MoveToTrash(const std::string&, std::string*) override { return false; }
    bool StartProgram(const std::string&, const std::string&, std::string*) override { return false; }
    void Help(const std::string&, int, int) override {}
    void SetClipboardText(const std::string&) override {}
    double ScreenWidthTwips() override { return 1024 * 15; }
    double ScreenHeightTwips() override { return 768 * 15; }
    void DoEvents() override {}
    std::tm Now() override { return {}; }
    void EndProgram() override {}

private:
    std::map<std::string, std::string> settings_;
};

void BM_UserReadHeadless(benchmark::State& state, const LogGenerator* generator)
{
    const std::string folder = LogFolder() + "headless-program/";
    std::filesystem::remove_all(folder);
    WriteProgramFolder(folder);
    LogPath(*generator);

    HeadlessPlatform platform;
    // The offers of boards and IDs missing from the network's lists are
    // not part of the read.
    platform.SaveSetting("TOMAL97", "CFG", "Idl", "OFF");
    platform.SaveSetting("TOMAL97", "CFG", "Bod", "OFF");
    app::Application app(platform, folder);
    InstallSubsystems(app);
    app.Start();
    network::File_Cfg& networks = app.form<network::File_Cfg>();
    networks.List1.select(NetworkRow(*generator));
    networks.Command1.click();
    if (app.g.gNetActive != 1) {
        state.SkipWithError("the network did not activate");
        return;
    }

    app::MDIForm1& mdi = app.main();
    const std::string name = LogName(*generator);
    double total = 0;
    for (auto _ : state) {
        std::chrono::duration<double> spent{};
        platform.player = [&](ui::Form& form) {
            auto& chooser = static_cast<logread::File_IO&>(form);
            chooser.File_Name.SetText(name);
            const Clock::time_point start = Clock::now();
            chooser.Command1.click();
            spent = Clock::now() - start;
        };
        mdi.File_Open.click();
        state.SetIterationTime(spent.count());
        total += spent.count();
        viewer::Form1* viewer = app.loaded<viewer::Form1>();
        if (!viewer || viewer->Combo1.ListCount() != kMessages || viewer->Combo2.ListCount() != kMessages) {
            state.SkipWithError("the viewer was not filled");
            break;
        }
        mdi.File_Close.click();
    }
    if (state.iterations() > 0)
        ReportRatio(state, "parser_ratio", total / static_cast<double>(state.iterations()), ParserSeconds(*generator));
}

} // namespace

void RegisterUserReads(const LogGenerator& generator)
{
    const std::string host = std::string("/") + generator.name;
    benchmark::RegisterBenchmark(("BM_UserReadHeadless" + host).c_str(), BM_UserReadHeadless, &generator)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
#ifdef TOMAL97_BENCH_QT
    RegisterQtRead(generator);
#endif
}

} // namespace bench
