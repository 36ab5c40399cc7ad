// Reading a large BIG-Model log into the message table, and showing its
// last message, each against a plain scan of the same bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Shared.h"
#include "app/TextFile.h"
#include "logread/LogParser.h"
#include "network/HostTable.h"
#include "ui/Cp932.h"
#include "viewer/ViewEndMarks.h"

namespace {


constexpr int kMessages = 4000;

Shared Settings()
{
    Shared g;
    g.gHostType = 0;
    g.gUnknownId = "????????";
    g.gListHeader = hosts::BigModelDefaultHeaders();
    return g;
}

// A log of 4,000 messages on 40 boards, 20 to 40 lines of text each, as a
// member-mode BIG-Model capture writes it (CP932, CR LF); removed at exit.
class BenchLog {
public:
    BenchLog()
        : path_((std::filesystem::temp_directory_path() / ("tomal97-readbench-" + std::to_string(::getpid()) + ".LOG"))
                    .string())
    {
        std::string bytes;
        auto line = [&](const std::string& text) { bytes += ui::cp932::Encode(text) + "\r\n"; };
        char info[128];
        for (int i = 1; i <= kMessages; ++i) {
            if (i % 100 == 1) line("\";BOARD" + std::to_string(i / 100) + "\"");
            const int kind = i % 10 == 0 ? 1 : 0;
            line(hosts::BigModelDefaultHeaders()[kind]);
            std::snprintf(info, sizeof info, "%05d  97/05/%02d 21:%02d:%02d ID%06d  ", i, i % 28 + 1, i % 60,
                          i % 60, i % 977);
            line(std::string(info) + "通信ログの題名その" + std::to_string(i));
            line("");
            const int textLines = 20 + i % 21;
            for (int t = 0; t < textLines; ++t)
                line("　本文の行です。Shift-JIS の全角文字と ASCII が混ざった、よくある長さの一行。" +
                     std::to_string(t));
            line("\"END\"");
        }
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~BenchLog() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& LogPath()
{
    static const BenchLog log;
    return log.path();
}

// The plain scan: read the bytes and find every line end.
std::size_t PlainScan(const std::string& path, off_t from, std::size_t length)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    static char buf[64 * 1024];
    std::size_t lines = 0;
    std::size_t left = length;
    ::lseek(fd, from, SEEK_SET);
    while (left > 0) {
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, left));
        if (n <= 0) break;
        left -= static_cast<std::size_t>(n);
        for (const char* p = buf; (p = static_cast<const char*>(std::memchr(p, '\n', buf + n - p))); ++p) ++lines;
    }
    ::close(fd);
    return lines;
}

void BM_PlainScanLog(benchmark::State& state)
{
    const std::int64_t size = textfile::FileLength(LogPath());
    for (auto _ : state) benchmark::DoNotOptimize(PlainScan(LogPath(), 0, static_cast<std::size_t>(size)));
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_PlainScanLog)->Unit(benchmark::kMillisecond);

void BM_LogRead(benchmark::State& state)
{
    Shared g = Settings();
    for (auto _ : state) {
        textfile::LineReader reader;
        reader.Open(LogPath());
        logread::TableRecorder recorder(g);
        auto grammar = logread::MakeGrammar(0);
        logread::ParseLog(reader, *grammar, g, recorder);
        if (recorder.Count() != kMessages) state.SkipWithError("wrong message count");
        benchmark::DoNotOptimize(g.gMsgTitle.data());
    }
    state.SetBytesProcessed(state.iterations() * textfile::FileLength(LogPath()));
}
BENCHMARK(BM_LogRead)->Unit(benchmark::kMillisecond);

// Where the last message starts and how long it runs.
struct LastMessage {
    std::int64_t pos;
    std::size_t bytes;
};

LastMessage FindLast()
{
    Shared g = Settings();
    textfile::LineReader reader;
    reader.Open(LogPath());
    logread::TableRecorder recorder(g);
    logread::ParseLog(reader, *logread::MakeGrammar(0), g, recorder);
    const std::int64_t pos = g.gMsgPos[kMessages - 1];
    return {pos, static_cast<std::size_t>(textfile::FileLength(LogPath()) - pos + 1)};
}

void BM_ShowLastMessage(benchmark::State& state)
{
    const LastMessage last = FindLast();
    Shared g = Settings();
    std::string text;
    for (auto _ : state) {
        viewer::ReadMessageText(LogPath(), last.pos, viewer::ViewEndMarks(g, 0), text, nullptr);
        benchmark::DoNotOptimize(ui::cp932::Decode(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(last.bytes));
}
BENCHMARK(BM_ShowLastMessage)->Unit(benchmark::kMicrosecond);

void BM_PlainScanLastMessage(benchmark::State& state)
{
    const LastMessage last = FindLast();
    for (auto _ : state) benchmark::DoNotOptimize(PlainScan(LogPath(), last.pos - 1, last.bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(last.bytes));
}
BENCHMARK(BM_PlainScanLastMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
