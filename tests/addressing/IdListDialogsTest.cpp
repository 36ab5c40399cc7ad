// The ID-list maintenance (maintenance item 1) and the addition of IDs found in a log
// (MissingIdsDialog, through the application's hook).
#include "AddressingFixture.h"
#include "addressing/IdListMaintenance.h"
#include "addressing/MissingIdsDialog.h"
#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "network/IdList.h"
#include "ui/Cp932.h"

namespace {

using addressing::IdListMaintenance;
using addressing::MissingIdsDialog;
using network::IdListRow;

// The second line of two prompts given when a row exists but none is selected.
const char* const kPick = "【ＩＤリスト】から選択してください。";

class IdListDialogsTest : public AddressingFixture {
protected:
    // Opens the dialog through maintenance item 1. If the script left it loaded, ｷｬﾝｾﾙ is clicked
    // so the modal call returns.
    void Maintain(const std::function<void(IdListMaintenance&)>& play)
    {
        platform.OnModal("IdListMaintenance", [play](ui::Form& f) {
            play(static_cast<IdListMaintenance&>(f));
            if (f.Loaded()) static_cast<IdListMaintenance&>(f).cancelButton.click();
        });
        app->main().maintenanceItems[1].click();
    }
    // Calls the application's offerMissingIds hook with the rows turned into ID and handle pairs.
    void Offer(const std::vector<IdListRow>& rows, const std::function<void(MissingIdsDialog&)>& play)
    {
        platform.OnModal("MissingIdsDialog", [play](ui::Form& f) {
            play(static_cast<MissingIdsDialog&>(f));
            if (f.Loaded()) static_cast<MissingIdsDialog&>(f).cancelButton.click();
        });
        // A failed ASSERT here returns from Offer only.
        ASSERT_TRUE(app->hooks.offerMissingIds);
        std::vector<app::MissingId> ids;
        for (const IdListRow& row : rows) ids.push_back({row.id, row.handle});
        app->hooks.offerMissingIds(ids);
    }
    // The name of the control the front end is last asked to give the
    // keyboard to while act runs ("" for none).
    static std::string FocusAfter(addressing::IdRowEditor& f, const std::function<void()>& act)
    {
        // Each control gets an observer that records its name on a focus change, so the last
        // control focused wins.
        std::string focused;
        std::vector<std::pair<ui::Control*, int>> watches;
        for (ui::Control* c : f.Controls())
            watches.emplace_back(c, c->Observe([&focused, c](const ui::Change& change) {
                if (change.what == ui::What::Focus) focused = c->Name();
            }));
        act();
        // The observers capture focused by reference, so they are removed before it goes out of
        // scope.
        for (const auto& [c, id] : watches) c->Unobserve(id);
        return focused;
    }
    static void Type(ui::TextBox& box, const std::string& text)
    {
        std::size_t i = 0;
        while (i < text.size()) box.typeKey(ui::cp932::NextCodePoint(text, i));
    }
};

// Handles in bytes that encoding their text would not give back (NEC's
// code of a row 13 sign, stray bytes before an NEC-selected kanji, IBM's
// extension with an NEC code, an NEC-selected IBM extension and a lone
// lead byte): stored, every line nobody edited keeps its bytes; an edited
// handle is encoded.
TEST_F(IdListDialogsTest, StoringKeepsTheBytesOfLinesNobodyEdited)
{
    // Four lines of raw handle bytes, each after an ID and a blank.
    const std::vector<std::string> lines = {"A1 \x87\x9A\x8A\xC2", "B2 A\xEE\xEE\xEE\x74", "C3 \xFA\x4A\xB1",
                                            "D4 \xED\x40\x81"};
    std::string file;
    for (const std::string& line : lines) file += line + "\r\n";
    WriteBytes(IdlPath(), file);
    // Storing with no edits writes the file back byte for byte.
    Maintain([&](IdListMaintenance& f) { f.storeButton.click(); });
    EXPECT_EQ(ReadBytes(IdlPath()), file);

    Maintain([&](IdListMaintenance& f) {
        // Row 2 is C3; only its line is encoded anew.
        f.idList.select(2);
        f.editHandleButton.click();
        f.handleBox.type("新しい");
        f.editOkButton.click();
        f.storeButton.click();
    });
    EXPECT_EQ(ReadBytes(IdlPath()),
              lines[0] + "\r\n" + lines[1] + "\r\n" + ui::cp932::Encode("C3 新しい") + "\r\n" + lines[3] + "\r\n");
}

TEST_F(IdListDialogsTest, MaintenanceShowsSortedRowsAndStoresThemSorted)
{
    // Unsorted, with a lower-case ID, a blank line, a nine-character ID, two blanks before one
    // handle and an ID with no handle.
    WriteIdl({"ZED9 ゼット", "DUMY1 ダミー", "TWO  二つ空き", "LONGERID9 手で足した", "abc 小文字", "", "BARE"});
    Maintain([&](IdListMaintenance& f) {
        EXPECT_EQ(f.Caption(), "IDﾘｽﾄ･ﾒﾝﾃﾅﾝｽ");
        // IDs are padded to 8 characters and followed by a blank, so LONGERID9 just gets its
        // blank, and TWO's handle keeps its second blank. The blank line is gone, and abc comes
        // before BARE, not after it as in byte order.
        EXPECT_EQ(Items(f.idList),
                  (std::vector<std::string>{"abc      小文字", "BARE     ", "DUMY1    ダミー", "LONGERID9 手で足した",
                                            "TWO       二つ空き", "ZED9     ゼット"}));
        for (ui::Control* hidden : std::initializer_list<ui::Control*>{
                 &f.idLabel, &f.handleBox, &f.newIdBox, &f.editOkButton, &f.panelCancelButton, &f.addOkButton})
            EXPECT_FALSE(hidden->Visible()) << hidden->Name();
        // The fixed-pitch font lines up the padded ID column.
        EXPECT_EQ(f.idList.FontName(), ui::kFixedFont);
        f.storeButton.click();
    });
    // Stored as ID, one blank, handle: BARE keeps its blank, and TWO's handle loses its leading
    // blank.
    EXPECT_EQ(ReadBytes(IdlPath()), Cp932Lines({"abc 小文字", "BARE ", "DUMY1 ダミー", "LONGERID9 手で足した",
                                                "TWO 二つ空き", "ZED9 ゼット"}));
    // Storing unloads the dialog.
    EXPECT_EQ(app->LoadedForm("IdListMaintenance"), nullptr);
}

TEST_F(IdListDialogsTest, ScatteredDeletesAndAnEditOfTheCurrentRowThenCancelLeaveTheFileAlone)
{
    WriteIdl({"A1 一", "A2 二", "A3 三", "A4 四", "A5 五", "A6 六", "A7 七"});
    const std::string before = ReadBytes(IdlPath());
    Maintain([&](IdListMaintenance& f) {
        SelectItems(f.idList, {"A2       二", "A4       四", "A7       七"});
        f.removeButton.click();
        EXPECT_EQ(Items(f.idList),
                  (std::vector<std::string>{"A1       一", "A3       三", "A5       五", "A6       六"}));

        // Two rows selected, the second clicked last: that one is edited.
        SelectItems(f.idList, {"A1       一", "A5       五"});
        f.editHandleButton.click();
        // The label shows the ID padded to 8 characters.
        EXPECT_EQ(f.idLabel.Caption(), "A5      ");
        EXPECT_EQ(f.handleBox.Text(), "五");
        EXPECT_TRUE(f.handleBox.Visible() && f.editOkButton.Visible() && f.panelCancelButton.Visible());
        EXPECT_FALSE(f.cancelButton.Visible() || f.removeButton.Visible() || f.storeButton.Visible() ||
                     f.editHandleButton.Visible() || f.addButton.Visible());
        f.handleBox.type("  五番目  ");
        f.editOkButton.click();
        // The list shows the edited handle with its blanks.
        EXPECT_EQ(Items(f.idList),
                  (std::vector<std::string>{"A1       一", "A3       三", "A5         五番目  ", "A6       六"}));
        EXPECT_TRUE(f.cancelButton.Visible() && f.addButton.Visible());
        // ｷｬﾝｾﾙ drops both the removals and the edit.
        f.cancelButton.click();
    });
    EXPECT_EQ(ReadBytes(IdlPath()), before);
}

TEST_F(IdListDialogsTest, EditedHandlesAreStoredTrimmedAndBlankHandlesAsTheIdAndABlank)
{
    WriteIdl({"A1 一", "A2 二"});
    Maintain([&](IdListMaintenance& f) {
        f.idList.select(0);
        f.editHandleButton.click();
        // A handle of blanks only is taken and stored as nothing after the ID's blank; an empty
        // handle is refused.
        f.handleBox.type("   ");
        f.editOkButton.click();
        f.idList.select(1);
        f.editHandleButton.click();
        AnswerOk();
        f.handleBox.type("");
        f.editOkButton.click();
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"ハンドル名が入力されていません。"});
        f.handleBox.type(" 前後 ");
        f.editOkButton.click();
        f.storeButton.click();
    });
    // Handles are trimmed when stored, so A2 gets 前後.
    EXPECT_EQ(ReadBytes(IdlPath()), Cp932Lines({"A1 ", "A2 前後"}));
}

