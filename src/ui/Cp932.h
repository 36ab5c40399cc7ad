#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Shift-JIS (Windows code page 932) text.
//
// Text lives in memory as UTF-8; files hold CP932 bytes. The conversion
// follows glibc's "CP932" converter, which is asked once per process to fill
// lookup tables; every conversion after that is a table walk.
//
// Decoding never loses a byte: a byte 0x80..0xFF that does not begin a valid
// CP932 character (0x80, 0xA0, 0xFD..0xFF, a lead byte without a valid trail
// byte, a lead byte at the very end) becomes the private-use code point
// U+F700 + byte, which encodes back to that single byte. Decoding goes on
// with the byte right after it.
//
// Encoding writes "?" for a code point that has no CP932 form (and for a
// code point beyond the BMP, and for each byte of malformed UTF-8). A
// character with more than one code (NEC's and IBM's extensions) right
// after a kept lone lead byte takes a code that does not pair with that
// byte, so the two read back as they were read.
namespace ui::cp932 {

// First and last code points that stand for a preserved raw byte.
inline constexpr char32_t kPreservedFirst = 0xF780;
inline constexpr char32_t kPreservedLast = 0xF7FF;

// True for U+F780..U+F7FF, the code points that carry an undecodable byte.
constexpr bool IsPreservedByte(char32_t cp) { return cp >= kPreservedFirst && cp <= kPreservedLast; }
// The code point that carries the raw byte b (b >= 0x80).
constexpr char32_t PreservedCodePoint(unsigned char b) { return 0xF700 + b; }

// CP932 bytes of a UTF-8 text.
std::string Encode(std::string_view utf8);
// UTF-8 text of CP932 bytes (byte-preserving, see above).
std::string Decode(std::string_view cp932);
// Appends Decode(cp932) to out.
void AppendDecoded(std::string& out, std::string_view cp932);
// Most UTF-8 bytes one CP932 byte decodes to.
inline constexpr std::size_t kDecodedPerByte = 3;
// Writes Decode(cp932) at out, which has room for kDecodedPerByte bytes per
// byte of cp932; returns the end of what was written.
char* WriteDecoded(char* out, std::string_view cp932);
// The offset in CP932 bytes at which character n (0-based) of them starts,
// counting characters as Decode makes them; the length when there are
// fewer. Decode(cp932.substr(CharStart(cp932, n))) is Decode(cp932) without
// its first n characters.
std::size_t CharStart(std::string_view cp932, std::size_t n);
// Number of bytes Encode(utf8) would produce, without producing them.
std::size_t ByteLength(std::string_view utf8);

// The piece of the text between CP932 byte columns [begin, end) (0-based,
// end clamped to the length), as UTF-8. Characters that lie wholly inside the
// piece are copied unchanged from the input; a double-byte character cut by
// an edge leaves its lone byte, which is decoded as Decode would decode the
// piece's bytes (a lone lead byte at the end becomes U+F700 + byte; a trail
// byte at the start decodes on its own, or pairs with the byte after it when
// it is in the lead-byte range). Only the cut characters are converted.
std::string Slice(std::string_view utf8, std::size_t begin, std::size_t end);

// Orders two texts by their CP932 bytes with ASCII letters of single-byte
// characters folded to lower case; texts equal that way are ordered by their
// raw CP932 bytes. Returns <0, 0 or >0. Allocates nothing.
int Collate(std::string_view aUtf8, std::string_view bUtf8);
// A key in which Collate's order is the plain byte order: Collate(a, b) has
// the sign of CollationKey(a).compare(CollationKey(b)). For sorting many
// texts, each converted once.
std::string CollationKey(std::string_view utf8);
// Appends CollationKey(utf8) to out.
void AppendCollationKey(std::string& out, std::string_view utf8);
// The first eight bytes of CollationKey(utf8), the first one highest, zero
// bytes standing for a shorter key's missing ones. Two texts whose prefixes
// differ are in the order of their prefixes; equal prefixes leave it to
// Collate. Allocates nothing.
std::uint64_t CollationPrefix(std::string_view utf8);

// Number of CP932 bytes of one code point: 1 or 2 (a code point without a
// CP932 form counts 1, for its "?").
int CharWidth(char32_t cp);
// Appends the CP932 bytes of one code point.
void AppendChar(std::string& out, char32_t cp);
// Whether a code point has a CP932 form (else it is written as "?").
bool HasForm(char32_t cp);
// Whether the user may enter the code point into text that is written in
// CP932: it has a CP932 form and is no code point that stands for a raw
// byte (only a file holds those).
bool Enterable(char32_t cp);
// The first character of a UTF-8 text that the user may not enter (see
// Enterable), leaving out those that stand in kept (the text a field held
// before the user's edit, which may hold what a file held); 0 when there
// is none.
char32_t FirstNotEnterable(std::string_view utf8, std::string_view kept = {});
// The first character of a UTF-8 text that has no CP932 form (a code point
// that stands for a raw byte has one); 0 when there is none.
char32_t FirstWithoutForm(std::string_view utf8);
// Bytes of the character at byte i of CP932 bytes (i < size), as Decode
// reads it: 2 for a lead byte with a valid trail byte, else 1.
std::size_t CharLength(std::string_view cp932, std::size_t i);

// Reads the UTF-8 character at s[i] and advances i past it. A malformed
// byte (bad lead, bad continuation, overlong form, surrogate) yields U+FFFD
// and advances by one byte.
char32_t NextCodePoint(std::string_view s, std::size_t& i);
// Appends the UTF-8 form of cp.
void AppendUtf8(std::string& out, char32_t cp);

} // namespace ui::cp932
