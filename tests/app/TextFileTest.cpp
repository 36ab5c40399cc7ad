#include "app/TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/FileSizeLimit.h"
#include "ui/Cp932.h"

using namespace app;

namespace {

namespace fs = std::filesystem;
using textfile::LineReader;

using Lines = std::vector<std::pair<std::string, std::int64_t>>; // raw line, 1-based offset

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "textfile-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
        return names;
    }

    static Lines ReadAll(LineReader& reader)
    {
        Lines lines;
        std::string_view line;
        std::int64_t offset = 0;
        while (reader.Next(line, offset)) lines.emplace_back(std::string(line), offset);
        return lines;
    }

    std::string dir_;
};

TEST_F(TextFileTest, LineReaderAcceptsEveryLineEndAtAnyBlockSize)
{
    const struct {
        std::string content;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a\r\nbc\r\n", {{"a", 1}, {"bc", 4}}},
        {"a\nbc\n", {{"a", 1}, {"bc", 3}}},
        {"a\rbc\r", {{"a", 1}, {"bc", 3}}},
        {"a\r\n\nb\rc", {{"a", 1}, {"", 4}, {"b", 5}, {"c", 7}}}, // mixed, last line unended
        {"\r\n\r\n", {{"", 1}, {"", 3}}},
        {"\r\r\n\n", {{"", 1}, {"", 2}, {"", 4}}},
        {"\x82\xA0\x83\x41\r\nx", {{"\x82\xA0\x83\x41", 1}, {"x", 7}}},
    };
    for (std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, LineReader::kDefaultBlockSize}) {
        for (const auto& c : cases) {
            Write("lines.txt", c.content);
            LineReader reader(block);
            ASSERT_TRUE(reader.Open(Path("lines.txt")));
            EXPECT_EQ(reader.size(), static_cast<std::int64_t>(c.content.size()));
            EXPECT_EQ(ReadAll(reader), c.lines) << "block " << block << ": " << testing::PrintToString(c.content);
            EXPECT_TRUE(reader.ok());
        }
    }
}

TEST_F(TextFileTest, LineReaderFindsLineEndsAtEveryColumn)
{
    // Lines of every length up to well past the width searched at once,
    // ending in turn with CR LF, LF and CR, the bytes around a line end
    // near them (a tab, 0x0B, 0x0E, a lead byte).
    std::string content;
    Lines expected;
    const char* ends[] = {"\r\n", "\n", "\r"};
    for (std::size_t length = 0; length < 40; ++length) {
        std::string line(length, 'a');
        if (length > 2) line[length / 2] = "\t\x0B\x0E\x83"[length % 4];
        expected.push_back({line, static_cast<std::int64_t>(content.size()) + 1});
        content += line + ends[length % 3];
    }
    Write("columns.txt", content);
    for (std::size_t block : {std::size_t{7}, std::size_t{16}, LineReader::kDefaultBlockSize}) {
        LineReader reader(block);
        ASSERT_TRUE(reader.Open(Path("columns.txt")));
        EXPECT_EQ(ReadAll(reader), expected) << "block " << block;
    }
}

TEST_F(TextFileTest, LineReaderHandlesLongLinesAndCrLfAcrossBlocks)
{
    const std::size_t block = LineReader::kDefaultBlockSize;
    const std::string first(block - 1, 'x'); // its CR is the block's last byte
    const std::string longLine(3 * block + 17, 'y');
    Write("big.txt", first + "\r\n" + longLine + "\r\nend");
    LineReader reader;
    ASSERT_TRUE(reader.Open(Path("big.txt")));
    const std::int64_t second = static_cast<std::int64_t>(block) + 2;
    const std::int64_t third = second + static_cast<std::int64_t>(longLine.size()) + 2;
    EXPECT_EQ(ReadAll(reader), (Lines{{first, 1}, {longLine, second}, {"end", third}}));

    ASSERT_TRUE(reader.Seek(third));
    EXPECT_EQ(ReadAll(reader), (Lines{{"end", third}}));
}

