/*
 * Implements WriterFixture's helpers. SetUp fixes the clock before the base fixture runs, then
 * sets the upload file, the handle and the list switches. Dialog helpers register OnModal
 * handlers, which run when a modal form of that name opens, so they are called before the code
 * that opens the dialog. Toolbar helpers find a button by its key. The free functions build CP932
 * file bytes and KTBBS log lines for the tests.
 */
#include "WriterFixture.h"

#include <cstdio>

#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "network/BoardSelectionDialog.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"
#include "writer/TitleDialogs.h"

void WriterFixture::SetUp()
{
    // Set before LogFixture::SetUp so everything the base setup does already sees this time;
    // DefaultSignature's dated line depends on it.
    platform.now = MakeTime(1997, 5, 12, 21, 5);
    LogFixture::SetUp();
    // programFolder is used directly as a prefix, with no separator added.
    app->shared.netSettings.uploadFile = app->shared.programFolder + "ROREDUZ.TXT";
    app->shared.netSettings.handle = "ＴＯＭＡＬ";
    // No offer of boards and IDs missing from the lists after a read.
    app->shared.netSettings.autoBoardList = 0;
    app->shared.netSettings.autoIdList = 0;
}

viewer::LogViewer& WriterFixture::Read(app::HostType host, const std::vector<std::string>& lines, int message)
{
    ActivateNetwork(host);
    // Cleared again after ActivateNetwork, as in SetUp, so the read offers no boards or IDs.
    app->shared.netSettings.autoBoardList = 0;
    app->shared.netSettings.autoIdList = 0;
    WriteLog("TEST.LOG", lines);
    ReadLog("TEST.LOG");
    viewer::LogViewer* viewer = Viewer();
    EXPECT_NE(viewer, nullptr);
    // message indexes the access-order combo, starting from 0.
    viewer->accessOrderCombo.select(message);
    platform.modalsRun.clear(); // the log chooser
    return *viewer;
}

void WriterFixture::KeepTitle() { platform.Answer(ui::kAnswerNo); }

void WriterFixture::WriteBoardList(const std::vector<std::string>& lines)
{
    WriteBytes(BoardListPath(), Cp932Lines(lines));
}

void WriterFixture::WriteIdList(const std::vector<std::string>& lines) { WriteBytes(IdListPath(), Cp932Lines(lines)); }

void WriterFixture::ChooseBoardRow(int row)
{
    // row is captured by copy because the handler runs later, when the board dialog opens.
    platform.OnModal("BoardSelectionDialog", [row](ui::Form& f) {
        auto& dialog = static_cast<network::BoardSelectionDialog&>(f);
        dialog.boardList.select(row);
        dialog.okButton.click();
    });
}

void WriterFixture::CancelBoard()
{
    platform.OnModal("BoardSelectionDialog",
                     [](ui::Form& f) { static_cast<network::BoardSelectionDialog&>(f).cancelButton.click(); });
}

void WriterFixture::EnterTitle(const std::string& title)
{
    platform.OnModal("TitleEntryDialog", [title](ui::Form& f) {
        auto& dialog = static_cast<writer::TitleEntryDialog&>(f);
        dialog.titleBox.type(title);
        dialog.okButton.click();
    });
}

void WriterFixture::TitleLater()
{
    platform.OnModal("TitleEntryDialog",
                     [](ui::Form& f) { static_cast<writer::TitleEntryDialog&>(f).laterButton.click(); });
}

void WriterFixture::CancelTitle()
{
    platform.OnModal("TitleEntryDialog",
                     [](ui::Form& f) { static_cast<writer::TitleEntryDialog&>(f).cancelButton.click(); });
}

namespace {

int ToolIndex(ui::Toolbar& bar, const std::string& key)
{
    // Buttons are numbered 1 to Count. 0 means no button has the key, and the test failure is
    // recorded here.
    for (int i = 1; i <= bar.Count(); ++i)
        if (bar.Button(i).key == key) return i;
    ADD_FAILURE() << "no toolbar button " << key;
    return 0;
}

} // namespace

void WriterFixture::ClickTool(const std::string& key)
{
    ui::Toolbar& bar = app->main().toolbar;
    bar.clickButton(ToolIndex(bar, key));
}

bool WriterFixture::ToolEnabled(const std::string& key)
{
    ui::Toolbar& bar = app->main().toolbar;
    const int i = ToolIndex(bar, key);
    // A missing key gives index 0, so false is returned without reading a button.
    return i > 0 && bar.Button(i).enabled;
}

void WriterFixture::HandOver(bool yes) { platform.Answer(yes ? ui::kAnswerYes : ui::kAnswerNo); }

std::vector<std::string> WriterFixture::UploadLines() const { return app::textfile::ReadTextLines(UploadPath()); }

std::vector<std::string> WriterFixture::ComposeLines() const { return app::textfile::ReadTextLines(ComposePath()); }

std::vector<std::string> WriterFixture::DefaultSignature()
{
    // 19 blanks centre the 41-byte dated line in 79 columns, since (79 − 41) / 2 = 19; the
    // defaults therefore use alignment 1.
    return {"フッター１行目", std::string(19, ' ') + "フッター２行目 97/05/12(月) 21:05 TOMAL97", "ＴＯＭＡＬ",
            "フッター４行目"};
}

std::vector<std::string> WriterFixture::DefaultMarkers()
{
    std::string dots;
    // Each half-width ･ is one CP932 byte, so the rule is 20 bytes wide.
    for (int i = 0; i < 20; ++i) dots += "･";
    return {dots, "☆本文（複数行）☆", dots};
}

std::string Bytes(const std::vector<std::string>& lines) { return Cp932Lines(lines); }

Lines Join(std::initializer_list<Lines> parts)
{
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::string KtbbsMessageLine(int number, const std::string& id, const std::string& handle)
{
    char head[32];
    // "Message No" is 10 bytes, %4d right-aligns the number in the next 4, and " 97/05/18 " adds
    // 10. The 24-byte head fits the buffer and puts the ID at byte 25.
    std::snprintf(head, sizeof head, "Message No%4d 97/05/18 ", number);
    return head + id + " " + handle;
}

Lines KtbbsMessage(int number, const std::string& id, const std::string& handle, const std::string& title,
                   const std::string& text)
{
    // The date line and the 40-hyphen rule are the same for every message; only the header, title
    // and text vary.
    return {KtbbsMessageLine(number, id, handle), "日付: 97/05/18 21:30", "題名: " + title, std::string(40, '-'), text};
}
