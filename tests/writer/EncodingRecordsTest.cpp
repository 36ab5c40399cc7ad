// What the program keeps beside the files an editor saves: the evidence of
// its own lines in the composition ("TOMAL97.EVD") and the state of the
// upload files it left ("TOMAL97.UPS"), as files; and the checksum that
// goes on over appended bytes.
#include <filesystem>

#include "WriterFixture.h"
#include "app/AppendJournal.h"
#include "writer/CompositionEvidence.h"
#include "writer/UploadFileState.h"

namespace {

namespace fs = std::filesystem;

// Checksum takes an optional starting value, so a checksum kept for a file can go on over bytes
// appended to it without reading the earlier bytes again. Empty input gives the starting value,
// and an empty mark carries that checksum.
TEST(EncodingRecords, ChecksumGoesOnOverAppendedBytes)
{
    const std::string before = ";TEST\r\nW\r\n\xC3\xBD\xC4\x81\x42\r\n";
    const std::string appended = "^\r\nY\r\n";
    EXPECT_EQ(app::Checksum(appended, app::Checksum(before)), app::Checksum(before + appended));
    EXPECT_EQ(app::Checksum(""), app::kChecksumStart);
    EXPECT_EQ(app::Checksum("a"), 0xAF63DC4C8601EC8CULL); // FNV-1a 64 of "a"
    EXPECT_EQ(writer::UploadFileMark{}.checksum, app::Checksum(""));
}

TEST(EncodingRecords, CompositionRecordReadsBackAndAnythingElseIsNone)
{
    const std::vector<writer::WrittenLine> lines{writer::WrittenLineOf("\x83\x65\x83\x58\x83\x67"),
                                                 writer::WrittenLineOf("\x8E\x9F", "次")};
    const writer::CompositionRecord record{
        writer::CompositionNetwork{"NIF.NET", "ＮＩＦ ネット", app::HostType::Nifty}, lines};
    const std::string bytes = writer::SerializeCompositionRecord(record);
    // The header is 23 bytes (version 3 and CR LF), so the network line starts right after it; the
    // display name is percent-escaped byte by byte.
    EXPECT_EQ(bytes.substr(0, 23), "TOMAL97 COMPOSITION 3\r\n");
    EXPECT_EQ(bytes.substr(23, 20), "NETWORK NIF.NET %EF%");
    // The network line ends with the escaped name's last byte, then the host written as a decimal
    // number.
    EXPECT_NE(bytes.find("%88 5\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(writer::ParseCompositionRecord(bytes), record);
    // Without a network, without lines, and a network without its host,
    // which only a record of the form before gives.
    for (const writer::CompositionRecord& other :
         {writer::CompositionRecord{std::nullopt, lines}, writer::CompositionRecord{record.network, {}},
          writer::CompositionRecord{writer::CompositionNetwork{"A.NET", "", app::HostType::ErikaK}, {}},
          writer::CompositionRecord{writer::CompositionNetwork{"A.NET", "A", std::nullopt}, lines},
          writer::CompositionRecord{}})
        EXPECT_EQ(writer::ParseCompositionRecord(writer::SerializeCompositionRecord(other)), other);

    // The forms before: the network without its host, which is written
    // again as it was; the lines alone, of unknown network.
    const std::string line = writer::SerializeCompositionRecord({std::nullopt, {lines[0]}}).substr(23, 35);
    // A version-2 record has a network line with no host. It parses to a network without a host
    // and serializes back to the same bytes, so it is written again in its old form.
    const std::string hostless = "TOMAL97 COMPOSITION 2\r\nNETWORK A.NET A\r\n" + line + "END\r\n";
    EXPECT_EQ(writer::ParseCompositionRecord(hostless),
              (writer::CompositionRecord{writer::CompositionNetwork{"A.NET", "A", std::nullopt}, {lines[0]}}));
    EXPECT_EQ(writer::SerializeCompositionRecord(*writer::ParseCompositionRecord(hostless)), hostless);
    EXPECT_EQ(writer::ParseCompositionRecord("TOMAL97 COMPOSITION LINES 1\r\n" + line + "END\r\n"),
              (writer::CompositionRecord{std::nullopt, {lines[0]}}));

    const std::string head = "TOMAL97 COMPOSITION 3\r\n";
    const std::string hostlessHead = "TOMAL97 COMPOSITION 2\r\n";
    // Each of these must parse to nothing. Together they require CR LF ends, END last with nothing
    // after it, and line records of exactly two 16-digit upper-case hexadecimal fields. They also
    // allow at most one network, only before the lines, and a host without leading zeros; 8 and
    // 4294967301 (2^32 + 5) are refused, not wrapped. Percent escapes may appear only where the
    // writer puts them.
    const struct Case {
        const char* name;
        std::string bytes;
    } unreadable[] = {
        {"nothing", ""},
        {"LF line ends", "TOMAL97 COMPOSITION 2\n" + line.substr(0, 33) + "\nEND\n"},
        {"no END", head + line},
        {"cut inside a line", head + line.substr(0, 20)},
        {"another header", "TOMAL97 COMPOSITION LINES 2\r\n" + line + "END\r\n"},
        {"small hexadecimal digits", head + std::string(16, 'a') + " " + std::string(16, '0') + "\r\nEND\r\n"},
        {"a third field", head + line.substr(0, 33) + " 1\r\nEND\r\n"},
        {"a short checksum", head + "0123 " + std::string(16, '0') + "\r\nEND\r\n"},
        {"something after END", head + line + "END\r\nX"},
        {"a network after the lines", head + line + "NETWORK A.NET A 0\r\nEND\r\n"},
        {"a network in the form of the lines alone", "TOMAL97 COMPOSITION LINES 1\r\nNETWORK A.NET A\r\nEND\r\n"},
        {"a network without its host", head + "NETWORK A.NET A\r\nEND\r\n"},
        {"a network without its name", head + "NETWORK A.NET 0\r\nEND\r\n"},
        {"a network with a fifth field", head + "NETWORK A.NET A 0 0\r\nEND\r\n"},
        {"a host past the eight", head + "NETWORK A.NET A 8\r\nEND\r\n"},
        {"a host past the eight that wraps to one of them", head + "NETWORK A.NET A 4294967301\r\nEND\r\n"},
        {"a host not written as the program writes it", head + "NETWORK A.NET A 05\r\nEND\r\n"},
        {"a host not a number", head + "NETWORK A.NET A N\r\nEND\r\n"},
        {"a host in the form before hosts", hostlessHead + "NETWORK A.NET A 0\r\nEND\r\n"},
        {"a network badly escaped", head + "NETWORK A%2.NET A 0\r\nEND\r\n"},
        {"a network not escaped as written", head + "NETWORK A.NET \xC2 0\r\nEND\r\n"},
        {"a network escaped needlessly", head + "NETWORK %41.NET A 0\r\nEND\r\n"},
        {"two networks", head + "NETWORK A.NET A 0\r\nNETWORK B.NET B 0\r\nEND\r\n"},
    };
    for (const Case& c : unreadable) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writer::ParseCompositionRecord(c.bytes), std::nullopt);
    }
}

TEST(EncodingRecords, UploadFileStatesReadBackAndAnythingElseIsNone)
{
    const std::vector<writer::UploadFileState> states{
        {"/home/user/.local/share/TOMAL97/ROREDUZ.TXT", {35, 0x0123456789ABCDEFULL}, {2049, 1234567, 35, 861456000, 5}},
        {"/mnt/ネット/UP LOAD%.TXT", {}, {64769, 18446744073709551615ULL, 0, 0, 999999999}},
    };
    const std::string bytes = writer::SerializeUploadFileStates(states);
    // Each state is one line of seven blank-separated fields: the escaped path, the mark's length,
    // its checksum in 16 upper-case hexadecimal digits, then four identity numbers. The identity
    // holds five, but its third equals the mark's length in both states (35 and 0) and is written
    // once. The second state's default mark writes length 0 and the checksum of nothing.
    EXPECT_EQ(bytes, "TOMAL97 UPLOAD FILE STATE 1\r\n"
                     "/home/user/.local/share/TOMAL97/ROREDUZ.TXT 35 0123456789ABCDEF 2049 1234567 861456000 5\r\n"
                     "/mnt/%E3%83%8D%E3%83%83%E3%83%88/UP%20LOAD%25.TXT 0 CBF29CE484222325 64769 "
                     "18446744073709551615 0 999999999\r\n"
                     "END\r\n");
    EXPECT_EQ(writer::ParseUploadFileStates(bytes), states);

    const std::string header = "TOMAL97 UPLOAD FILE STATE 1\r\n";
    const struct Case {
        const char* name;
        // A length must fit in 63 bits and an identity number in 64. Nanoseconds stay below one
        // second, numbers carry no sign, fields are split by single blanks, and a path appears
        // once. Any breach makes the whole file unreadable, not just that line.
        std::string line;
    } unreadable[] = {
        {"a path twice", "/a 1 0000000000000001 1 2 3 4\r\n/a 1 0000000000000001 1 2 3 4\r\n"},
        {"an empty path", " 1 0000000000000001 1 2 3 4\r\n"},
        {"a bad escape", "/a%G0 1 0000000000000001 1 2 3 4\r\n"},
        {"a negative length", "/a -1 0000000000000001 1 2 3 4\r\n"},
        {"a length past 63 bits", "/a 9223372036854775808 0000000000000001 1 2 3 4\r\n"},
        {"an inode past 64 bits", "/a 1 0000000000000001 1 18446744073709551616 3 4\r\n"},
        {"a second of nanoseconds", "/a 1 0000000000000001 1 2 3 1000000000\r\n"},
        {"a signed time", "/a 1 0000000000000001 1 2 +3 4\r\n"},
        {"a field missing", "/a 1 0000000000000001 1 2 3\r\n"},
        {"two blanks", "/a  1 0000000000000001 1 2 3 4\r\n"},
    };
    for (const Case& c : unreadable) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writer::ParseUploadFileStates(header + c.line + "END\r\n"), std::nullopt);
    }
}

