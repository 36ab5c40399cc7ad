// The host limits of the recipient dialog: every way of adding an ID, on
// every host, with its exact message.
#include <algorithm>
#include <optional>

#include "AddressingFixture.h"
#include "addressing/RecipientDialog.h"
#include "addressing/RecipientLimits.h"
#include "ui/Cp932.h"

namespace {

using addressing::RecipientDialog;
using app::HostType;

// The literals below are the exact texts the dialog is expected to show; each case's messages are
// compared against them in order.
const std::string kKtbbsFull = "同報メールは、最大１６人までです。(KTBBSの仕様)";
const std::string kNiftyFull = "同報メールは、最大１０人までです。(NIFTY-Serveの仕様)";
const std::string kBigModelSingle =
    "【同報メール】機能がないネットのときは、複数ＩＤを宛先にすることはできません。【対象ネットワークの設定】を確"
    "認してください。";
const std::string kRtbbsSingle = "【RTBBS】は、【同報メール】機能がありません。";
const std::string kMashSingle = "現バージョンにおいて【MASH】での、【同報メール】機能は制限しています。";
const std::string kErikaSingle = "現バージョンにおいて【絵理香Ｋ版】での、【同報メール】機能は制限しています。";
// For NIFTY-Serve, a typed ID must be exactly eight bytes (see the typed cases). A listed ID of
// another length gets NotValid instead.
const std::string kNotEight = "ＩＤは、半角８文字です。正しいＩＤを入力して下さい。";
const std::string kEmpty = "【ＩＤ】を入力してください。";

std::string NotValid(const std::string& id) { return "そのＩＤ【" + id + "】は、正しいＩＤではありません。"; }
std::string Duplicate(const std::string& id) { return "そのＩＤ【" + id + "】は、すでに【宛先ＢＯＸ】にあります。"; }
std::string TooLong(int bytes)
{
    // The count in the message is bytes. For example, five full-width characters give TooLong(10).
    return "ＩＤは、半角８文字までです。【" + std::to_string(bytes) + "】文字ありました。";
}

// The first n of BOX00001, BOX00002, ...
std::vector<std::string> Boxes(int n)
{
    std::vector<std::string> ids;
    for (int i = 1; i <= n; ++i) {
        std::string number = std::to_string(i);
        ids.push_back("BOX" + std::string(5 - number.size(), '0') + number);
    }
    return ids;
}

// For ids, nullopt means the list is not used. An engaged empty vector means the add button is
// clicked with nothing selected. For typed, nullopt means nothing is typed, while "" means the box
// is emptied before the click.
struct AddCase {
    std::string what;
    HostType host;
    int groupMail;
    std::vector<std::string> box;                // put in by the caller
    std::optional<std::vector<std::string>> ids; // selected in the ID list (the last current)
    std::optional<std::string> typed;            // typed key by key, then "追加"
    // This holds only the IDs that were new to the box, in box order. messages holds every prompt,
    // in the order shown.
    std::vector<std::string> added;
    std::vector<std::string> messages;
};

class RecipientLimitsTest : public AddressingFixture {
protected:
    // Plays one add in a freshly opened dialog; the IDs it added to the box.
    std::vector<std::string> Play(const AddCase& c)
    {
        Activate(c.host, c.groupMail);
        RecipientDialog& dialog = app->form<RecipientDialog>();
        for (const std::string& id : c.box) dialog.recipientList.AddItem(id);
        AnswerOk(static_cast<int>(c.messages.size()));
        std::vector<std::string> after;
        platform.OnModal("RecipientDialog", [&](ui::Form&) {
            if (c.ids) {
                dialog.idList.toggle(0); // nothing selected
                SelectItems(dialog.idList, *c.ids);
                dialog.addListedButton.click();
            }
            if (c.typed) {
                TypeText(dialog, *c.typed);
                if (c.typed->empty()) { // a key typed and deleted shows the button
                    dialog.typedIdBox.typeKey(U'x');
                    dialog.typedIdBox.type("");
                }
                dialog.addTypedButton.click();
            }
            after = Items(dialog.recipientList);
            dialog.cancelButton.click();
        });
        // Cancel makes Choose return nothing.
        EXPECT_FALSE(dialog.Choose());
        std::vector<std::string> added;
        for (const std::string& id : after)
            if (std::find(c.box.begin(), c.box.end(), id) == c.box.end()) added.push_back(id);
        return added;
    }

