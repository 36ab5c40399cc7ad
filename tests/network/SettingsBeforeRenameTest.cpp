// The network files a user kept from the program as it was before its
// working names were changed: the network list, the settings files and the
// board, ID and group files of a program folder are read unchanged, and
// written back they keep their bytes.
//
// The files under tests/data/settings-before-rename/prog were written by
// that program itself (its add dialog, quoting menu, environment settings
// and list writers) before the names were changed. Never regenerate them:
// they stand for the files users have.
#include <filesystem>

#include "NetworkFixture.h"
#include "addressing/GroupFiles.h"
#include "network/BoardList.h"
#include "network/IdList.h"
#include "network/NetSettings.h"

using namespace app;
using namespace network;

namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(TOMAL97_SETTINGS_BEFORE_RENAME) + "/prog/";

const std::vector<std::string> kNetworkNames = {"ＢＩＧネット東京", "KT-NET 大阪", "ニフティ"};

class SettingsBeforeRenameTest : public NetworkFixture {
protected:
    void SetUp() override
    {
        fs::create_directories(Prog());
        fs::copy(kFixture, Prog(), fs::copy_options::recursive);
        Launch();
    }
    // Activates a network of the list as the user does, from the menu.
    void Activate(int row)
    {
        if (!app->loaded<NetworkList>()) Main().networkListItem.click();
        List().nameList.dblClick(row);
        ASSERT_EQ(Main().Caption(), "TOMAL97 : " + kNetworkNames[static_cast<std::size_t>(row)]);
    }
    const NetSettings& Active() const { return app->shared.netSettings; }
    static std::string Fixture(const std::string& file) { return ReadBytes(kFixture + file); }
};