TEST_F(TextFileTest, LineReaderKeepsAtMostItsLimitOfALine)
{
    const std::string longLine(100000, 'y');
    const std::string nulTail(70000, '\0'); // no line end at all
    Write("cut.txt", "ab\r\n" + longLine + "\r\n" + std::string(10, 'z') + "\r" + "\n" + nulTail);
    const std::int64_t second = 5;
    const std::int64_t third = second + static_cast<std::int64_t>(longLine.size()) + 2;
    const std::int64_t fourth = third + 12;
    for (std::size_t block : {std::size_t{7}, std::size_t{4096}, LineReader::kDefaultBlockSize}) {
        LineReader reader(block, 1000);
        ASSERT_TRUE(reader.Open(Path("cut.txt")));
        std::vector<bool> cut;
        Lines lines;
        std::string_view line;
        std::int64_t offset = 0;
        while (reader.Next(line, offset)) {
            lines.emplace_back(std::string(line), offset);
            cut.push_back(reader.LineCut());
        }
        EXPECT_EQ(reader.NextOffset(), reader.size() + 1);
        EXPECT_TRUE(reader.ok());
        EXPECT_EQ(lines, (Lines{{"ab", 1},
                                {std::string(1000, 'y'), second},
                                {std::string(10, 'z'), third},
                                {std::string(1000, '\0'), fourth}}))
            << "block " << block;
        EXPECT_EQ(cut, (std::vector<bool>{false, true, false, true}));
        // Offsets after a cut line are those of the file.
        ASSERT_TRUE(reader.Seek(third));
        EXPECT_EQ(ReadAll(reader).front(), (std::pair<std::string, std::int64_t>{std::string(10, 'z'), third}));
    }
    // Cut early, a long line comes out at once, without reading on to its
    // end; then the rest of it, piece by piece, nothing dropped, whether
    // its end was read with the piece or not.
    for (std::size_t block : {std::size_t{7}, std::size_t{4096}, LineReader::kDefaultBlockSize}) {
        LineReader early(block, 1000);
        early.SetCutLinesEarly(true);
        ASSERT_TRUE(early.Open(Path("cut.txt")));
        ASSERT_TRUE(early.Seek(fourth));
        std::string_view line;
        std::int64_t offset = 0;
        ASSERT_TRUE(early.Next(line, offset));
        EXPECT_EQ(line, std::string(1000, '\0'));
        EXPECT_EQ(offset, fourth);
        EXPECT_TRUE(early.LineCut());
        EXPECT_EQ(early.NextOffset(), fourth + 1000);

        ASSERT_TRUE(early.Seek(second));
        std::string joined;
        Lines lines;
        std::int64_t expected = second;
        while (early.Next(line, offset)) {
            EXPECT_EQ(offset, expected) << "block " << block;
            EXPECT_LE(line.size(), 1000u);
            joined += line;
            expected = offset + static_cast<std::int64_t>(line.size());
            if (!early.LineCut()) {
                lines.emplace_back(std::exchange(joined, {}), 0);
                expected = early.NextOffset();
            }
        }
        EXPECT_EQ(lines, (Lines{{longLine, 0}, {std::string(10, 'z'), 0}, {nulTail, 0}})) << "block " << block;
        EXPECT_EQ(early.NextOffset(), early.size() + 1);
    }
    // A CR that ends a long line right at a block's end still pairs with its LF.
    Write("cr.txt", std::string(50, 'x') + "\r\nq");
    LineReader reader(10, 20);
    ASSERT_TRUE(reader.Open(Path("cr.txt")));
    EXPECT_EQ(ReadAll(reader), (Lines{{std::string(20, 'x'), 1}, {"q", 53}}));
}

