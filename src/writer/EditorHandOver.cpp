#include "writer/EditorHandOver.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "app/Application.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"

namespace writer {
namespace {

constexpr const char* kHandOverQuestion =
    "起動したエディターを終了してから操作して下さい。\n\n作成文章を一括アップロード用ファイルに追加しますか？";
constexpr const char* kCompositionKept = "\n作成文章は、そのまま残っています。";

// The lines of raw, without their ends.
std::vector<std::string_view> SplitLines(std::string_view raw)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] != '\r' && raw[i] != '\n') {
            ++i;
            continue;
        }
        lines.push_back(raw.substr(start, i - start));
        i += (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < raw.size() || lines.empty()) lines.push_back(raw.substr(start));
    return lines;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n;
        char32_t cp;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

bool HasNonAscii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// CP932 bytes of a UTF-8 line; nothing when a character has no CP932 form.
// The private-use characters that stand in memory for a byte beginning no
// character have none in an editor's text: written as their byte, it would
// pair with the next one into another character.
std::optional<std::string> LineToCp932(std::string_view utf8)
{
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = ui::cp932::NextCodePoint(utf8, i);
        if (ui::cp932::IsPreservedByte(cp)) return std::nullopt;
        const std::size_t before = out.size();
        ui::cp932::AppendChar(out, cp);
        if (cp != U'?' && out.size() == before + 1 && out.back() == '?') return std::nullopt;
    }
    return out;
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Appends the composition file to the upload file; false with what to tell
// the user when it could not.
bool AppendComposition(app::Application& app, std::string& problem)
{
    const app::Shared& g = app.g;
    std::string raw;
    if (!ReadWholeFile(g.gComposeFile, raw)) {
        problem = "作成文章ファイル【" + g.gComposeFile + "】を読み込めませんでした。";
        return false;
    }
    std::string refusal;
    std::optional<std::string> bytes = UploadBytesOfComposition(raw, &refusal);
    if (!bytes) {
        problem = refusal + "\n一括アップロード用ファイルに追加できません。エディターで直して下さい。";
        return false;
    }
    std::string error;
    if (!app::textfile::AppendBytes(g.gNet.uploadFile, *bytes, &error)) {
        problem = "一括アップロード用ファイル【" + g.gNet.uploadFile + "】に追加できませんでした。\n" + error;
        return false;
    }
    return true;
}

// After a good append: the composition leaves the program folder, to the
// trash or, failing that, deleted.
void RetireAppendedComposition(app::Application& app)
{
    const std::string& path = app.g.gComposeFile;
    std::string error;
    if (app.platform().MoveToTrash(path, &error)) return;
    std::string prompt = "作成文章ファイル【" + path + "】をごみ箱へ移動できませんでした。\n" + error + "\n";
    if (app::textfile::RemoveFile(path) || !app::textfile::FileExists(path))
        prompt += "一括アップロード用ファイルへ追加済みのため、削除しました。";
    else prompt += "削除もできませんでした。二重に追加しないよう、このファイルを削除して下さい。";
    app.MsgBox(prompt, ui::kMbExclamation, app::kGuidanceTitle);
}

} // namespace

std::optional<std::string> UploadBytesOfComposition(std::string_view raw, std::string* refusal)
{
    const bool utf8 = HasNonAscii(raw) && IsUtf8(raw);
    if (utf8 && raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
    std::string out;
    out.reserve(raw.size() + raw.size() / 16 + 2);
    int number = 0;
    for (std::string_view line : SplitLines(raw)) {
        ++number;
        if (!utf8) {
            out += line;
        } else if (std::optional<std::string> bytes = LineToCp932(line)) {
            out += *bytes;
        } else {
            if (refusal)
                *refusal = "作成文章の " + std::to_string(number) + " 行目に、Shift-JIS にない文字があります。";
            return std::nullopt;
        }
        out += "\r\n";
    }
    return out;
}

bool StartEditor(app::Application& app, const std::string& path)
{
    std::string error;
    if (app.platform().StartProgram(app.g.gEditorPath, path, &error)) return true;
    app.MsgBox("エディター【" + app.g.gEditorPath + "】を起動できませんでした。\n" + error +
                   "\n[設定]-[環境設定]の「エディター」を確認して下さい。",
               ui::kMbExclamation, app::kGuidanceTitle);
    return false;
}

bool HandToEditor(app::Application& app, const std::vector<std::string>& composition)
{
    std::string error;
    if (!app::textfile::AppendTextBlock(app.g.gComposeFile, composition, &error)) {
        app.MsgBox("作成文章ファイル【" + app.g.gComposeFile + "】に書き込めませんでした。\n" + error,
                   ui::kMbExclamation, app::kGuidanceTitle);
        return false;
    }
    return StartEditor(app, app.g.gComposeFile);
}

void EDITOR_END(app::Application& app)
{
    const std::string& composition = app.g.gComposeFile;
    while (app::textfile::FileExists(composition)) {
        const int answer = app.MsgBox(kHandOverQuestion, ui::kMbYesNo | ui::kMbQuestion);
        if (answer != ui::kAnswerYes) {
            app.MoveToTrash(composition);
            return;
        }
        std::string problem;
        if (AppendComposition(app, problem)) {
            RetireAppendedComposition(app);
            return;
        }
        app.MsgBox(problem + kCompositionKept, ui::kMbExclamation, app::kGuidanceTitle);
    }
}

void ED_CALL_Click(app::Application& app)
{
    if (!app::textfile::FileExists(app.g.gNet.uploadFile)) {
        app.MsgBox("『アップロードファイル』が見つかりません。", ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    StartEditor(app, app.g.gNet.uploadFile);
}

} // namespace writer