TEST_F(IdListDialogsTest, NewEntriesAreTakenAsTypedButMustBeIds)
{
    WriteIdl({"B1 ビー"});
    Maintain([&](IdListMaintenance& f) {
        struct Refusal {
            std::string id, handle, message, title;
        };
        // The first two refusals are titled TOMAL97 and the rest kGuidance. A full-width ID counts
        // 10 bytes against the 8 allowed.
        const std::vector<Refusal> refusals = {
            {"", "名前", "ＩＤ、ハンドル名が入力されていません。", "TOMAL97"},
            {"C1", "", "ＩＤ、ハンドル名が入力されていません。", "TOMAL97"},
            {"ＡＢＣＤＥ", "全角", "ＩＤは、半角８文字までです。【10】文字ありました。", kGuidance},
            {"AB CD", "空白", "そのＩＤ【AB CD】は、正しいＩＤではありません。", kGuidance},
            {"   ", "空白だけ", "そのＩＤ【   】は、正しいＩＤではありません。", kGuidance},
        };
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(r.message);
            f.addButton.click();
            EXPECT_TRUE(f.newIdBox.Visible() && f.handleBox.Visible() && f.addOkButton.Visible() &&
                        f.panelCancelButton.Visible());
            Type(f.newIdBox, r.id);
            f.handleBox.type(r.handle);
            AnswerOk();
            f.addOkButton.click();
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].prompt, r.message);
            EXPECT_EQ(platform.messages[0].title, r.title);
            platform.messages.clear();
            EXPECT_TRUE(f.newIdBox.Visible());
            // ｷｬﾝｾﾙ clears the new ID, so each case types into an empty box.
            f.panelCancelButton.click();
            EXPECT_EQ(f.newIdBox.Text(), "");
        }
        // Lower case stays; a listed ID gets a second row.
        for (const auto& [id, handle] : {std::pair{"c1", "小文字"}, std::pair{"B1", "二人目"}}) {
            f.addButton.click();
            Type(f.newIdBox, id);
            f.handleBox.type(handle);
            f.addOkButton.click();
        }
        // The second B1 row follows the first, and c1 sorts after both.
        EXPECT_EQ(Items(f.idList), (std::vector<std::string>{"B1       ビー", "B1       二人目", "c1       小文字"}));
        f.storeButton.click();
    });
    EXPECT_EQ(ReadBytes(IdlPath()), Cp932Lines({"B1 ビー", "B1 二人目", "c1 小文字"}));
    // Every reader takes the first line of the ID.
    EXPECT_EQ(network::LookUpHandle(*app, "B1"), "ビー");
}

