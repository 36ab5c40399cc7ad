#pragma once

#include <string>
#include <vector>

#include "support/LogFixture.h"

// A started program with an active network at a fixed clock (Monday
// 1997-05-12 21:05), the settings and footer at their defaults, the
// handle "ＴＯＭＡＬ", and helpers that play the writers' dialogs.
class WriterFixture : public LogFixture {
protected:
    void SetUp() override;

    std::string UploadPath() const { return app->shared.netSettings.uploadFile; }
    std::string ComposePath() const { return app->shared.compositionFile; }
    std::string BoardListPath() const { return app->shared.boardListPath; }
    std::string IdListPath() const { return app->shared.idListPath; }

    // Writes the network's board list / ID list (CP932 lines).
    void WriteBoardList(const std::vector<std::string>& lines);
    void WriteIdList(const std::vector<std::string>& lines);

    // Activates a network of the host and reads a log of these lines into
    // the viewer; the entry of message `message` is then selected in access
    // order. The chooser is forgotten from the modal windows run.
    viewer::LogViewer& Read(app::HostType host, const std::vector<std::string>& lines, int message = 0);

    // Queues the board selection: row i chosen with OK; or ｷｬﾝｾﾙ.
    void ChooseBoardRow(int row);
    void CancelBoard();
    // Queues the title entry: text typed and OK; or "後で入力"; or ｷｬﾝｾﾙ.
    void EnterTitle(const std::string& title);
    void TitleLater();
    void CancelTitle();
    // The main window's toolbar button of that key: clicked; enabled.
    void ClickTool(const std::string& key);
    bool ToolEnabled(const std::string& key);

    // Queues the answer to "メッセージのタイトルを変更しますか？".
    void KeepTitle();

    // Queues the hand-over question's answer.
    void HandOver(bool yes);

    // The composition of the upload file (UTF-8 lines), or of the
    // composition file.
    std::vector<std::string> UploadLines() const;
    std::vector<std::string> ComposeLines() const;

    // The tail of a composition with the default settings at the clock.
    static std::vector<std::string> DefaultSignature();
    static std::vector<std::string> DefaultMarkers();
};

// The CP932 bytes of lines, each ended CR LF (as a composition is written).
std::string Bytes(const std::vector<std::string>& lines);

using Lines = std::vector<std::string>;

// The parts one after the other.
Lines Join(std::initializer_list<Lines> parts);

// A KTBBS board message as the host logs it: its header line (number
// right-aligned in bytes 11-14, the ID from byte 25 and the handle after one
// blank), the date, "題名: " and the title, a rule and the text.
std::string KtbbsMessageLine(int number, const std::string& id, const std::string& handle);
Lines KtbbsMessage(int number, const std::string& id, const std::string& handle, const std::string& title,
                   const std::string& text = "本文です。");
