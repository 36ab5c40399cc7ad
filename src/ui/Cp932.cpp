#include "ui/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace ui::cp932 {
namespace {

constexpr std::uint16_t kNoForm = 0xFFFF; // never a CP932 code (0xFF is no trail byte)
constexpr char32_t kReplacement = 0xFFFD;

struct Tables {
    // Code point of each byte read on its own; U+F700 + byte when the byte
    // is no character by itself (lead bytes, 0x80, 0xA0, 0xFD..0xFF).
    char32_t single[256];
    bool lead[256];
    // (lead << 8 | trail) -> code point; 0 for a pair iconv rejects.
    std::uint16_t pair[0x10000];
    // BMP code point -> CP932 code: < 0x100 is one byte, otherwise
    // lead << 8 | trail; kNoForm when there is none.
    std::uint16_t enc[0x10000];
    // The other codes of the characters that have more than one (NEC's and
    // IBM's extensions), as (code point, code), ordered.
    std::vector<std::pair<char32_t, std::uint16_t>> otherCodes;
};

bool IsLeadByte(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Converts one character with an open iconv descriptor. Returns the number of
// output bytes, or 0 when iconv rejects the input or leaves part of it.
std::size_t ConvertOne(iconv_t cd, const unsigned char* in, std::size_t inLen, unsigned char* out, std::size_t outCap)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* ip = reinterpret_cast<char*>(const_cast<unsigned char*>(in));
    char* op = reinterpret_cast<char*>(out);
    std::size_t il = inLen;
    std::size_t ol = outCap;
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) || il != 0) return 0;
    return outCap - ol;
}

char32_t ReadUcs4Le(const unsigned char* p)
{
    return char32_t(p[0]) | char32_t(p[1]) << 8 | char32_t(p[2]) << 16 | char32_t(p[3]) << 24;
}

void FillDecode(Tables& t, iconv_t cd)
{
    unsigned char out[8];
    for (unsigned b = 0; b < 256; ++b) {
        const unsigned char in = static_cast<unsigned char>(b);
        t.lead[b] = IsLeadByte(b);
        t.single[b] = b < 0x80 ? char32_t(b) : PreservedCodePoint(in);
        if (!t.lead[b] && ConvertOne(cd, &in, 1, out, sizeof out) == 4) t.single[b] = ReadUcs4Le(out);
    }
    std::memset(t.pair, 0, sizeof t.pair);
    for (unsigned l = 0x81; l <= 0xFC; ++l) {
        if (!t.lead[l]) continue;
        for (unsigned r = 0x40; r <= 0xFC; ++r) {
            if (r == 0x7F) continue;
            const unsigned char in[2] = {static_cast<unsigned char>(l), static_cast<unsigned char>(r)};
            if (ConvertOne(cd, in, 2, out, sizeof out) != 4) continue;
            const char32_t cp = ReadUcs4Le(out);
            if (cp > 0 && cp < 0x10000) t.pair[l << 8 | r] = static_cast<std::uint16_t>(cp);
        }
    }
}

void FillEncode(Tables& t, iconv_t cd)
{
    unsigned char in[4] = {0, 0, 0, 0};
    unsigned char out[8];
    for (char32_t cp = 0; cp < 0x10000; ++cp) {
        t.enc[cp] = kNoForm;
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        in[0] = static_cast<unsigned char>(cp);
        in[1] = static_cast<unsigned char>(cp >> 8);
        const std::size_t n = ConvertOne(cd, in, 4, out, sizeof out);
        if (n == 1) t.enc[cp] = out[0];
        else if (n == 2) t.enc[cp] = static_cast<std::uint16_t>(out[0] << 8 | out[1]);
    }
}

// Used when the converter is missing: ASCII and half-width katakana only.
void FillMinimal(Tables& t)
{
    std::memset(t.pair, 0, sizeof t.pair);
    for (char32_t cp = 0; cp < 0x10000; ++cp) t.enc[cp] = kNoForm;
    for (unsigned b = 0; b < 256; ++b) {
        t.lead[b] = IsLeadByte(b);
        t.single[b] = PreservedCodePoint(static_cast<unsigned char>(b));
        if (b < 0x80) t.single[b] = b;
        else if (b >= 0xA1 && b <= 0xDF) t.single[b] = 0xFF61 + (b - 0xA1);
        if (t.single[b] < 0xF700 || t.single[b] > 0xF7FF) t.enc[t.single[b]] = static_cast<std::uint16_t>(b);
    }
}