TEST_F(IdListDialogsTest, EmptyListsAndMissingSelectionsAreTold)
{
    Maintain([&](IdListMaintenance& f) {
        AnswerOk(2);
        // With no rows, removing and editing give the same prompt.
        f.removeButton.click();
        f.editHandleButton.click();
        EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"【ＩＤリスト】にＩＤがありません。",
                                                           "【ＩＤリスト】にＩＤがありません。"}));
        f.addButton.click();
        Type(f.newIdBox, "N1");
        f.handleBox.type("新");
        f.addOkButton.click();
        EXPECT_EQ(Items(f.idList), std::vector<std::string>{"N1       新"});
        EXPECT_EQ(f.idList.SelCount(), 0); // a new row is not selected
        AnswerOk(2);
        f.removeButton.click();
        f.editHandleButton.click();
        // With a row but no selection, each button names what must be selected.
        EXPECT_EQ(TakePrompts(),
                  (std::vector<std::string>{std::string("削除するＩＤが選択されていません。\n") + kPick,
                                            std::string("ハンドルを編集をするＩＤが選択されていません。\n") + kPick}));
        SelectItems(f.idList, {"N1       新"});
        f.removeButton.click();
        f.storeButton.click();
    });
    // A missing file opened silently; an empty list stored is an empty file.
    EXPECT_TRUE(app::textfile::FileExists(IdlPath()));
    EXPECT_EQ(ReadBytes(IdlPath()), "");
}