    static void TypeText(RecipientDialog& dialog, const std::string& text)
    {
        // NextCodePoint advances i past one whole character, so a full-width character arrives as
        // one key, not as two bytes.
        std::size_t i = 0;
        while (i < text.size()) dialog.typedIdBox.typeKey(ui::cp932::NextCodePoint(text, i));
    }
};

TEST_F(RecipientLimitsTest, EveryHostHoldsListedAndTypedIdsToItsLimits)
{
    // SENDER1 is the ID preset in the box for the single-recipient cases added below.
    WriteIdl({"NEWID1 一", "NEWID2 二", "NEWID3 三", "ABC12345 八", "SEVEN77 七", " LEAD 空のID", "SENDER1 相手"});
    // Listed adds stop at the limit with a single message; for example, 15 + 3 on KTBBS lets only
    // NEWID1 in. "NINE12345" shows that typing stops at eight characters, while the full-width
    // cases show that the add itself counts bytes. The RTBBS case takes only the last current
    // entry, NEWID3, without a message.
    const std::vector<AddCase> cases = {
        {"KTBBS, 15 + 3 listed",
         HostType::Ktbbs,
         0,
         Boxes(15),
         {{"NEWID1", "NEWID2", "NEWID3"}},
         {},
         {"NEWID1"},
         {kKtbbsFull}},
        {"KTBBS, 16 + 1 listed", HostType::Ktbbs, 0, Boxes(16), {{"NEWID1"}}, {}, {}, {kKtbbsFull}},
        {"KTBBS, 16, nothing selected", HostType::Ktbbs, 0, Boxes(16), {{}}, {}, {}, {kKtbbsFull}},
        {"KTBBS, 15 + 1 typed", HostType::Ktbbs, 0, Boxes(15), {}, "NEWID1", {"NEWID1"}, {}},
        {"KTBBS, 16 + 1 typed", HostType::Ktbbs, 0, Boxes(16), {}, "NEWID1", {}, {kKtbbsFull}},
        {"NIFTY-Serve, 10 + 1 listed", HostType::Nifty, 0, Boxes(10), {{"ABC12345"}}, {}, {}, {kNiftyFull}},
        {"NIFTY-Serve, 10, nothing selected", HostType::Nifty, 0, Boxes(10), {{}}, {}, {}, {kNiftyFull}},
        {"NIFTY-Serve, 8 and 7 bytes listed",
         HostType::Nifty,
         0,
         Boxes(8),
         {{"SEVEN77", "ABC12345"}},
         {},
         {"ABC12345"},
         {NotValid("SEVEN77")}},
        {"NIFTY-Serve, 7 bytes typed", HostType::Nifty, 0, {}, {}, "SEVEN77", {}, {kNotEight}},
        {"NIFTY-Serve, 9 bytes typed", HostType::Nifty, 0, {}, {}, "ＮＩＮＥ9", {}, {kNotEight}},
        {"NIFTY-Serve, nothing typed", HostType::Nifty, 0, {}, {}, "", {}, {kEmpty}},
        {"NIFTY-Serve, 8 bytes typed", HostType::Nifty, 0, Boxes(9), {}, "ABC12345", {"ABC12345"}, {}},
        {"NIFTY-Serve, 10 + 1 typed", HostType::Nifty, 0, Boxes(10), {}, "ABC12345", {}, {kNiftyFull}},
        {"five full-width characters typed", HostType::BigModel, 1, {}, {}, "ＡＢＣＤＥ", {}, {TooLong(10)}},
        {"nine bytes typed", HostType::Vs, 0, {}, {}, "ＮＩＮＥ9", {}, {TooLong(9)}},
        {"a ninth character is not taken", HostType::Vs, 0, {}, {}, "NINE12345", {"NINE1234"}, {}},
        {"a blank inside a typed ID", HostType::BigModel, 1, {}, {}, "AB CD", {}, {NotValid("AB CD")}},
        {"a typed ID with a leading blank", HostType::Pidius, 0, {}, {}, " ABC", {}, {NotValid(" ABC")}},
        {"a listed duplicate and a new ID",
         HostType::BigModel,
         1,
         {"NEWID1"},
         {{"NEWID1", "NEWID2"}},
         {},
         {"NEWID2"},
         {Duplicate("NEWID1")}},
        {"a typed duplicate", HostType::Ktbbs, 0, {"NEWID1"}, {}, "NEWID1", {}, {Duplicate("NEWID1")}},
        {"an empty entry of the ID list", HostType::BigModel, 1, {}, {{""}}, {}, {}, {NotValid("")}},
        {"single recipient, three listed",
         HostType::Rtbbs,
         0,
         {},
         {{"NEWID1", "NEWID2", "NEWID3"}},
         {},
         {"NEWID3"},
         {}},
        {"single recipient, the current entry not valid", HostType::Mash, 0, {}, {{""}}, {}, {}, {NotValid("")}},
        {"no limit: ピディウス", HostType::Pidius, 0, Boxes(16), {{"NEWID1", "NEWID2"}}, {}, {"NEWID1", "NEWID2"}, {}},
        {"no limit: ＶＳ typed", HostType::Vs, 0, Boxes(16), {}, "NEWID3", {"NEWID3"}, {}},
        {"no limit: ＶＳ listed", HostType::Vs, 0, Boxes(16), {{"NEWID1", "SEVEN77"}}, {}, {"NEWID1", "SEVEN77"}, {}},
        {"no limit: BIG-Model with broadcast mail", HostType::BigModel, 1, Boxes(16), {}, "NEWID2", {"NEWID2"}, {}},
        {"typed keys are upper-cased", HostType::BigModel, 1, {}, {}, "abc12", {"ABC12"}, {}},
        {"typed full-width letters are upper-cased", HostType::BigModel, 1, {}, {}, "ａｂ１", {"ＡＢ１"}, {}},
    };
    // Every single-recipient host refuses any add while the correspondent is
    // in the box.
    std::vector<AddCase> all = cases;
    // With SENDER1 already in the box, each single-recipient host refuses both a listed and a
    // typed add with its own message.
    const std::vector<std::pair<HostType, std::string>> singles = {{HostType::BigModel, kBigModelSingle},
                                                                   {HostType::Rtbbs, kRtbbsSingle},
                                                                   {HostType::Mash, kMashSingle},
                                                                   {HostType::ErikaK, kErikaSingle}};
    for (const auto& [host, message] : singles) {
        // The host's number goes into the case name so each failure can be told apart.
        all.push_back({"preset, listed, host " + std::to_string(app::HostNumber(host)),
                       host,
                       0,
                       {"SENDER1"},
                       {{"NEWID1"}},
                       {},
                       {},
                       {message}});
        all.push_back({"preset, typed, host " + std::to_string(app::HostNumber(host)),
                       host,
                       0,
                       {"SENDER1"},
                       {},
                       "NEWID1",
                       {},
                       {message}});
    }
    for (const AddCase& c : all) {
        SCOPED_TRACE(c.what);
        // Play runs first so its prompts are in place to take. Each case's prompts are taken
        // before the next case starts.
        EXPECT_EQ(Play(c), c.added);
        EXPECT_EQ(TakePrompts(), c.messages);
    }
}

TEST_F(RecipientLimitsTest, MessagesAreGuidanceBoxesWithAnOkButton)
{
    WriteIdl({"NEWID1 一"});
    // This is one duplicate case, run to check the style and title of the message box it raises.
    Play({"duplicate", HostType::BigModel, 1, {"NEWID1"}, {{"NEWID1"}}, {}, {}, {Duplicate("NEWID1")}});
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].style, ui::kMbInformation);
    EXPECT_EQ(platform.messages[0].title, kGuidance);
}