std::unique_ptr<const Tables> BuildTables()
{
    auto t = std::make_unique<Tables>();
    iconv_t dec = iconv_open("UCS-4LE", "CP932");
    iconv_t enc = iconv_open("CP932", "UCS-4LE");
    if (dec == reinterpret_cast<iconv_t>(-1) || enc == reinterpret_cast<iconv_t>(-1)) {
        FillMinimal(*t);
    } else {
        FillDecode(*t, dec);
        FillEncode(*t, enc);
        // Whatever decodes must encode again, whatever the converter says.
        for (unsigned code = 0; code < 0x10000; ++code) {
            const std::uint16_t cp = t->pair[code];
            if (cp != 0 && t->enc[cp] == kNoForm) t->enc[cp] = static_cast<std::uint16_t>(code);
        }
    }
    if (dec != reinterpret_cast<iconv_t>(-1)) iconv_close(dec);
    if (enc != reinterpret_cast<iconv_t>(-1)) iconv_close(enc);
    for (unsigned b = 0x80; b < 0x100; ++b) t->enc[PreservedCodePoint(static_cast<unsigned char>(b))] = b;
    for (unsigned code = 0; code < 0x10000; ++code) {
        const std::uint16_t cp = t->pair[code];
        if (cp != 0 && t->enc[cp] != code) t->otherCodes.emplace_back(cp, static_cast<std::uint16_t>(code));
    }
    std::sort(t->otherCodes.begin(), t->otherCodes.end());
    return t;
}

const Tables& Get()
{
    static const std::unique_ptr<const Tables> tables = BuildTables();
    return *tables;
}

std::uint16_t CodeOf(const Tables& t, char32_t cp) { return cp < 0x10000 ? t.enc[cp] : kNoForm; }

int WidthOf(const Tables& t, char32_t cp)
{
    const std::uint16_t code = CodeOf(t, cp);
    return code != kNoForm && code >= 0x100 ? 2 : 1;
}

// Writes the CP932 bytes of cp to b and returns their count.
int BytesOf(const Tables& t, char32_t cp, unsigned char b[2])
{
    const std::uint16_t code = CodeOf(t, cp);
    if (code == kNoForm) {
        b[0] = '?';
        return 1;
    }
    if (code < 0x100) {
        b[0] = static_cast<unsigned char>(code);
        return 1;
    }
    b[0] = static_cast<unsigned char>(code >> 8);
    b[1] = static_cast<unsigned char>(code);
    return 2;
}

// Decodes the character at p[i] (i < n) and returns how many bytes it took.
std::size_t DecodeAt(const Tables& t, const unsigned char* p, std::size_t n, std::size_t i, char32_t& cp)
{
    const unsigned char b = p[i];
    if (t.lead[b] && i + 1 < n) {
        const std::uint16_t v = t.pair[b << 8 | p[i + 1]];
        if (v != 0) {
            cp = v;
            return 2;
        }
    }
    cp = t.single[b];
    return 1;
}

// Walks the CP932 bytes of a UTF-8 text one byte at a time, telling whether
// the byte is a whole single-byte character.
class ByteStream {
public:
    ByteStream(const Tables& t, std::string_view s) : t_(t), s_(s) {}
    bool Next(unsigned char& b, bool& single)
    {
        if (hasTrail_) {
            hasTrail_ = false;
            b = trail_;
            single = false;
            return true;
        }
        if (i_ >= s_.size()) return false;
        const unsigned char c = static_cast<unsigned char>(s_[i_]);
        if (c < 0x80) {
            ++i_;
            b = c;
            single = true;
            return true;
        }
        unsigned char bytes[2];
        const int n = BytesOf(t_, NextCodePoint(s_, i_), bytes);
        b = bytes[0];
        single = n == 1;
        if (n == 2) {
            trail_ = bytes[1];
            hasTrail_ = true;
        }
        return true;
    }

private:
    const Tables& t_;
    std::string_view s_;
    std::size_t i_ = 0;
    unsigned char trail_ = 0;
    bool hasTrail_ = false;
};

// The eight bytes of x in the other order.
std::uint64_t ByteSwap(std::uint64_t x) { return __builtin_bswap64(x); }

unsigned char FoldAscii(unsigned char b, bool single) { return single && b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b; }

// Writes the UTF-8 form of cp (one to four bytes) at out; returns its end.
char* WriteUtf8(char* out, char32_t cp)
{
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | cp >> 6);
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | cp >> 12);
        *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | cp >> 18);
        *out++ = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Room for the collation key of a text of n UTF-8 bytes: CP932 never takes
// more bytes than UTF-8, so both parts fit in three times the text.
constexpr std::size_t KeyCapacity(std::size_t n) { return 3 * n + 2; }

