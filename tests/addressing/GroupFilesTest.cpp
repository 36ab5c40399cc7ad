// The group index and member files: their bytes and their readers.
#include "addressing/GroupFiles.h"
#include "AddressingFixture.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"

namespace {

using addressing::GroupIndexEntry;

class GroupFilesTest : public AddressingFixture {};

TEST_F(GroupFilesTest, IndexLinesPadTheNameTo40BytesBeforeTheFileName)
{
    // 営業部 encodes to 6 bytes and is padded with 34 blanks to 40. A blank and EIGYO.MGP follow: 6 +
    // 34 + 1 + 9 = 50 bytes.
    ASSERT_TRUE(addressing::AppendGroupIndex(DohPath(), "営業部", "EIGYO"));
    // Twenty full-width digits at 2 bytes each fill the name field with no padding.
    const std::string forty = "１２３４５６７８９０１２３４５６７８９０"; // 40 bytes
    ASSERT_TRUE(addressing::AppendGroupIndex(DohPath(), forty, "F40"));
    const std::string bytes = ReadBytes(DohPath());
    const std::string first = bytes.substr(0, bytes.find("\r\n"));
    EXPECT_EQ(first.size(), 50u);
    EXPECT_EQ(first, ui::cp932::Encode("営業部") + std::string(34, ' ') + " EIGYO.MGP");
    // Starts after the first line's CRLF and drops both CRLFs from the length, leaving the second
    // line on its own.
    const std::string second = bytes.substr(first.size() + 2, bytes.size() - first.size() - 4);
    EXPECT_EQ(second, ui::cp932::Encode(forty) + " F40.MGP");
    // 40 name bytes and one blank put the file name at offset 41.
    EXPECT_EQ(second.find("F40.MGP"), 41u); // byte 42

    // A name over 40 bytes is never written.
    std::string error;
    // 41 bytes: Append and Write both refuse it, and the file stays byte for byte as before.
    EXPECT_FALSE(addressing::AppendGroupIndex(DohPath(), forty + "X", "LONG", &error));
    EXPECT_FALSE(addressing::WriteGroupIndex(DohPath(), {{forty + "X", "LONG.MGP"}}, &error));
    EXPECT_EQ(ReadBytes(DohPath()), bytes);
}

TEST_F(GroupFilesTest, ShortLinesAreSkippedByTheRecipientDialogAndListedByTheMaintenance)
{
    // Exactly the 40-byte name field and one byte after it, with nothing beyond.
    const std::string name41 = "ABC" + std::string(38, ' '); // 41 bytes: name field and blank
    // The file name is read from offset 41 on and the byte at offset 40 is skipped whatever it is,
    // so the N line gives 40 N's as name and F as file. The blanks around 前後 are trimmed.
    WriteDoh({"営業部" + std::string(35, ' ') + "EIGYO.MGP", name41, "", "  前後  " + std::string(32, ' ') + " X.MGP",
              std::string(41, 'N') + "F"});
    // With true, lines with nothing past offset 41 are dropped, here the 41-byte ABC line and the
    // blank line. With false, they come back with an empty file name.
    addressing::GroupIndex skipping = addressing::ReadGroupIndex(DohPath(), true);
    EXPECT_EQ(skipping.entries,
              (std::vector<GroupIndexEntry>{{"営業部", "EIGYO.MGP"}, {"前後", "X.MGP"}, {std::string(40, 'N'), "F"}}));
    addressing::GroupIndex every = addressing::ReadGroupIndex(DohPath(), false);
    EXPECT_EQ(every.entries,
              (std::vector<GroupIndexEntry>{
                  {"営業部", "EIGYO.MGP"}, {"ABC", ""}, {"", ""}, {"前後", "X.MGP"}, {std::string(40, 'N'), "F"}}));
    app::textfile::RemoveFile(DohPath());
    // A missing index reads as not existing; an empty file reads as existing with no entries.
    EXPECT_FALSE(addressing::ReadGroupIndex(DohPath(), true).exists);
    WriteBytes(DohPath(), "");
    addressing::GroupIndex empty = addressing::ReadGroupIndex(DohPath(), false);
    EXPECT_TRUE(empty.exists);
    EXPECT_TRUE(empty.entries.empty());
}

TEST_F(GroupFilesTest, RewritingWhatWasReadReproducesTheIndex)
{
    const std::vector<GroupIndexEntry> entries = {
        {"営業部", "EIGYO.MGP"}, {"同じ名前", "SAME.MGP"}, {"同じ名前", "SAME.MGP"}};
    ASSERT_TRUE(addressing::WriteGroupIndex(DohPath(), entries));
    const std::string bytes = ReadBytes(DohPath());
    addressing::GroupIndex read = addressing::ReadGroupIndex(DohPath(), false);
    EXPECT_EQ(read.entries, entries);
    ASSERT_TRUE(addressing::WriteGroupIndex(DohPath(), read.entries));
    EXPECT_EQ(ReadBytes(DohPath()), bytes);
    // An empty list leaves an empty index.
    ASSERT_TRUE(addressing::WriteGroupIndex(DohPath(), {}));
    EXPECT_EQ(ReadBytes(DohPath()), "");
}

TEST_F(GroupFilesTest, AppendingAfterALastLineWithoutItsEndKeepsTheLinesApart)
{
    // No CRLF after the last line. Append ends it first, so NEW reads as a line of its own.
    WriteBytes(DohPath(), "OLD" + std::string(38, ' ') + "OLD.MGP");
    ASSERT_TRUE(addressing::AppendGroupIndex(DohPath(), "NEW", "NEW"));
    addressing::GroupIndex read = addressing::ReadGroupIndex(DohPath(), true);
    EXPECT_EQ(read.entries, (std::vector<GroupIndexEntry>{{"OLD", "OLD.MGP"}, {"NEW", "NEW.MGP"}}));
}

TEST_F(GroupFilesTest, MemberFilesKeepTheirLinesAndTheirFolderIsMadeWhenMissing)
{
    // The member folder is removed so that WriteMemberFile has to create it.
    std::filesystem::remove_all(MailFolder());
    ASSERT_TRUE(addressing::WriteMemberFile(MailFolder(), "A.MGP", {"B2", " LEAD", "", "abc"}));
    std::string error;
    // Every line, the last one too, ends with CRLF; the blank line and the leading blank are kept.
    EXPECT_EQ(ReadBytes(MailFolder() + "A.MGP"), "B2\r\n LEAD\r\n\r\nabc\r\n");
    addressing::MemberFile members = addressing::ReadMemberFile(MailFolder(), "A.MGP");
    EXPECT_TRUE(members.exists);
    EXPECT_EQ(members.lines, (std::vector<std::string>{"B2", " LEAD", "", "abc"}));
    EXPECT_FALSE(addressing::ReadMemberFile(MailFolder(), "").exists);
    EXPECT_FALSE(addressing::ReadMemberFile(MailFolder(), "NONE.MGP").exists);

    // An index names files of the member folder only.
    WriteBytes(app->shared.programFolder + "TMNETSET/OUTSIDE.MGP", "X\r\n");
    for (const char* name : {"../OUTSIDE.MGP", "..", "."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(addressing::ReadMemberFile(MailFolder(), name).exists);
        EXPECT_FALSE(addressing::WriteMemberFile(MailFolder(), name, {"B2"}, &error));
    }
    EXPECT_EQ(ReadBytes(app->shared.programFolder + "TMNETSET/OUTSIDE.MGP"), "X\r\n");

    // A member folder that cannot be made is a failure with its reason.
    std::filesystem::remove_all(MailFolder());
    // A plain file takes the member folder's path, so the folder cannot be made.
    WriteBytes(app->shared.programFolder + "TMNETSET/MAIL", "a file where the folder should be");
    EXPECT_FALSE(addressing::WriteMemberFile(MailFolder(), "A.MGP", {"B2"}, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