TEST_F(IdListDialogsTest, AFailedStoreIsToldAndKeepsTheDialogOpen)
{
    WriteIdl({"A1 一"});
    Maintain([&](IdListMaintenance& f) {
        // A path inside a folder that does not exist makes the store fail.
        app->shared.idListPath = dir.path() + "gone/TESTNET.IDL";
        AnswerOk();
        f.storeButton.click();
        EXPECT_TRUE(f.Visible());
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_TRUE(platform.messages[0].prompt.starts_with("「ＩＤリスト」管理用ファイルに書き込めませんでした。\n"));
        // The pointer is back to default after the failure.
        EXPECT_EQ(f.MousePointer(), ui::kPointerDefault);
    });
}

TEST_F(IdListDialogsTest, TheAdditionAppendsItsRowsAfterTheLinesAlreadyThere)
{
    // Encoded without a CRLF, so the addition has to end this line before its own rows.
    WriteBytes(IdlPath(), ui::cp932::Encode("OLD1 古い")); // no final line end
    Offer(
        {IdListRow::Offered("GUEST002", "ゲスト"), IdListRow::Offered("AB12", ""), IdListRow::Offered("OLD1", "また")},
        [&](MissingIdsDialog& f) {
            EXPECT_EQ(f.Caption(), "ＩＤリストに追加");
            // Rows are sorted, and an empty handle shows as a placeholder built from the ID. OLD1
            // is offered although the file already holds it.
            EXPECT_EQ(Items(f.idList), (std::vector<std::string>{"AB12     [AB12] <ハンドル名未設定>",
                                                                 "GUEST002 ゲスト", "OLD1     また"}));
            EXPECT_FALSE(f.handleBox.Visible());
            // The placeholder offered for overwriting.
            f.idList.select(0);
            f.editHandleButton.click();
            EXPECT_EQ(f.handleBox.Text(), "[AB12] <ハンドル名未設定>");
            f.panelCancelButton.click();
            // ｷｬﾝｾﾙ empties the handle box.
            EXPECT_EQ(f.handleBox.Text(), "");
            f.idList.select(1);
            f.editHandleButton.click();
            // Only blanks, so GUEST002 is stored with an empty handle.
            f.handleBox.type("   ");
            f.editOkButton.click();
            f.storeButton.click();
        });
    // The old line is ended and kept, and the offered rows follow in list order, so OLD1 has two
    // lines.
    EXPECT_EQ(ReadBytes(IdlPath()),
              Cp932Lines({"OLD1 古い", "AB12 [AB12] <ハンドル名未設定>", "GUEST002 ", "OLD1 また"}));
    EXPECT_EQ(app->LoadedForm("MissingIdsDialog"), nullptr);
    // The placeholder was stored as the handle, so a lookup finds it.
    EXPECT_EQ(network::LookUpHandle(*app, "AB12"), "[AB12] <ハンドル名未設定>");
    AnswerOk();
    EXPECT_EQ(network::LookUpHandle(*app, "GUEST002"), "");
    // OLD1's first line still wins.
    EXPECT_EQ(network::LookUpHandle(*app, "OLD1"), "古い");
}