// Writes the collation key of utf8 at out (KeyCapacity(utf8.size()) bytes
// of room) and returns its length.
std::size_t WriteCollationKey(const Tables& t, std::string_view utf8, char* out);

} // namespace

char32_t NextCodePoint(std::string_view s, std::size_t& i)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    const unsigned char c = p[i];
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra;
    char32_t cp;
    char32_t min;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        cp = c & 0x1F;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        cp = c & 0x0F;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + extra >= n) { // the text ends inside the sequence
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = p[i + k];
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = cp << 6 | (cc & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(WriteUtf8(bytes, cp) - bytes));
}

int CharWidth(char32_t cp) { return WidthOf(Get(), cp); }

void AppendChar(std::string& out, char32_t cp)
{
    unsigned char b[2];
    const int n = BytesOf(Get(), cp, b);
    out.append(reinterpret_cast<const char*>(b), n);
}

bool HasForm(char32_t cp) { return CodeOf(Get(), cp) != kNoForm; }

bool Enterable(char32_t cp) { return !IsPreservedByte(cp) && HasForm(cp); }

char32_t FirstWithoutForm(std::string_view utf8)
{
    const Tables& t = Get();
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        const char32_t cp = NextCodePoint(utf8, i);
        if (CodeOf(t, cp) == kNoForm) return cp;
    }
    return 0;
}

char32_t FirstNotEnterable(std::string_view utf8, std::string_view kept)
{
    const Tables& t = Get();
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t at = i;
        const char32_t cp = NextCodePoint(utf8, i);
        if (!IsPreservedByte(cp) && CodeOf(t, cp) != kNoForm) continue;
        if (kept.find(utf8.substr(at, i - at)) != std::string_view::npos) continue;
        return cp;
    }
    return 0;
}

std::size_t CharLength(std::string_view cp932, std::size_t i)
{
    char32_t cp;
    return DecodeAt(Get(), reinterpret_cast<const unsigned char*>(cp932.data()), cp932.size(), i, cp);
}

namespace {

// A code of cp whose lead byte does not pair with the byte before it, for
// a character that follows a kept lone lead byte: its own code would be
// read back as a pair with that byte. The bytes it had when it was read
// are one such code (they did not pair then). Leaves b as it is when cp has
// no other code that fits.
void AvoidPairing(const Tables& t, unsigned char before, char32_t cp, unsigned char b[2])
{
    auto it = std::lower_bound(t.otherCodes.begin(), t.otherCodes.end(), std::make_pair(cp, std::uint16_t(0)));
    for (; it != t.otherCodes.end() && it->first == cp; ++it) {
        const unsigned lead = it->second >> 8;
        if (t.pair[before << 8 | lead] != 0) continue;
        b[0] = static_cast<unsigned char>(lead);
        b[1] = static_cast<unsigned char>(it->second);
        return;
    }
}

} // namespace

std::string Encode(std::string_view utf8)
{
    const Tables& t = Get();
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    // The lone lead byte just written, 0 when the last byte was none.
    unsigned char loneLead = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            loneLead = 0;
            continue;
        }
        const char32_t cp = NextCodePoint(utf8, i);
        unsigned char b[2];
        const int n = BytesOf(t, cp, b);
        if (loneLead != 0 && n == 2 && t.pair[loneLead << 8 | b[0]] != 0) AvoidPairing(t, loneLead, cp, b);
        out.append(reinterpret_cast<const char*>(b), n);
        loneLead = IsPreservedByte(cp) && t.lead[b[0]] ? b[0] : 0;
    }
    return out;
}

std::string Decode(std::string_view cp932)
{
    const auto* p = reinterpret_cast<const unsigned char*>(cp932.data());
    const std::size_t n = cp932.size();
    // Plain ASCII is its own UTF-8.
    if (std::all_of(p, p + n, [](unsigned char b) { return b < 0x80; })) return std::string(cp932);
    std::string out;
    out.reserve(n + n / 2);
    AppendDecoded(out, cp932);
    return out;
}

namespace {

// Writes the UTF-8 form of the character at p[i] (of n bytes) at o and
// advances i past it; returns the end of what was written (at most three
// bytes).
inline char* DecodeOne(const Tables& t, const unsigned char* p, std::size_t n, std::size_t& i, char* o)
{
    if (p[i] < 0x80) {
        *o++ = static_cast<char>(p[i++]);
        return o;
    }
    // Most double-byte characters (kana, kanji) take three UTF-8 bytes.
    if (t.lead[p[i]] && i + 1 < n) {
        const char32_t pair = t.pair[p[i] << 8 | p[i + 1]];
        if (pair >= 0x800) {
            *o++ = static_cast<char>(0xE0 | pair >> 12);
            *o++ = static_cast<char>(0x80 | (pair >> 6 & 0x3F));
            *o++ = static_cast<char>(0x80 | (pair & 0x3F));
            i += 2;
            return o;
        }
    }
    char32_t cp;
    i += DecodeAt(t, p, n, i, cp);
    return WriteUtf8(o, cp);
}

} // namespace

