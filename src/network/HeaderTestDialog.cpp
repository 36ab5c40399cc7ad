/*
 * Runs the board-header test for a registration dialog and prepares the header editor, both
 * working on the draft that SetCaller names, so SetCaller must come before either button is used.
 * RunTest encodes the eight draft headers to CP932 and scans the sample log once, marking each
 * kind whose header begins some line. OpenHeaderEditor scans the sample twice: once to find list
 * entries by their fixed columns, and once to pick up the lines above them as candidate headers.
 * It then fills the editor and hands over to it. Both scans go through ReadSample, which drives
 * the shared progress bar that ProgressEnd hides again.
 */
#include "network/HeaderTestDialog.h"

#include <algorithm>
#include <limits>

#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/BoardHeaderEditor.h"
#include "ui/Cp932.h"

namespace network {

namespace {

constexpr int kHelpContextHeaderTest = 26;

// Found rows are painted with kFoundColor, here and in the editor; missing rows get kMissingColor.
constexpr std::int32_t kFoundColor = 0x00FF00;
constexpr std::int32_t kMissingColor = 0xFFFF00;

// Lines between the screen repaints of a long run over the sample.
constexpr int kLinesPerRepaint = 512;

// Whether the 1-based byte column pos of a raw line holds c.
bool At(std::string_view raw, std::size_t pos, char c) { return pos <= raw.size() && raw[pos - 1] == c; }

// A BIG-Model list entry: date and time at fixed columns, a blank after
// the sender.
bool IsBigModelEntry(std::string_view raw)
{
    // Columns are 1-based, and a line shorter than a column never matches it. For example, a line
    // with '/' at 10 and 13, ':' at 19 and 22, and a blank at 35 is an entry; so is one with '-'
    // at 10 and 13.
    bool date = (At(raw, 10, '-') && At(raw, 13, '-')) || (At(raw, 10, '/') && At(raw, 13, '/'));
    return date && At(raw, 19, ':') && At(raw, 22, ':') && At(raw, 35, ' ');
}

// The four shapes of a ピディウス list entry and how many lines above it
// its column-title line stands.
struct PidiusShape {
    // The two date separators, which must both be sep, and the two time colons; all are 1-based
    // columns.
    std::size_t sep1, sep2;
    char sep;
    std::size_t colon1, colon2;
    // Lines above the entry; the title line is taken at entry line minus distance.
    int distance;
};
// Every shape is tried on each line, so a line that fits two shapes records two title lines.
constexpr PidiusShape kPidiusShapes[] = {
    {19, 22, '/', 28, 31, 3},
    {19, 22, '-', 28, 31, 3},
    {42, 45, '/', 51, 54, 2},
    {33, 36, '/', 42, 45, 2},
};

bool MatchesShape(std::string_view raw, const PidiusShape& s)
{
    return At(raw, s.sep1, s.sep) && At(raw, s.sep2, s.sep) && At(raw, s.colon1, ':') && At(raw, s.colon2, ':');
}

// Whether the line above an entry is worth offering as a header.
bool IsCandidate(std::string_view raw, app::HostType host)
{
    // Lines of 34 bytes or fewer are never offered; for ピディウス every longer line is.
    if (raw.size() <= 34) return false;
    if (host == app::HostType::Pidius) return true;
    bool notSlashEntry = !At(raw, 22, ':') && !At(raw, 19, ':') && !At(raw, 10, '/') && !At(raw, 13, '/');
    bool notDashEntry = !At(raw, 10, '-') && !At(raw, 13, '-') && !At(raw, 19, ':') && !At(raw, 22, ':');
    // A longer BIG-Model line is refused only when both tests fail, that is, when it shows a mark
    // from each group.
    return notSlashEntry || notDashEntry;
}

} // namespace

HeaderTestDialog::HeaderTestDialog(app::Application& app)
    : ui::Form(app.desktop(), "HeaderTestDialog", ui::FormKind::Dialog),
      app_(app),
      kindLabels_{&articleKindLabel,  &responseKindLabel,         &mailKindLabel,     &telegramKindLabel,
                  &softwareKindLabel, &softwareResponseKindLabel, &questionKindLabel, &answerKindLabel},
      resultLabels_{&articleResultLabel,  &responseResultLabel,         &mailResultLabel,     &telegramResultLabel,
                    &softwareResultLabel, &softwareResponseResultLabel, &questionResultLabel, &answerResultLabel}
{
    // The help context set here is the one ShowHelpTopic later passes to the help viewer.
    SetCaption("ﾎﾞｰﾄﾞﾍｯﾀﾞｰ設定のﾃｽﾄ");
    SetHelpContextID(kHelpContextHeaderTest);
    Move(0, 0, 8040, 5160);
    kindHeading.Move(240, 240, 3480, 255);
    resultHeading.Move(3840, 240, 2160, 255);
    for (int k = 0; k < 8; ++k) {
        // Row k sits 345 units below the one above it: k = 0 at 600, k = 7 at 3015.
        double y = 600 + 345 * k;
        KindLabel(k).Move(240, y, 3480, 285);
        ResultLabel(k).Move(3840, y, 2160, 285);
        ResultLabel(k).SetAlignment(2);
    }
    verdictLabel.Move(240, 3480, 5760, 285);
    sampleLogHeading.Move(240, 3900, 1320, 255);
    sampleLogLabel.Move(1560, 3870, 6240, 285);
    sampleLogLabel.SetBorderStyle(1);
    progressBar.Move(240, 4260, 7560, 255);
    // The candidate list shares the progress bar's place and stays hidden; it only carries lines
    // between the scan and the editor.
    candidateList.Move(240, 4260, 7560, 255);
    candidateList.SetVisible(false);
    startButton.Move(6360, 600, 1440, 420);
    // The start and close buttons share one place; Form_Load shows only start, and RunTest swaps
    // them once a result is shown.
    closeButton.Move(6360, 600, 1440, 420);
    closeButton.SetCancel(true);
    changeHeadersButton.Move(6360, 1140, 1440, 420);
    helpButton.Move(6360, 2880, 1440, 420);

    closeButton.onClick = [this] { Close(); };
    startButton.onClick = [this] { RunTest(); };
    changeHeadersButton.onClick = [this] { OpenHeaderEditor(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

void HeaderTestDialog::Form_Load()
{
    startButton.SetVisible(true);
    closeButton.SetVisible(false);
    changeHeadersButton.SetVisible(false);
    progressBar.SetVisible(false);
    CentreOnScreen();
}

void HeaderTestDialog::SetCaller(HeaderTestCaller& caller)
{
    caller_ = &caller;
    // Only the sample's name is shown here; it is read again from the draft on each scan.
    sampleLogLabel.SetCaption(caller.Draft().testLogFile);
    // ピディウス uses the first five kinds only.
    const bool all = caller.Draft().hostType != app::HostType::Pidius;
    // Rows 5 to 7 are hidden for ピディウス, but RunTest still tests and paints all eight.
    for (int k = 5; k < 8; ++k) {
        KindLabel(k).SetVisible(all);
        ResultLabel(k).SetVisible(all);
    }
}

BoardHeaderEditor& HeaderTestDialog::Editor()
{
    // Editor is called again before every use, so the editor's caller is always this dialog's
    // caller.
    BoardHeaderEditor& editor = app_.form<BoardHeaderEditor>();
    editor.SetCaller(*caller_);
    return editor;
}

void HeaderTestDialog::ProgressBegin(std::int64_t fileSize)
{
    std::int64_t max = std::max<std::int64_t>(fileSize, 0) + 20;
    // The scale keeps the bar's maximum within int. For example, a 5,000,000,000-byte file gives
    // max 5,000,000,020 and scale 3, so the maximum becomes 1,666,666,673. A 1,000-byte file gives
    // scale 1.
    progressScale_ = max / std::numeric_limits<int>::max() + 1;
    progressBar.SetMin(1);
    progressBar.SetMax(static_cast<int>(max / progressScale_));
    progressBar.SetValue(1);
    progressBar.SetVisible(true);
}

void HeaderTestDialog::ProgressAt(std::int64_t position)
{
    // Values are clamped to the bar's minimum of 1, so the start of the file never falls below it.
    progressBar.SetValue(std::max(1, static_cast<int>(position / progressScale_)));
}

void HeaderTestDialog::ProgressEnd()
{
    progressBar.SetVisible(false);
    // The bar is reset to its minimum so the next run starts from an empty bar.
    progressBar.SetValue(progressBar.Min());
}

template <class OnLine>
bool HeaderTestDialog::ReadSample(OnLine onLine)
{
    const std::string& path = caller_->Draft().testLogFile;
    app::textfile::LineReader reader(app::textfile::LineReader::kDefaultBlockSize, app::textfile::kLogLineBytes);
    if (!reader.Open(path)) {
        // The callers set the hourglass before scanning, so it is undone here before the message
        // appears.
        SetMousePointer(ui::kPointerDefault);
        app_.MsgBox("テスト用ログファイル「" + path + "」を読み込めませんでした。", ui::kMbExclamation,
                    app::kGuidanceTitle);
        // ProgressBegin has not run yet; the callers' ProgressEnd then only hides a bar that is
        // already hidden.
        return false;
    }
    ProgressBegin(reader.size());
    std::string_view raw;
    std::int64_t offset = 0;
    int lines = 0;
    while (reader.Next(raw, offset)) {
        onLine(raw);
        ProgressAt(offset + static_cast<std::int64_t>(raw.size()));
        // Pending window events are handled every 512 lines, so the window repaints and the bar
        // moves during a long scan.
        if (++lines % kLinesPerRepaint == 0) app_.platform().DoEvents();
    }
    return true;
}

void HeaderTestDialog::RunTest()
{
    SetMousePointer(ui::kPointerHourglass);
    const app::ListHeaders& draft = caller_->Draft().listHeader;
    std::array<std::string, 8> headers;
    std::array<bool, 8> testable{};
    for (std::size_t k = 0; k < 8; ++k) {
        // A header is compared in CP932 bytes, so no line of the sample needs decoding.
        headers[k] = ui::cp932::Encode(draft[k]);
        // A header with a character that has no Shift-JIS form cannot
        // occur in a log.
        testable[k] = ui::cp932::Decode(headers[k]) == draft[k];
    }
    std::array<bool, 8> found{};
    // A kind stays found once one line starts with its header; a line is only compared for kinds
    // not yet found.
    bool read = ReadSample([&](std::string_view raw) {
        for (std::size_t k = 0; k < 8; ++k)
            if (!found[k] && testable[k] && raw.substr(0, headers[k].size()) == headers[k]) found[k] = true;
    });
    ProgressEnd();
    // When the sample could not be read, the labels and buttons keep their previous state.
    if (!read) return;

    BoardHeaderEditor& editor = Editor();
    bool any = false;
    for (int k = 0; k < 8; ++k) {
        if (found[static_cast<std::size_t>(k)]) {
            any = true;
            ResultLabel(k).SetCaption("「設定」検出");
            ResultLabel(k).SetBackColor(kFoundColor);
            KindLabel(k).SetBackColor(kFoundColor);
            // Only found kinds are coloured in the editor; a kind found in an earlier run keeps
            // its colour there.
            editor.KindLabel(k).SetBackColor(kFoundColor);
        } else {
            ResultLabel(k).SetCaption("- 未検出 -");
            ResultLabel(k).SetBackColor(kMissingColor);
        }
    }
    // One found kind is enough for the first verdict.
    verdictLabel.SetCaption(any ? "現在の設定でいいと思います。" : "変更が必要です。");
    SetMousePointer(ui::kPointerDefault);
    closeButton.SetVisible(true);
    changeHeadersButton.SetVisible(true);
    startButton.SetVisible(false);
}

std::vector<std::string> HeaderTestDialog::CollectCandidates(bool* ok)
{
    const app::HostType host = caller_->Draft().hostType;

    // Pass 1: the list entries, and the line above each that may be the
    // column titles (its 0-based line number).
    std::vector<std::int64_t> titleLines;
    std::int64_t lineNo = 0;
    *ok = ReadSample([&](std::string_view raw) {
        if (host == app::HostType::Pidius) {
            for (const PidiusShape& shape : kPidiusShapes)
                if (MatchesShape(raw, shape)) titleLines.push_back(lineNo - shape.distance);
        } else if (IsBigModelEntry(raw)) {
            titleLines.push_back(lineNo - 1);
        }
        ++lineNo;
    });
    if (!*ok) return {};
    std::erase_if(titleLines, [](std::int64_t line) { return line < 0; });
    // Targets must ascend, because pass 2 walks them with a single forward cursor, next.
    std::stable_sort(titleLines.begin(), titleLines.end());

    // Pass 2: those lines, in file order, once for every entry below them.
    std::vector<std::string> candidates;
    std::size_t next = 0;
    lineNo = 0;
    *ok = ReadSample([&](std::string_view raw) {
        // Every target equal to this line is consumed here, so a line that several entries point
        // at is added once per entry.
        for (; next < titleLines.size() && titleLines[next] == lineNo; ++next)
            if (IsCandidate(raw, host)) candidates.push_back(app::DecodeField(raw));
        ++lineNo;
    });
    if (!*ok) return {};

    // A run of equal neighbours stands for one header.
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}

void HeaderTestDialog::OpenHeaderEditor()
{
    SetMousePointer(ui::kPointerHourglass);
    bool ok = false;
    std::vector<std::string> candidates = CollectCandidates(&ok);
    // The progress bar is hidden whether or not the scans succeeded.
    ProgressEnd();
    if (!ok) return;
    candidateList.Clear();
    for (const std::string& line : candidates) candidateList.AddItem(line);

    BoardHeaderEditor& editor = Editor();
    editor.candidateCombo.Clear();
    // The editor's list is filled from candidateList, which is then emptied again.
    for (int i = 0; i < candidateList.ListCount(); ++i) editor.candidateCombo.AddItem(candidateList.List(i));
    editor.candidateCountLabel.SetCaption("ボードヘッダーの候補数： " + std::to_string(candidateList.ListCount()));
    for (int k = 0; k < 8; ++k) editor.HeaderBox(k).SetText(caller_->Draft().listHeader[static_cast<std::size_t>(k)]);
    // The first candidate is preselected only when there is one.
    if (editor.candidateCombo.ListCount() > 0) editor.candidateCombo.SetListIndex(0);

    candidateList.Clear();
    SetMousePointer(ui::kPointerDefault);
    // This dialog is closed before the editor is shown modally.
    Unload();
    editor.ShowModal();
}

void HeaderTestDialog::Close() { Unload(); }

void HeaderTestDialog::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