class EncodingRecordsTest : public WriterFixture {
protected:
    // One state file holds the states of every upload file recorded, so the two files below share
    // it.
    std::string StatePath() const { return dir.path() + "prog/TOMAL97.UPS"; }
};

// A state is recorded only of a file as long as its mark says; a file gone
// or of another length is forgotten; the others stay.
TEST_F(EncodingRecordsTest, StateIsRecordedOnlyOfAFileAsMarked)
{
    // Each record replaces only its own path's line: the other file's state outlives the upload
    // file's being forgotten.
    const std::string other = dir.path() + "OTHER.TXT";
    WriteBytes(other, "A\r\n");
    writer::RecordUploadFileState(*app, other, {3, app::Checksum("A\r\n")});
    WriteBytes(UploadPath(), "B\r\n");
    writer::RecordUploadFileState(*app, UploadPath(), {3, app::Checksum("B\r\n")});
    const std::optional<writer::UploadFileState> state = writer::RecordedUploadFileState(*app, UploadPath());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->mark, (writer::UploadFileMark{3, app::Checksum("B\r\n")}));
    EXPECT_EQ(state->identity, writer::IdentityOf(UploadPath()));

    // A mark of length 4 for a 3-byte file does not hold, so rather than being stored it removes
    // the state already recorded for that path.
    writer::RecordUploadFileState(*app, UploadPath(), {4, app::Checksum("B\r\n")});
    EXPECT_FALSE(writer::RecordedUploadFileState(*app, UploadPath()));
    writer::RecordUploadFileState(*app, UploadPath(), {3, app::Checksum("B\r\n")});
    fs::remove(UploadPath());
    // Recording for a file that no longer exists likewise forgets its earlier state.
    writer::RecordUploadFileState(*app, UploadPath(), {3, app::Checksum("B\r\n")});
    EXPECT_FALSE(writer::RecordedUploadFileState(*app, UploadPath()));
    EXPECT_TRUE(writer::RecordedUploadFileState(*app, other));

    // A state file that is not as the program writes it records nothing,
    // and is written anew by the next record.
    WriteBytes(StatePath(), "TOMAL97 UPLOAD FILE STATE 1\r\n/a 1\r\nEND\r\n");
    EXPECT_FALSE(writer::RecordedUploadFileState(*app, other));
    writer::RecordUploadFileState(*app, other, {3, app::Checksum("A\r\n")});
    EXPECT_TRUE(writer::RecordedUploadFileState(*app, other));
}