void AppendDecoded(std::string& out, std::string_view cp932)
{
    const Tables& t = Get();
    const auto* p = reinterpret_cast<const unsigned char*>(cp932.data());
    const std::size_t n = cp932.size();
    // The characters go to a small buffer, which is added to the text a
    // piece at a time: a few stores per character instead of an append.
    char piece[256];
    char* const last = piece + sizeof piece - 4; // room for one more character up to here
    char* o = piece;
    for (std::size_t i = 0; i < n;) {
        if (o > last) {
            out.append(piece, static_cast<std::size_t>(o - piece));
            o = piece;
        }
        o = DecodeOne(t, p, n, i, o);
    }
    out.append(piece, static_cast<std::size_t>(o - piece));
}

char* WriteDecoded(char* out, std::string_view cp932)
{
    const Tables& t = Get();
    const auto* p = reinterpret_cast<const unsigned char*>(cp932.data());
    const std::size_t n = cp932.size();
    for (std::size_t i = 0; i < n;) out = DecodeOne(t, p, n, i, out);
    return out;
}

std::size_t CharStart(std::string_view cp932, std::size_t n)
{
    const Tables& t = Get();
    const auto* p = reinterpret_cast<const unsigned char*>(cp932.data());
    const std::size_t size = cp932.size();
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < size; ++k) {
        char32_t cp;
        i += p[i] < 0x80 ? 1 : DecodeAt(t, p, size, i, cp);
    }
    return i;
}

std::size_t ByteLength(std::string_view utf8)
{
    const Tables& t = Get();
    std::size_t len = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++len;
            ++i;
            continue;
        }
        len += WidthOf(t, NextCodePoint(utf8, i));
    }
    return len;
}

std::string Slice(std::string_view utf8, std::size_t begin, std::size_t end)
{
    std::string out;
    if (begin >= end) return out;
    const Tables& t = Get();
    // Bytes of cut characters still to decode: a lead byte waiting for its
    // partner plus at most one more character.
    unsigned char pend[4];
    std::size_t npend = 0;
    auto drain = [&](bool final) {
        std::size_t k = 0;
        while (k < npend) {
            if (t.lead[pend[k]] && k + 1 == npend && !final) break;
            char32_t cp;
            k += DecodeAt(t, pend, npend, k, cp);
            AppendUtf8(out, cp);
        }
        std::memmove(pend, pend + k, npend - k);
        npend -= k;
    };
    std::size_t runFrom = std::string_view::npos; // start of whole characters not yet copied
    auto flushRun = [&](std::size_t upTo) {
        if (runFrom != std::string_view::npos) out.append(utf8.data() + runFrom, upTo - runFrom);
        runFrom = std::string_view::npos;
    };
    std::size_t col = 0;
    std::size_t i = 0;
    while (i < utf8.size() && col < end) {
        const std::size_t from = i;
        char32_t cp;
        if (static_cast<unsigned char>(utf8[i]) < 0x80) cp = static_cast<unsigned char>(utf8[i++]);
        else cp = NextCodePoint(utf8, i);
        const int w = WidthOf(t, cp);
        const std::size_t next = col + w;
        if (next <= begin) {
            col = next;
            continue;
        }
        if (npend == 0 && col >= begin && next <= end) {
            if (runFrom == std::string_view::npos) runFrom = from;
            col = next;
            continue;
        }
        flushRun(from);
        unsigned char b[2];
        BytesOf(t, cp, b);
        for (int k = 0; k < w; ++k) {
            if (col + k >= begin && col + k < end) pend[npend++] = b[k];
        }
        col = next;
        drain(col >= end || i >= utf8.size());
    }
    flushRun(i);
    drain(true);
    return out;
}

int Collate(std::string_view aUtf8, std::string_view bUtf8)
{
    const Tables& t = Get();
    ByteStream a(t, aUtf8);
    ByteStream b(t, bUtf8);
    int rawOrder = 0; // first difference of the raw bytes
    for (;;) {
        unsigned char x;
        unsigned char y;
        bool xs;
        bool ys;
        const bool hasX = a.Next(x, xs);
        const bool hasY = b.Next(y, ys);
        if (!hasX || !hasY) {
            if (hasX) return 1;
            if (hasY) return -1;
            return rawOrder;
        }
        const unsigned char fx = FoldAscii(x, xs);
        const unsigned char fy = FoldAscii(y, ys);
        if (fx != fy) return fx < fy ? -1 : 1;
        if (rawOrder == 0 && x != y) rawOrder = x < y ? -1 : 1;
    }
}