// What the typed add leaves in the text box and whether its button shows.
struct TypedState {
    std::string what;
    HostType host;
    int groupMail;
    std::vector<std::string> box;
    std::string typed;
    bool enter; // Enter in the box, else the button
    std::string textAfter;
    bool buttonAfter;
    int messages;
};

// Per host, the table records whether the text box is emptied and the button shown again. The same
// refusal can leave different states: a duplicate via the button keeps the text on KTBBS, while a
// full box on BIG-Model single empties it.
TEST_F(RecipientLimitsTest, TheTypedAddEmptiesTheBoxAndShowsItsButtonPerHost)
{
    const std::vector<TypedState> cases = {
        {"button, added", HostType::Ktbbs, 0, {}, "NEWID1", false, "", false, 0},
        {"button, refused", HostType::Ktbbs, 0, {"NEWID1"}, "NEWID1", false, "NEWID1", false, 1},
        {"button, BIG-Model single, full", HostType::BigModel, 0, {"SENDER1"}, "NEWID1", false, "", false, 1},
        {"Enter, BIG-Model broadcast, added", HostType::BigModel, 1, {}, "NEWID1", true, "", false, 0},
        {"Enter, BIG-Model broadcast, duplicate", HostType::BigModel, 1, {"NEWID1"}, "NEWID1", true, "", false, 1},
        {"Enter, BIG-Model broadcast, too long", HostType::BigModel, 1, {}, "ＡＢＣＤＥ", true, "ＡＢＣＤＥ", true, 1},
        {"Enter, BIG-Model single, added", HostType::BigModel, 0, {}, "NEWID1", true, "", false, 0},
        {"Enter, BIG-Model single, full", HostType::BigModel, 0, {"SENDER1"}, "NEWID1", true, "", false, 1},
        {"Enter, BIG-Model single, empty", HostType::BigModel, 0, {}, "", true, "", true, 1},
        {"Enter, KTBBS, added", HostType::Ktbbs, 0, {}, "NEWID1", true, "", true, 0},
        {"Enter, RTBBS, full", HostType::Rtbbs, 0, {"SENDER1"}, "NEWID1", true, "NEWID1", true, 1},
    };
    for (const TypedState& c : cases) {
        SCOPED_TRACE(c.what);
        Activate(c.host, c.groupMail);
        RecipientDialog& dialog = app->form<RecipientDialog>();
        for (const std::string& id : c.box) dialog.recipientList.AddItem(id);
        AnswerOk(c.messages);
        platform.OnModal("RecipientDialog", [&](ui::Form&) {
            // The add button is hidden before any key is typed.
            EXPECT_FALSE(dialog.addTypedButton.Visible());
            TypeText(dialog, c.typed);
            // Key 13 is Enter, the same key sent as U'\r' in the group tests.
            if (c.enter) dialog.typedIdBox.typeKey(13);
            else dialog.addTypedButton.click();
            EXPECT_EQ(dialog.typedIdBox.Text(), c.textAfter);
            EXPECT_EQ(dialog.addTypedButton.Visible(), c.buttonAfter);
            dialog.cancelButton.click();
        });
        dialog.Choose();
        // Only the number of messages is checked here; their texts are covered by the limits test
        // above.
        EXPECT_EQ(TakePrompts().size(), static_cast<std::size_t>(c.messages));
    }
}

} // namespace
