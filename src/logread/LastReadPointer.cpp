#include "logread/LastReadPointer.h"

#include <cstdint>

#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"

namespace logread {

namespace {

// Reads the previous pointer when the file holds more than its name field.
bool ReadPointer(const std::string& path, std::string& name, int& count)
{
    if (!app::textfile::FileExists(path) || app::textfile::FileLength(path) <= kPointerNameBytes) return false;
    // Only the start of its one line matters, however long the file.
    app::textfile::LineReader reader(4096, app::textfile::kLogLineBytes);
    std::string_view raw;
    std::int64_t offset;
    if (!reader.Open(path) || !reader.Next(raw, offset)) return false;
    name = app::TrimBlanks(app::DecodeField(app::BytesLeft(raw, 255)));
    count = PointerCount(std::string(app::BytesMid(raw, kPointerNameBytes + 1)));
    return true;
}

} // namespace

int PointerCount(const std::string& field)
{
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    int value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > 32767) return 0;
    }
    return value;
}

int UpdateLastReadPointer(app::Application& app, const std::string& logName, int count)
{
    app::Shared& shared = app.shared;
    int previous = 0;
    std::string name;
    if (ReadPointer(shared.pointerPath, name, previous)) shared.pointerLogName = name;

    if (!shared.pointerPath.empty()) {
        // A name longer than its field keeps its first 257 bytes, so the
        // count always stands at byte 258; such a name never matches anyway.
        const std::string line =
            app::PadRight(app::SjisLeft(logName, kPointerNameBytes), kPointerNameBytes) + std::to_string(count);
        std::string error;
        if (!app::textfile::RewriteTextFile(shared.pointerPath, {line}, &error))
            app.MsgBox("既読位置ファイル「" + shared.pointerPath + "」を書き込めませんでした。\n" + error,
                       ui::kMbExclamation, app::kGuidanceTitle);
    }

    // The stored name went through CP932: a character without a CP932
    // form came back as "?", so the name read is compared with the typed
    // one converted the same way.
    const std::string stored = ui::cp932::Decode(ui::cp932::Encode(logName));
    if (previous > 0 && shared.pointerLogName == stored) {
        if (count > previous) return previous;
        if (count == previous) return previous - 1;
    }
    return 0;
}

} // namespace logread