namespace {

std::size_t WriteCollationKey(const Tables& t, std::string_view utf8, char* out)
{
    // The folded bytes, each 0x00 written as 0x00 0x01 and the whole ended
    // by 0x00 0x00, so that a text sorts before every longer text it
    // begins; then the raw bytes, which decide between texts equal when
    // folded (and so of one length). The folded part is written from the
    // front, the raw part at the back, then moved up.
    const std::size_t n = utf8.size();
    char* const rawStart = out + 2 * n + 2;
    char* folded = out;
    char* raw = rawStart;
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned char b[2] = {c, 0};
        int width = 1;
        if (c < 0x80) ++i;
        else width = BytesOf(t, NextCodePoint(utf8, i), b);
        for (int k = 0; k < width; ++k) *raw++ = static_cast<char>(b[k]);
        if (width == 2) {
            *folded++ = static_cast<char>(b[0]);
            *folded++ = static_cast<char>(b[1]);
            continue;
        }
        *folded++ = static_cast<char>(FoldAscii(b[0], true));
        if (b[0] == 0) *folded++ = '\x01';
    }
    *folded++ = '\0';
    *folded++ = '\0';
    const std::size_t rawLength = static_cast<std::size_t>(raw - rawStart);
    std::memmove(folded, rawStart, rawLength);
    return static_cast<std::size_t>(folded - out) + rawLength;
}

} // namespace

void AppendCollationKey(std::string& out, std::string_view utf8)
{
    const std::size_t start = out.size();
    out.resize(start + KeyCapacity(utf8.size()));
    out.resize(start + WriteCollationKey(Get(), utf8, out.data() + start));
}

std::uint64_t CollationPrefix(std::string_view utf8)
{
    // Eight bytes or more of plain ASCII (no NUL) at the front: those bytes
    // folded, eight at a time.
    if (utf8.size() >= 8) {
        constexpr std::uint64_t kOnes = 0x0101010101010101;
        constexpr std::uint64_t kHigh = 0x8080808080808080;
        std::uint64_t bytes;
        std::memcpy(&bytes, utf8.data(), 8);
        if (std::endian::native == std::endian::big) bytes = ByteSwap(bytes);
        // No byte with its high bit set, none zero.
        if (((bytes | ((bytes - kOnes) & ~bytes)) & kHigh) == 0) {
            // Each byte below 0x80: adding to it never carries into the next.
            const std::uint64_t fromA = bytes + kOnes * (0x80 - 'A');
            const std::uint64_t pastZ = bytes + kOnes * (0x80 - 'Z' - 1);
            const std::uint64_t upper = fromA & ~pastZ & kHigh;
            // The first byte the highest.
            return ByteSwap(bytes | upper >> 2);
        }
    }
    // Plain ASCII (no NUL) up to the eighth byte: the folded bytes, and for
    // a shorter text its end mark and its first raw bytes.
    const std::size_t head = std::min<std::size_t>(utf8.size(), 8);
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    if (std::all_of(p, p + head, [](unsigned char c) { return c != 0 && c < 0x80; })) {
        unsigned char key[8] = {};
        for (std::size_t i = 0; i < head; ++i) key[i] = FoldAscii(p[i], true);
        for (std::size_t i = head + 2; i < 8 && i < 2 * head + 2; ++i) key[i] = p[i - head - 2];
        std::uint64_t prefix = 0;
        for (unsigned char b : key) prefix = prefix << 8 | b;
        return prefix;
    }
    // Otherwise the key of the first eight characters: each character gives
    // at least one folded byte, so it begins as the whole text's key does.
    std::size_t cut = 0;
    for (int chars = 0; chars < 8 && cut < utf8.size(); ++chars) {
        if (static_cast<unsigned char>(utf8[cut]) < 0x80) ++cut;
        else NextCodePoint(utf8, cut);
    }
    char key[KeyCapacity(8 * 4)];
    const std::size_t length = WriteCollationKey(Get(), utf8.substr(0, cut), key);
    std::uint64_t prefix = 0;
    for (std::size_t b = 0; b < 8; ++b) prefix = prefix << 8 | (b < length ? static_cast<unsigned char>(key[b]) : 0u);
    return prefix;
}

std::string CollationKey(std::string_view utf8)
{
    std::string key;
    AppendCollationKey(key, utf8);
    return key;
}

} // namespace ui::cp932