TEST_F(TextFileTest, LineReaderSeeks)
{
    Write("seek.txt", "one\r\ntwo\r\nthree");
    LineReader reader(4);
    ASSERT_TRUE(reader.Open(Path("seek.txt")));
    ReadAll(reader);
    ASSERT_TRUE(reader.Seek(6));
    EXPECT_EQ(ReadAll(reader), (Lines{{"two", 6}, {"three", 11}}));
    ASSERT_TRUE(reader.Seek(1));
    std::string_view line;
    std::int64_t offset;
    ASSERT_TRUE(reader.Next(line, offset));
    EXPECT_EQ(line, "one");
    ASSERT_TRUE(reader.Seek(7)); // inside a line: reading starts right there
    EXPECT_EQ(ReadAll(reader), (Lines{{"wo", 7}, {"three", 11}}));
    ASSERT_TRUE(reader.Seek(16)); // just past the end
    EXPECT_TRUE(ReadAll(reader).empty());
    EXPECT_FALSE(reader.Seek(0));
}

TEST_F(TextFileTest, LineReaderReportsFilesItCannotRead)
{
    LineReader reader;
    EXPECT_FALSE(reader.Open(Path("missing.txt")));
    EXPECT_FALSE(reader.ok());
    EXPECT_NE(reader.error().find("missing.txt"), std::string::npos);
    EXPECT_FALSE(reader.Open(dir_));
    EXPECT_FALSE(reader.ok());
}

TEST_F(TextFileTest, ReadTextLinesDecodesCp932)
{
    Write("log.txt", "\x82\xA0\r\n\x83\x41"
                     "B\r\n\xB1\x80");
    bool ok = false;
    EXPECT_EQ(textfile::ReadTextLines(Path("log.txt"), &ok), (std::vector<std::string>{"あ", "アB", "ｱ\uF780"}));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(textfile::ReadTextLines(Path("missing.txt"), &ok).empty());
    EXPECT_FALSE(ok);
}

TEST_F(TextFileTest, RewriteWritesCp932WithCrLf)
{
    Write("out.txt", "old content that is longer than the new one\r\n");
    std::string error;
    ASSERT_TRUE(textfile::RewriteTextFile(Path("out.txt"), {"あA", "", "ｱ\uF783", "\u00A6"}, &error)) << error;
    EXPECT_EQ(Read("out.txt"), "\x82\xA0"
                               "A\r\n\r\n\xB1\x83\r\n?\r\n");
    ASSERT_TRUE(textfile::RewriteTextFile(Path("new.txt"), {}, &error)) << error;
    EXPECT_EQ(textfile::FileLength(Path("new.txt")), 0);
    EXPECT_EQ(Entries(), (std::set<std::string>{"out.txt", "new.txt"})); // no temporary left behind
}

