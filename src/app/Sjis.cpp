/*
 * Cuts, measures, pads and converts text by the byte columns of its CP932 form, so that column
 * positions match the bytes a Shift-JIS file would hold. Text-side functions go through ui::cp932
 * to count and slice, while the Bytes* functions cut raw CP932 views directly with the same
 * MidRange rules. The remaining helpers trim ASCII blanks and map a weekday to its mark.
 */
#include "app/Sjis.h"

#include <cstddef>
#include <cstdint>

#include "ui/Cp932.h"

namespace app {

namespace {

// 0-based [begin, end) byte range of a SjisMid cut; end is SIZE_MAX for
// "to the end".
struct Range {
    std::size_t begin;
    std::size_t end;
};

// Turns 1-based start and optional length into a 0-based half-open range, e.g. start 3, length 2
// gives [2, 4), and start 0 with length 5 gives [0, 5).
Range MidRange(int start, std::optional<int> length)
{
    const std::size_t begin = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
    if (!length) return {begin, SIZE_MAX};
    const std::size_t n = *length < 0 ? 0 : static_cast<std::size_t>(*length);
    return {begin, begin + n};
}

} // namespace

int SjisLength(std::string_view text) { return static_cast<int>(ui::cp932::ByteLength(text)); }

std::string SjisMid(std::string_view text, int start, std::optional<int> length)
{
    const Range r = MidRange(start, length);
    // With no cut at all the text is copied unchanged, so no decode round trip through Slice is
    // needed.
    if (r.begin == 0 && r.end == SIZE_MAX) return std::string(text);
    return ui::cp932::Slice(text, r.begin, r.end);
}

std::string SjisLeft(std::string_view text, int n)
{
    if (n <= 0) return {};
    // A count past the end is left to Slice to clamp.
    return ui::cp932::Slice(text, 0, static_cast<std::size_t>(n));
}

std::string SjisRight(std::string_view text, int n)
{
    if (n <= 0) return {};
    const std::size_t len = ui::cp932::ByteLength(text);
    if (static_cast<std::size_t>(n) >= len) return std::string(text);
    // For example, a CP932 length of 10 with n = 3 slices bytes [7, 10).
    return ui::cp932::Slice(text, len - static_cast<std::size_t>(n), len);
}

std::string SjisConvert(std::string_view value, int mode)
{
    // Any mode other than the two constants falls through unchanged, including their sum.
    if (mode == kSjisToBytes) return ui::cp932::Encode(value);
    if (mode == kSjisToText) return ui::cp932::Decode(value);
    return std::string(value);
}

std::string_view BytesMid(std::string_view raw, int start, std::optional<int> length)
{
    const Range r = MidRange(start, length);
    // substr clamps the count, so an end of SIZE_MAX yields the rest of raw.
    if (r.begin >= raw.size()) return {};
    return raw.substr(r.begin, r.end - r.begin);
}

std::string_view BytesLeft(std::string_view raw, int n) { return n <= 0 ? std::string_view() : raw.substr(0, n); }

std::string_view BytesRight(std::string_view raw, int n)
{
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) >= raw.size()) return raw;
    return raw.substr(raw.size() - n);
}

std::string DecodeField(std::string_view raw) { return ui::cp932::Decode(raw); }

std::string WeekdayMark(const std::tm& date)
{
    static constexpr const char* kMarks[7] = {"(日)", "(月)", "(火)", "(水)", "(木)", "(金)", "(土)"};
    // Normalises any tm_wday into 0..6, so -1 picks the Saturday mark rather than indexing out of
    // range.
    return kMarks[((date.tm_wday % 7) + 7) % 7];
}

std::string SystemFolder() { return "/usr/bin"; }

std::string LTrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrimBlanks(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // The last non-blank exists whenever a first one does, so the length is at least 1.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string PadRight(std::string_view text, int bytes)
{
    std::string out(text);
    const std::size_t len = ui::cp932::ByteLength(text);
    // Pads by CP932 bytes, not UTF-8 bytes: "あ" counts 2, so a width of 5 appends 3 blanks.
    if (bytes > 0 && static_cast<std::size_t>(bytes) > len) out.append(static_cast<std::size_t>(bytes) - len, ' ');
    return out;
}

} // namespace app