TEST_F(SettingsBeforeRenameTest, TheNetworkListAndEachNetworksSettingsAreRead)
{
    std::vector<std::string> listed;
    for (int i = 0; i < List().nameList.ListCount(); ++i) listed.push_back(List().nameList.List(i));
    EXPECT_EQ(listed, kNetworkNames);

    // Every key the BIG-Model network's file holds, each away from its
    // default, as activation takes it over.
    Activate(0);
    const struct {
        NetKey key;
        int index;
        std::string value;
    } keys[] = {
        {NetKey::HostType, 0, "0"},
        {NetKey::ListHeader, 0, "-NUM-  -R.DATE- -R.TIME- -SENDER-  -BOARD-"},
        {NetKey::ListHeader, 1, "-NUM-  -R.DATE- -R.TIME- -SENDER-          -CONTENTS-"},
        {NetKey::ListHeader, 2, "-NUM- -DATE- -FROM- ﾒｰﾙ"},
        {NetKey::ListHeader, 7, "-NUM-  -R.DATE- -R.TIME- -SENDER-  -ANSWER-"},
        {NetKey::ReadMode, 0, "OFF"},
        {NetKey::GroupMail, 0, "OFF"},
        {NetKey::LogFolder, 0, "/home/taro/tomal97/logs/BG*.LOG"},
        {NetKey::UploadFile, 0, "/home/taro/tomal97/up/BIGUP.TXT"},
        {NetKey::Handle, 0, "やまだ太郎"},
        {NetKey::CoprSel, 0, "2"},
        {NetKey::TopMenu, 0, "ﾒｲﾝﾒﾆｭｰ>"},
        {NetKey::SignAlign, 0, "2"},
        {NetKey::SignText, 0, "ﾌｯﾀｰ一行目"},
        {NetKey::SignText, 1, "やまだ@東京"},
        {NetKey::SignText, 2, "BIGネット"},
        {NetKey::SignText, 3, "では、また。"},
        {NetKey::FooterOn, 0, "0"},
        {NetKey::FooterOn, 1, "0"},
        {NetKey::FooterOn, 2, "0"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(NetValue(Active(), k.key, k.index), k.value) << static_cast<int>(k.key) << " " << k.index;
    EXPECT_EQ(Active().logDir, "/home/taro/tomal97/logs/");
    EXPECT_EQ(Active().logMask, "BG*.LOG");

    // The other two networks, of other hosts.
    Activate(1);
    EXPECT_EQ(Active().hostType, HostType::Ktbbs);
    EXPECT_EQ(Active().handle, "ケイティ");
    EXPECT_EQ(Active().logDir + Active().logMask, "/home/taro/tomal97/kt/KT*.LOG");
    EXPECT_EQ(Active().topMenuMark, "BOARD/MAIL -------------  INFORMATION ------------  OTHERS -----------------");
    Activate(2);
    EXPECT_EQ(Active().hostType, HostType::Nifty);
    EXPECT_EQ(Active().uploadFile, "/home/taro/tomal97/up/NIFUP.TXT");
    EXPECT_EQ(Active().logDir, "/home/taro/tomal97/nif/");
    EXPECT_EQ(Active().logMask, "");
}

TEST_F(SettingsBeforeRenameTest, TheActiveNetworksBoardsIdsAndGroupsAreFound)
{
    Activate(0);
    // The program's own lookups, through the paths activation set.
    std::string board;
    LookUpBoardName(*app, "ＰＣ談話", board);
    EXPECT_EQ(board, "パソコンの話題");
    EXPECT_EQ(LookUpHandle(*app, "XYZ00001"), "すずき花子");
    EXPECT_TRUE(Prompts().empty());

    std::vector<std::pair<std::string, std::string>> boards;
    for (const BoardRecord& r :
         ReadBoardFile(NetSet() + "BIGNET.BOD", HostType::BigModel, BoardLineRule::Host).records) {
        const BoardListItem item = BoardListItem::FromRecord(HostType::BigModel, r);
        boards.push_back({item.symbol, item.text});
    }
    EXPECT_EQ(boards, (std::vector<std::pair<std::string, std::string>>{
                          {"GENERAL", "雑談ボード"}, {"ＰＣ談話", "パソコンの話題"}, {"SYSOP", "シスオペ連絡"}}));
    EXPECT_EQ(ReadIdListIds(NetSet() + "BIGNET.IDL"), (std::vector<std::string>{"ABC12345", "XYZ00001", "SYSOP"}));

    const addressing::GroupIndex groups = addressing::ReadGroupIndex(NetSet() + "BIGNET.DOH", true);
    EXPECT_EQ(groups.entries, (std::vector<addressing::GroupIndexEntry>{{"友人グループ", "FRIENDS.MGP"}}));
    EXPECT_EQ(addressing::ReadMemberFile(addressing::MemberFolder(app->shared), "FRIENDS.MGP").lines,
              (std::vector<std::string>{"ABC12345", "XYZ00001"}));
}

TEST_F(SettingsBeforeRenameTest, WrittenBackFromWhatWasReadEveryFileKeepsItsBytes)
{
    Activate(0);
    // The settings file, from the values activation took over.
    RewriteActiveNetFile(*app);
    EXPECT_EQ(ReadBytes(NetSet() + "BIGNET.NET"), Fixture("TMNETSET/BIGNET.NET"));

    // The board list, the ID list and the group index, each from its rows.
    std::vector<BoardListItem> boards;
    for (const BoardRecord& r : ReadBoardFile(NetSet() + "BIGNET.BOD", HostType::BigModel, BoardLineRule::Host).records)
        boards.push_back(BoardListItem::FromRecord(HostType::BigModel, r));
    ASSERT_TRUE(WriteBoardFile(NetSet() + "BIGNET.BOD", HostType::BigModel, boards));
    std::vector<IdListRow> ids;
    for (const std::string& line : ReadIdListFile(NetSet() + "BIGNET.IDL").lines)
        ids.push_back(IdListRow::FromLine(line));
    ASSERT_TRUE(WriteIdListFile(NetSet() + "BIGNET.IDL", ids));
    ASSERT_TRUE(addressing::WriteGroupIndex(NetSet() + "BIGNET.DOH",
                                            addressing::ReadGroupIndex(NetSet() + "BIGNET.DOH", false).entries));
    for (const char* file : {"TMNETSET/BIGNET.BOD", "TMNETSET/BIGNET.IDL", "TMNETSET/BIGNET.DOH"})
        EXPECT_EQ(ReadBytes(Prog() + file), Fixture(file)) << file;
}

} // namespace