TEST_F(IdListDialogsTest, TheAdditionWritesNothingOnCancelAndNothingForNoRows)
{
    WriteIdl({"OLD1 古い"});
    const std::string before = ReadBytes(IdlPath());
    // The close box and ｷｬﾝｾﾙ both leave the file as it was.
    Offer({IdListRow::Offered("NEW1", "新")}, [](MissingIdsDialog& f) { f.userClose(); });
    Offer({IdListRow::Offered("NEW1", "新")}, [](MissingIdsDialog& f) { f.cancelButton.click(); });
    EXPECT_EQ(ReadBytes(IdlPath()), before);
    Offer({IdListRow::Offered("NEW1", "新"), IdListRow::Offered("NEW2", "")}, [&](MissingIdsDialog& f) {
        SelectItems(f.idList, {"NEW1     新", "NEW2     [NEW2] <ハンドル名未設定>"});
        // With every offered row removed, storing writes nothing and closes the dialog.
        f.removeButton.click();
        f.storeButton.click();
        EXPECT_FALSE(f.Loaded());
    });
    EXPECT_EQ(ReadBytes(IdlPath()), before);

    // Each showing starts from its own rows; the help topic is 82.
    WriteBytes(app->shared.helpFile, "help");
    Offer({IdListRow::Offered("NEW3", "三")}, [&](MissingIdsDialog& f) {
        // Only this call's one row is listed, none from the earlier offers.
        EXPECT_EQ(f.idList.ListCount(), 1);
        f.helpButton.click();
    });
    ASSERT_EQ(platform.helpCalls.size(), 1u);
    EXPECT_EQ(platform.helpCalls[0].context, 82);
}

// OK or ｷｬﾝｾﾙ of a panel gives the keyboard back to the button that opened
// it, so a keyboard user goes on there (Space opens the panel again), in
// both dialogs.
TEST_F(IdListDialogsTest, ClosingAPanelGivesTheKeyboardBackToTheButtonThatOpenedIt)
{
    WriteIdl({"A1 一"});
    Maintain([&](IdListMaintenance& f) {
        struct Case {
            const char* name;
            ui::CommandButton& opener;
            std::function<void()> fill;
            ui::CommandButton& closer;
        };
        // The buttons are held by reference; fill types what the opener's panel needs before
        // closer is clicked.
        const Case cases[] = {
            {"a new entry", f.addButton,
             [&] {
                 Type(f.newIdBox, "B2");
                 f.handleBox.type("二");
             },
             f.addOkButton},
            {"a new entry cancelled", f.addButton, [] {}, f.panelCancelButton},
            {"a handle", f.editHandleButton, [&] { f.handleBox.type("一番"); }, f.editOkButton},
            {"a handle cancelled", f.editHandleButton, [] {}, f.panelCancelButton},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Row 0 is selected again before each opener, as editing needs a selected row.
            f.idList.select(0);
            c.opener.click();
            c.fill();
            EXPECT_EQ(FocusAfter(f, [&] { c.closer.click(); }), c.opener.Name());
            EXPECT_TRUE(c.opener.Visible());
        }
        // The new B2 row and the edited A1 were kept, and the cancelled cases changed nothing.
        EXPECT_EQ(Items(f.idList), (std::vector<std::string>{"A1       一番", "B2       二"}));
    });
    Offer({IdListRow::Offered("NEW1", "新")}, [&](MissingIdsDialog& f) {
        // The OK and the ｷｬﾝｾﾙ of this dialog's handle panel both return the keyboard to
        // editHandleButton.
        for (ui::CommandButton* closer : {&f.editOkButton, &f.panelCancelButton}) {
            SCOPED_TRACE(closer->Name());
            f.idList.select(0);
            f.editHandleButton.click();
            EXPECT_EQ(FocusAfter(f, [&] { closer->click(); }), "editHandleButton");
        }
    });
}

} // namespace