// Lines whose bytes encoding their text does not give back: a rewrite of
// the lines as read writes each as it was, wherever it goes in the file; a
// changed line is encoded.
TEST_F(TextFileTest, RewriteKeepsTheBytesOfLinesLeftAsRead)
{
    const struct {
        const char* what;
        std::string raw;
    } kLines[] = {
        // Two stray bytes, then the NEC-selected kanji EE 74 (IBM form FB 91):
        // encoded afresh, EE EE FB 91 reads back as another text.
        {"stray bytes before an NEC-selected kanji", "A\xEE\xEE\xEE\x74"},
        {"NEC-selected IBM extension", "\xED\x40\xEE\xEF"},
        {"NEC row 13 duplicate of 81 E6", "\x87\x9A"},
        {"the same text in its own code", "\x81\xE6"},
        {"IBM extension with an NEC row 13 code", "\xFA\x4A\xFA\x5C"},
        {"half-width katakana and a lone lead byte", "\xB1\xB2 \x81"},
        {"a lead byte whose trail is no trail byte", "\x81\x20\x9F\x7F"},
        {"ASCII", "/---5----0"},
    };
    std::string file;
    for (const auto& line : kLines) file += line.raw + "\r\n";
    Write("list.txt", file);
    const textfile::TextLines read = textfile::ReadTextFile(Path("list.txt"));
    ASSERT_TRUE(read.error.empty()) << read.error;
    ASSERT_EQ(read.lines.size(), std::size(kLines));
    ASSERT_EQ(read.bytes.size(), std::size(kLines));
    for (std::size_t i = 0; i < std::size(kLines); ++i) EXPECT_EQ(read.bytes[i], kLines[i].raw) << kLines[i].what;

    // Encoded afresh, three of the lines change (NEC and IBM codes).
    ASSERT_TRUE(textfile::RewriteTextFile(Path("plain.txt"), read.lines));
    EXPECT_NE(Read("plain.txt"), file);

    std::string error;
    ASSERT_TRUE(textfile::RewriteTextFile(Path("list.txt"), read.lines, read.bytes, &error)) << error;
    EXPECT_EQ(Read("list.txt"), file);

    // Reversed, with the first line changed and the text of two forms added
    // once more: the read lines keep their bytes (the two lines of one text
    // take its two forms in the order they were read, a third the last
    // again); the changed line is encoded.
    ASSERT_EQ(read.lines[2], read.lines[3]); // both "∵"
    std::vector<std::string> lines(read.lines.rbegin(), read.lines.rend());
    lines.back() += "B";
    lines.push_back(read.lines[2]);
    ASSERT_TRUE(textfile::RewriteTextFile(Path("list.txt"), lines, read.bytes, &error)) << error;
    std::string expected;
    for (int i : {7, 6, 5, 4, 2, 3, 1}) expected += kLines[i].raw + "\r\n";
    expected += ui::cp932::Encode(read.lines[0] + "B") + "\r\n" + kLines[3].raw + "\r\n";
    EXPECT_EQ(Read("list.txt"), expected);
    EXPECT_EQ(Entries(), (std::set<std::string>{"list.txt", "plain.txt"}));
}

TEST_F(TextFileTest, FailedRewriteLeavesTheOldFile)
{
    std::string error;
    // The target is a folder: the rename fails, the folder keeps its file.
    ASSERT_TRUE(textfile::MakeDir(Path("target")));
    Write("target/inside.txt", "keep");
    EXPECT_FALSE(textfile::RewriteTextFile(Path("target"), {"x"}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read("target/inside.txt"), "keep");

    // The folder is missing.
    error.clear();
    EXPECT_FALSE(textfile::RewriteTextFile(Path("nowhere/out.txt"), {"x"}, &error));
    EXPECT_FALSE(error.empty());

    // A write error: the file size limit stops the temporary file.
    Write("old.txt", "old\r\n");
    error.clear();
    const std::vector<std::string> many(1000, std::string(100, 'z'));
    bool rewritten = false;
    {
        FileSizeLimit limit(4096);
        rewritten = textfile::RewriteTextFile(Path("old.txt"), many, &error);
    }
    EXPECT_FALSE(rewritten);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read("old.txt"), "old\r\n");

    EXPECT_EQ(Entries(), (std::set<std::string>{"target", "old.txt"})); // temporaries removed
}