// The record is written, read and removed, and a file that cannot be read
// or is not as the program writes it tells nothing: no network, no lines.
TEST_F(EncodingRecordsTest, CompositionRecordFileWrittenReadAndRemoved)
{
    const std::string path = writer::CompositionEvidencePath(ComposePath());
    EXPECT_EQ(path, dir.path() + "prog/TOMAL97.EVD");
    const std::vector<writer::WrittenLine> lines{writer::WrittenLineOf("\x83\x65\x83\x58\x83\x67")};
    const writer::CompositionRecord record{writer::CompositionNetwork{"BIGNET.NET", "BIGNET", app::HostType::BigModel},
                                           lines};
    ASSERT_TRUE(writer::WriteCompositionRecord(path, record));
    EXPECT_EQ(writer::ReadCompositionRecord(path), record);
    EXPECT_EQ(writer::ReadCompositionRecord(path).lines, lines);
    ASSERT_TRUE(writer::RemoveCompositionRecord(path));
    EXPECT_FALSE(fs::exists(path));
    // Removing an absent record still reports success.
    EXPECT_TRUE(writer::RemoveCompositionRecord(path));
    // A missing file reads as an empty record, not an error: no network and no lines.
    EXPECT_EQ(writer::ReadCompositionRecord(path), writer::CompositionRecord{});
    // Bare CP932 lines without the header are not a record, and read as empty.
    WriteBytes(path, "\x83\x65\x83\x58\x83\x67\r\n");
    EXPECT_EQ(writer::ReadCompositionRecord(path), writer::CompositionRecord{});
    // A directory in the record's place cannot be read as a file, and likewise gives an empty
    // record.
    fs::create_directory(path + ".d");
    EXPECT_EQ(writer::ReadCompositionRecord(path + ".d"), writer::CompositionRecord{});
}

} // namespace