// The rewrite of raw bytes, synced and not, and of bytes made as they are
// written: the same file, the old one kept when the write fails (a piece
// past the first, for the one made in pieces), and the write's own error
// told; the one without a sync passes no sync step.
TEST_F(TextFileTest, RewriteOfBytesSyncedOrNotReplacesTheFileWhole)
{
    using Rewrite = bool (*)(const std::string&, std::string_view, std::string*, const textfile::WriteStep&);
    // The bytes handed on in pieces of 1,000 bytes.
    const Rewrite inPieces = [](const std::string& path, std::string_view bytes, std::string* error,
                                const textfile::WriteStep& step) {
        return textfile::RewritePieces(
            path,
            [bytes](const textfile::WriteBytes& write) {
                for (std::size_t at = 0; at < bytes.size(); at += 1000)
                    if (!write(bytes.substr(at, 1000))) return false;
                return true;
            },
            error, step);
    };
    const std::vector<std::string> synced{"temp written: out.txt", "temp synced: out.txt", "renamed: out.txt",
                                          "folder synced: out.txt"};
    const struct Case {
        const char* name;
        Rewrite rewrite;
        std::vector<std::string> steps;
    } cases[] = {
        {"synced", textfile::RewriteBytes, synced},
        {"unsynced", textfile::RewriteBytesUnsynced, {"temp written: out.txt", "renamed: out.txt"}},
        {"in pieces", inPieces, synced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("out.txt", "old\r\n");
        fs::permissions(Path("out.txt"), fs::perms(0600));
        std::vector<std::string> steps;
        std::string error;
        ASSERT_TRUE(c.rewrite(Path("out.txt"), "new\r\n", &error, [&](std::string_view step) {
            steps.emplace_back(step);
        })) << error;
        EXPECT_EQ(Read("out.txt"), "new\r\n");
        EXPECT_EQ(fs::status(Path("out.txt")).permissions() & fs::perms::all, fs::perms(0600));
        EXPECT_EQ(steps, c.steps);

        // A write error (the file size limit): the old file stays.
        bool rewritten = false;
        {
            FileSizeLimit limit(4096);
            rewritten = c.rewrite(Path("out.txt"), std::string(100000, 'z'), &error, {});
        }
        EXPECT_FALSE(rewritten);
        EXPECT_NE(error.find(textfile::SystemErrorText(EFBIG)), std::string::npos) << error;
        EXPECT_EQ(Read("out.txt"), "new\r\n");
        EXPECT_EQ(Entries(), (std::set<std::string>{"out.txt"})); // no temporary left
    }
}

// A read that hands out its blocks as they come: together they are the
// file's bytes.
TEST_F(TextFileTest, ReadFileBytesHandsOutEveryBlockInOrder)
{
    std::string bytes;
    for (int i = 0; bytes.size() < 300000; ++i) bytes += std::to_string(i) + "\r\n";
    Write("big.txt", bytes);
    for (const std::string& name : {std::string("big.txt"), std::string("empty.txt")}) {
        SCOPED_TRACE(name);
        if (name == "empty.txt") Write(name, "");
        std::string read;
        std::string blocks;
        int count = 0;
        ASSERT_TRUE(textfile::ReadFileBytes(Path(name), read, nullptr, [&](std::string_view block) {
            blocks += block;
            ++count;
        }));
        EXPECT_EQ(read, name == "big.txt" ? bytes : "");
        EXPECT_EQ(blocks, read);
        if (name == "big.txt") {
            EXPECT_GT(count, 1);
        }
    }
    std::string read;
    std::string error;
    EXPECT_FALSE(textfile::ReadFileBytes(Path("missing.txt"), read, &error, [](std::string_view) {}));
    EXPECT_FALSE(error.empty());
}

TEST_F(TextFileTest, AppendEndsAnUnendedLastLineFirst)
{
    const struct {
        const char* before; // nullptr: no file
        std::string after;
    } cases[] = {
        {nullptr, "a\r\n\x82\xA0\r\n"},      {"", "a\r\n\x82\xA0\r\n"},       {"x", "x\r\na\r\n\x82\xA0\r\n"},
        {"x\r\n", "x\r\na\r\n\x82\xA0\r\n"}, {"x\n", "x\na\r\n\x82\xA0\r\n"}, {"x\r", "x\ra\r\n\x82\xA0\r\n"},
    };
    for (const auto& c : cases) {
        textfile::RemoveFile(Path("app.txt"));
        if (c.before) Write("app.txt", c.before);
        std::string error;
        ASSERT_TRUE(textfile::AppendTextBlock(Path("app.txt"), {"a", "あ"}, &error)) << error;
        EXPECT_EQ(Read("app.txt"), c.after) << testing::PrintToString(std::string(c.before ? c.before : "(none)"));
    }
    std::string error;
    EXPECT_FALSE(textfile::AppendTextBlock(Path("nowhere/app.txt"), {"a"}, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(TextFileTest, AppendThatFailsHalfwayLeavesTheFileAsItWas)
{
    // The block is bigger than what the limit lets through: the first part
    // is written, the rest fails as on a full disk.
    const std::string before = "NET1                                     A.NET\r\n";
    Write("list.txt", before);
    const std::vector<std::string> block(100, std::string(60, 'z'));
    std::string error;
    bool appended = true;
    {
        FileSizeLimit limit(before.size() + 1000);
        appended = textfile::AppendTextBlock(Path("list.txt"), block, &error);
    }
    EXPECT_FALSE(appended);
    EXPECT_NE(error.find("ディスクの空き容量が足りません"), std::string::npos) << error;
    EXPECT_NE(error.find("書き込み前の状態に戻しました"), std::string::npos) << error;
    EXPECT_EQ(Read("list.txt"), before); // no cut line at the end

    // A file the failed append created is gone again.
    {
        FileSizeLimit limit(1000);
        appended = textfile::AppendTextBlock(Path("new.txt"), block, &error);
    }
    EXPECT_FALSE(appended);
    EXPECT_FALSE(textfile::FileExists(Path("new.txt")));

    // One made where a link led nowhere: that file goes, the link stays.
    ASSERT_TRUE(textfile::MakeDir(Path("real")));
    fs::create_symlink("real/made.txt", Path("link.txt"));
    {
        FileSizeLimit limit(1000);
        appended = textfile::AppendTextBlock(Path("link.txt"), block, &error);
    }
    EXPECT_FALSE(appended);
    EXPECT_TRUE(fs::is_empty(Path("real")));
    EXPECT_EQ(fs::read_symlink(Path("link.txt")), "real/made.txt");
}

TEST_F(TextFileTest, RewriteThroughALinkWritesItsTargetAndKeepsPermissions)
{
    ASSERT_TRUE(textfile::MakeDir(Path("real")));
    Write("real/data.txt", "old\r\n");
    fs::permissions(Path("real/data.txt"), fs::perms(0600));
    fs::create_symlink("real/data.txt", Path("link.txt"));
    std::string error;
    ASSERT_TRUE(textfile::RewriteTextFile(Path("link.txt"), {"new"}, &error)) << error;
    EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
    EXPECT_EQ(Read("real/data.txt"), "new\r\n");
    EXPECT_EQ(fs::status(Path("real/data.txt")).permissions() & fs::perms::all, fs::perms(0600));
    EXPECT_EQ(Entries(), (std::set<std::string>{"real", "link.txt"}));
    EXPECT_EQ(fs::directory_iterator(Path("real"))->path().filename(), "data.txt"); // no temporary left

    // Appends go through the link too.
    ASSERT_TRUE(textfile::AppendTextBlock(Path("link.txt"), {"more"}, &error)) << error;
    EXPECT_EQ(Read("real/data.txt"), "new\r\nmore\r\n");
}

TEST_F(TextFileTest, ReadOnlyFilesAreRefusedAndKept)
{
    Write("ro.txt", "keep\r\n");
    fs::permissions(Path("ro.txt"), fs::perms(0444));
    std::string error;
    EXPECT_FALSE(textfile::RewriteTextFile(Path("ro.txt"), {"x"}, &error));
    EXPECT_NE(error.find("読み取り専用"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(textfile::AppendTextBlock(Path("ro.txt"), {"x"}, &error));
    EXPECT_NE(error.find("読み取り専用"), std::string::npos) << error;
    EXPECT_EQ(Read("ro.txt"), "keep\r\n");
    EXPECT_EQ(Entries(), (std::set<std::string>{"ro.txt"}));
}

TEST_F(TextFileTest, StaleTemporariesOfRewritesAreRemoved)
{
    for (const char* name : {".TOMAL97.NDB.a1B2c3", ".X.NET.zzzzzz", "keep.txt", ".keep", ".short.ab1", "A.NET.abcdef"})
        Write(name, "x");
    ASSERT_TRUE(textfile::MakeDir(Path(".dir.abcdef")));
    EXPECT_EQ(textfile::RemoveStaleTempFiles(dir_), 2);
    EXPECT_EQ(Entries(), (std::set<std::string>{"keep.txt", ".keep", ".short.ab1", "A.NET.abcdef", ".dir.abcdef"}));
    EXPECT_EQ(textfile::RemoveStaleTempFiles(Path("missing")), 0);

    // In a folder of the user's: the temporaries of the named files only.
    for (const char* name :
         {".TITLE.TXT.a1B2c3", ".TITLE.TXT.zzzzzz", ".TITLE.TXT", ".notes.backup", ".TITLE.LOG.a1B2c3"})
        Write(name, "x");
    EXPECT_EQ(textfile::RemoveStaleTempFiles(dir_, {"TITLE.TXT", "DEL.TXT"}), 2);
    EXPECT_EQ(Entries(), (std::set<std::string>{"keep.txt", ".keep", ".short.ab1", "A.NET.abcdef", ".dir.abcdef",
                                                ".TITLE.TXT", ".notes.backup", ".TITLE.LOG.a1B2c3"}));
}

TEST(SystemErrorTextTest, CommonCasesInJapaneseWithTheSystemText)
{
    const struct {
        int err;
        const char* japanese;
    } cases[] = {
        {ENOENT, "ファイルまたはフォルダがありません"},
        {EACCES, "アクセスが拒否されました"},
        {ENOSPC, "ディスクの空き容量が足りません"},
        {EISDIR, "フォルダです"},
    };
    for (const auto& c : cases) {
        const std::string text = textfile::SystemErrorText(c.err);
        EXPECT_EQ(text.rfind(c.japanese, 0), 0u) << text;
        EXPECT_NE(text.find(std::strerror(c.err)), std::string::npos) << text;
    }
    LineReader reader;
    EXPECT_FALSE(reader.Open("/nonexistent-folder/log.txt"));
    EXPECT_NE(reader.error().find("ファイルまたはフォルダがありません"), std::string::npos);
}

TEST_F(TextFileTest, FileAndFolderHelpers)
{
    Write("f.txt", "12345");
    EXPECT_TRUE(textfile::FileExists(Path("f.txt")));
    EXPECT_FALSE(textfile::FileExists(dir_));
    EXPECT_FALSE(textfile::FileExists(Path("none")));
    EXPECT_TRUE(textfile::DirExists(dir_));
    EXPECT_FALSE(textfile::DirExists(Path("f.txt")));
    EXPECT_EQ(textfile::FileLength(Path("f.txt")), 5);
    EXPECT_EQ(textfile::FileLength(Path("none")), -1);
    EXPECT_EQ(textfile::FileLength(dir_), -1);

    EXPECT_TRUE(textfile::MakeDir(Path("a/b")));
    EXPECT_TRUE(textfile::DirExists(Path("a/b")));
    EXPECT_TRUE(textfile::MakeDir(Path("a/b"))); // already there
    EXPECT_FALSE(textfile::MakeDir(Path("f.txt/sub")));

    EXPECT_TRUE(textfile::RemoveFile(Path("f.txt")));
    EXPECT_FALSE(textfile::FileExists(Path("f.txt")));
    EXPECT_FALSE(textfile::RemoveFile(Path("f.txt")));
    EXPECT_FALSE(textfile::RemoveFile(Path("a")));
    EXPECT_TRUE(textfile::DirExists(Path("a")));
}

} // namespace
