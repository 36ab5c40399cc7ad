// The behaviour of the model's controls and windows that the program's
// handlers rely on.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "support/ScriptedPlatform.h"
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Cp932.h"
#include "ui/Desktop.h"
#include "ui/FileControls.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/ListControl.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"

namespace {

class Window : public ui::Form {
public:
    explicit Window(ui::Desktop& d, ui::FormKind kind = ui::FormKind::Dialog) : ui::Form(d, "Window", kind) {}

    ui::ListBox list{*this, "list"};
    ui::ListBox sortedList{*this, "sortedList"};
    ui::ComboBox combo{*this, "combo", 0};
    ui::TextBox box{*this, "box"};
    ui::CheckBox check{*this, "check"};
    ui::Frame frame{*this, "frame"};
    ui::OptionButton firstOption{*this, "firstOption"};
    ui::OptionButton secondOption{*this, "secondOption"};
    ui::OptionButton firstFramedOption{*this, "firstFramedOption"};
    ui::OptionButton secondFramedOption{*this, "secondFramedOption"};
    ui::CommandButton okButton{*this, "okButton", "OK"};

    std::vector<std::string> events;
    int cancelClose = 0;

    void Form_Load() override { events.push_back("Load"); }
    void Form_Activate() override { events.push_back("Activate"); }
    void Form_Resize() override { events.push_back("Resize"); }
    void Form_QueryUnload(int& cancel, int) override
    {
        events.push_back("QueryUnload");
        cancel = cancelClose;
    }
    void Form_Unload(int&) override { events.push_back("Unload"); }
};

class ControlsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        std::string leftover;
        EXPECT_TRUE(platform.ScriptUsedUp(&leftover)) << leftover;
    }
    ScriptedPlatform platform;
    ui::Desktop desktop{platform};
};

TEST_F(ControlsTest, CodeSetListIndexAndTextRaiseTheirEvents)
{
    Window w(desktop);
    int clicks = 0, changes = 0;
    w.list.onClick = [&] { ++clicks; };
    w.box.onChange = [&] { ++changes; };
    w.list.AddItem("a");
    w.list.AddItem("b");
    w.list.SetListIndex(1);
    w.list.SetListIndex(1); // picking the current item again still clicks
    EXPECT_EQ(clicks, 2);
    w.list.SetListIndex(-1);
    EXPECT_EQ(clicks, 3);
    w.box.SetText("x");
    w.box.SetText("x"); // no change, no event
    EXPECT_EQ(changes, 1);
    w.check.onClick = [&] { ++clicks; };
    w.check.SetValue(1);
    EXPECT_EQ(clicks, 4);
}

TEST_F(ControlsTest, SortedListKeepsCp932OrderWithEqualItemsTogether)
{
    Window w(desktop);
    w.sortedList.SetSorted(true);
    for (const char* item : {"b", "A", "ａ", "a", "B", "ｱ", "a"}) w.sortedList.AddItem(item);
    std::vector<std::string> items;
    for (int i = 0; i < w.sortedList.ListCount(); ++i) items.push_back(w.sortedList.List(i));
    // ASCII folded to one case, ties by bytes; full-width letters (0x82..)
    // before half-width katakana (0xB1).
    EXPECT_EQ(items, (std::vector<std::string>{"A", "a", "a", "B", "b", "ａ", "ｱ"}));
    EXPECT_EQ(w.sortedList.NewIndex(), 2);
}

// Texts whose order is easy to get wrong: equal items, ASCII in both
// cases, a prefix, a NUL, full-width and half-width katakana, trail bytes
// that look like letters, and the halves of split double-byte characters.
std::vector<std::string> TrickyItems()
{
    namespace cp = ui::cp932;
    std::vector<std::string> items = {
        "abc",
        "ABC",
        "aBc",
        "abc",
        "ab",
        "abd",
        "[",
        "Z",
        "",
        std::string("a\0b", 3),
        "a",
        cp::Decode("\x83\x41"),                          // ア
        cp::Decode("\x83\x40"),                          // ァ
        cp::Decode("\x83\x41"),                          // ア again
        cp::Decode("\x83\x61"),                          // trail byte 'a'
        cp::Decode("\x82\x81"),                          // full-width ａ
        cp::Decode("\xB1"),                              // half-width ｱ
        cp::Decode("\xA7"),                              // half-width ｧ
        cp::Decode("ab\x83"),                            // a lead byte cut off at the end
        cp::Slice(cp::Decode("\x83\x41\x83\x43"), 1, 4), // starts with a trail byte
        cp::Decode("\xFD"),
        "\u00A6",
        "?",
        "\u00A6", // no CP932 form: "?"
        // Texts that agree in their first eight bytes.
        "abcdefghB",
        "ABCDEFGHa",
        "abcdefgh",
        "abcdefghb",
        "AB12     " + cp::Decode("\x82\xA0\x82\xA2"),
        "AB12     " + cp::Decode("\x82\xA0"),
        "ab12     " + cp::Decode("\x82\xA0\x82\xA2"),
        cp::Decode("\x83\x41\x83\x41\x83\x41\x83\x41\x83\x41"),
        cp::Decode("\x83\x41\x83\x41\x83\x41\x83\x41") + "b",
        cp::Decode("\x83\x41\x83\x41\x83\x41\x83\x41") + "B",
    };
    // Many texts that agree in their first eight bytes, as the titles of one
    // board do: too many to collate pair by pair.
    for (const std::string& tail :
         {std::string("b"), std::string("B"), std::string(), std::string("b"), std::string("a\0b", 3), std::string("A"),
          cp::Decode("\x83\x41"), cp::Decode("\x83\x61"), cp::Decode("\xB1"), std::string("\u00A6"), std::string("?"),
          std::string("bb"), std::string("ba"), std::string("Ba"), cp::Decode("\x83\x40"), std::string(" ")})
        for (const char* board : {"[BOARD1]", "[board1] "}) items.push_back(board + tail);
    return items;
}

TEST_F(ControlsTest, SortedListFilledInOneStepMatchesItemByItem)
{
    const std::vector<std::string> tricky = TrickyItems();
    const int n = static_cast<int>(tricky.size());
    for (int rotation : {0, 1, 7, n - 1}) {
        std::vector<std::string> texts;
        std::vector<std::int64_t> data;
        for (int k = 0; k < n; ++k) {
            const int i = (k + rotation) % n;
            texts.push_back(tricky[static_cast<std::size_t>(i)]);
            data.push_back(i);
        }
        Window one(desktop);
        Window bulk(desktop);
        Window half(desktop);
        for (ui::ListBox* list : {&one.sortedList, &bulk.sortedList, &half.sortedList}) list->SetSorted(true);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            one.sortedList.AddItem(texts[k]);
            one.sortedList.SetItemData(one.sortedList.NewIndex(), data[k]);
        }
        bulk.sortedList.AddItems(texts, data);
        // Part item by item with a current item, the rest in one step.
        const std::size_t split = texts.size() / 2;
        for (std::size_t k = 0; k < split; ++k) {
            half.sortedList.AddItem(texts[k]);
            half.sortedList.SetItemData(half.sortedList.NewIndex(), data[k]);
        }
        half.sortedList.SetListIndex(half.sortedList.NewIndex());
        const std::string current = half.sortedList.Text();
        const std::int64_t currentData = half.sortedList.ItemData(half.sortedList.ListIndex());
        half.sortedList.AddItems(
            std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(split), texts.end()),
            std::vector<std::int64_t>(data.begin() + static_cast<std::ptrdiff_t>(split), data.end()));

        for (ui::ListBox* list : {&bulk.sortedList, &half.sortedList}) {
            ASSERT_EQ(list->ListCount(), n);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(list->List(i), one.sortedList.List(i)) << "rotation " << rotation << ", item " << i;
                EXPECT_EQ(list->ItemData(i), one.sortedList.ItemData(i)) << "rotation " << rotation << ", item " << i;
            }
            EXPECT_EQ(list->NewIndex(), one.sortedList.NewIndex()) << "rotation " << rotation;
        }
        EXPECT_EQ(half.sortedList.Text(), current);
        EXPECT_EQ(half.sortedList.ItemData(half.sortedList.ListIndex()), currentData);
    }
}

// Fills one sorted list item by item and another in one step with the same
// texts (each with its arrival number as ItemData): the two must agree.
void ExpectOneStepMatchesItemByItem(ui::Desktop& desktop, const std::vector<std::string>& texts,
                                    const std::string& what)
{
    Window one(desktop);
    Window bulk(desktop);
    for (ui::ListBox* list : {&one.sortedList, &bulk.sortedList}) list->SetSorted(true);
    std::vector<std::int64_t> data;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        one.sortedList.AddItem(texts[k]);
        one.sortedList.SetItemData(one.sortedList.NewIndex(), static_cast<std::int64_t>(k));
        data.push_back(static_cast<std::int64_t>(k));
    }
    bulk.sortedList.AddItems(texts, data);
    ASSERT_EQ(bulk.sortedList.ListCount(), one.sortedList.ListCount()) << what;
    for (int i = 0; i < one.sortedList.ListCount(); ++i) {
        ASSERT_EQ(bulk.sortedList.List(i), one.sortedList.List(i)) << what << ", item " << i;
        ASSERT_EQ(bulk.sortedList.ItemData(i), one.sortedList.ItemData(i)) << what << ", item " << i;
    }
    EXPECT_EQ(bulk.sortedList.NewIndex(), one.sortedList.NewIndex()) << what;
}

TEST_F(ControlsTest, SortedListFilledInOneStepMatchesItemByItemForOrderedAndLargeInputs)
{
    // The tricky texts in their sorted order, then with one neighbouring
    // pair swapped, and with one item moved to the far end.
    Window sorter(desktop);
    sorter.sortedList.SetSorted(true);
    for (const std::string& text : TrickyItems()) sorter.sortedList.AddItem(text);
    std::vector<std::string> sorted;
    for (int i = 0; i < sorter.sortedList.ListCount(); ++i) sorted.push_back(sorter.sortedList.List(i));
    ExpectOneStepMatchesItemByItem(desktop, sorted, "sorted");
    for (std::size_t at : {std::size_t{0}, sorted.size() / 2, sorted.size() - 2}) {
        std::vector<std::string> almost = sorted;
        std::swap(almost[at], almost[at + 1]);
        ExpectOneStepMatchesItemByItem(desktop, almost, "swapped at " + std::to_string(at));
    }
    std::vector<std::string> lastFirst = sorted;
    std::rotate(lastFirst.begin(), lastFirst.end() - 1, lastFirst.end());
    ExpectOneStepMatchesItemByItem(desktop, lastFirst, "last first");
    // Only equal items, in both cases.
    ExpectOneStepMatchesItemByItem(desktop, {"Abc", "abc", "ABC", "abc", "Abc", "abc"}, "equal items");

    // Many rows as the ID list shows them (an ID padded to eight columns, a
    // handle), more than a byte's worth at a time takes, and with repeated
    // IDs; then the same rows in their order, and that order reversed.
    std::vector<std::string> rows;
    std::uint32_t seed = 7;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int i = 0; i < 5000; ++i) {
        std::string id;
        for (int k = 0; k < 2; ++k) id += static_cast<char>((next() % 2 ? 'A' : 'a') + next() % 26);
        id += std::to_string(next() % 1000);
        id.resize(8, ' ');
        rows.push_back(id + " " + ui::cp932::Decode(i % 3 ? "\x82\xA0" : "\xB1") + std::to_string(next() % 4));
    }
    ExpectOneStepMatchesItemByItem(desktop, rows, "many rows");
    Window rowSorter(desktop);
    rowSorter.sortedList.SetSorted(true);
    rowSorter.sortedList.AddItems(rows);
    std::vector<std::string> sortedRows;
    for (int i = 0; i < rowSorter.sortedList.ListCount(); ++i) sortedRows.push_back(rowSorter.sortedList.List(i));
    ExpectOneStepMatchesItemByItem(desktop, sortedRows, "many rows sorted");
    std::reverse(sortedRows.begin(), sortedRows.end());
    ExpectOneStepMatchesItemByItem(desktop, sortedRows, "many rows reversed");

    // Many texts whose first eight bytes take many values each (ASCII and
    // half-width katakana), too many to number them all in 64 bits with
    // their places.
    std::vector<std::string> varied;
    for (int i = 0; i < 5000; ++i) {
        std::string bytes;
        for (int k = 0; k < 9; ++k) {
            const std::uint32_t v = next() % 157;
            bytes += static_cast<char>(v < 94 ? 0x21 + v : 0xA1 + (v - 94));
        }
        varied.push_back(ui::cp932::Decode(bytes));
    }
    ExpectOneStepMatchesItemByItem(desktop, varied, "varied bytes");
}

TEST_F(ControlsTest, UnsortedListFilledInOneStepKeepsTheOrderGiven)
{
    Window w(desktop);
    w.list.AddItem("z");
    w.list.SetListIndex(0);
    int resets = 0;
    int clicks = 0;
    w.list.Observe([&](const ui::Change& change) { resets += change.what == ui::What::ItemsReset; });
    w.list.onClick = [&] { ++clicks; };
    w.list.AddItems({"b", "a"}, {7});
    ASSERT_EQ(w.list.ListCount(), 3);
    EXPECT_EQ(w.list.List(1), "b");
    EXPECT_EQ(w.list.List(2), "a");
    EXPECT_EQ(w.list.ItemData(1), 7);
    EXPECT_EQ(w.list.ItemData(2), 0);
    EXPECT_EQ(w.list.NewIndex(), 2);
    EXPECT_EQ(w.list.ListIndex(), 0);
    EXPECT_EQ(resets, 1); // one change for the whole batch
    EXPECT_EQ(clicks, 0); // the current item stays, unannounced
}

TEST_F(ControlsTest, ListKeepsCurrentItemAndDataAcrossInsertAndRemove)
{
    Window w(desktop);
    w.list.AddItem("one");
    w.list.AddItem("two");
    w.list.SetItemData(1, 42);
    w.list.SetListIndex(1);
    w.list.AddItem("zero", 0);
    EXPECT_EQ(w.list.ListIndex(), 2);
    EXPECT_EQ(w.list.ItemData(2), 42);
    w.list.RemoveItem(2);
    EXPECT_EQ(w.list.ListIndex(), -1);
    EXPECT_EQ(w.list.List(5), "");
}

TEST_F(ControlsTest, MultiSelectListKeepsCurrentIndexApartFromSelection)
{
    Window w(desktop);
    w.list.SetMultiSelect(1);
    for (const char* item : {"a", "b", "c"}) w.list.AddItem(item);
    w.list.select(0);
    w.list.select(2);
    EXPECT_TRUE(w.list.Selected(0));
    EXPECT_FALSE(w.list.Selected(1));
    EXPECT_TRUE(w.list.Selected(2));
    EXPECT_EQ(w.list.ListIndex(), 2);
    EXPECT_EQ(w.list.SelCount(), 2);
    w.list.select(2); // a second click deselects but stays current
    EXPECT_FALSE(w.list.Selected(2));
    EXPECT_EQ(w.list.ListIndex(), 2);
    w.list.SetListIndex(1); // moving the current item selects nothing
    EXPECT_FALSE(w.list.Selected(1));
}

TEST_F(ControlsTest, TypedTextIsCutToTheByteLimitAtACharacterBoundary)
{
    Window w(desktop);
    w.box.SetMaxLength(5);
    std::vector<std::string> seen;
    w.box.onChange = [&] { seen.push_back("change:" + w.box.Text()); };
    w.box.onKeyUp = [&](int, int) { seen.push_back("keyup"); };
    w.box.type("ABネット"); // 2 + 2 + 2 + 2 bytes
    EXPECT_EQ(w.box.Text(), "ABネ");
    EXPECT_EQ(seen, (std::vector<std::string>{"change:ABネ", "keyup"}));
    w.box.SetText("longer than five bytes from code");
    EXPECT_EQ(w.box.Text(), "longer than five bytes from code");
}

TEST_F(ControlsTest, TypedTextKeepsToACharacterLimitToo)
{
    Window w(desktop);
    w.box.SetMaxChars(3);
    w.box.type("全角もabc");
    EXPECT_EQ(w.box.Text(), "全角も");
    w.box.SetMaxLength(4);
    w.box.type("ab全角");
    EXPECT_EQ(w.box.Text(), "ab全");
}

TEST_F(ControlsTest, KeyPressMayReplaceTheTypedCharacterBeforeTheFieldTakesIt)
{
    Window w(desktop);
    std::vector<std::string> seen;
    w.box.onChange = [&] { seen.push_back("change:" + w.box.Text()); };
    w.box.onKeyPress = [&](char32_t& key) {
        seen.push_back("press:" + std::to_string(key));
        if (key == U'x') key = U'Y';
        if (key == U'#') key = 0;
    };
    w.box.SetText("ac");
    EXPECT_EQ(seen, (std::vector<std::string>{"change:ac"})); // not raised by code
    w.box.selectText(1, 0);
    w.box.typeKey(U'x');
    EXPECT_EQ(w.box.Text(), "aYc");
    EXPECT_EQ(w.box.SelStart(), 2);
    w.box.typeKey(U'#'); // cleared: nothing taken
    w.box.typeKey(13);   // Return: raised, nothing taken by a one-line field
    EXPECT_EQ(w.box.Text(), "aYc");
    EXPECT_EQ(seen, (std::vector<std::string>{"change:ac", "press:120", "change:aYc", "press:35", "press:13"}));

    // Over the selection, and within the limit only.
    w.box.selectText(0, 2);
    w.box.typeKey(U'漢');
    EXPECT_EQ(w.box.Text(), "漢c");
    w.box.SetMaxChars(2);
    w.box.typeKey(U'z');
    EXPECT_EQ(w.box.Text(), "漢c");
    w.box.SetLocked(true);
    w.box.SetMaxChars(0);
    w.box.typeKey(U'z');
    EXPECT_EQ(w.box.Text(), "漢c");
    EXPECT_EQ(seen.back(), "press:122"); // a locked field still hears the key
}

// A field whose text goes into a Shift-JIS file: a character without a
// CP932 form, typed or pasted, is refused and told; ASCII, kanji and
// half-width katakana are taken; a file's undecodable byte set from code
// stays through the user's edits, but the user cannot enter one.
TEST_F(ControlsTest, AShiftJisFieldRefusesCharactersWithoutACp932Form)
{
    Window w(desktop);
    std::vector<std::string> told;
    desktop.onCharRefused = [&](const ui::Control& field, char32_t refused) {
        std::string text = field.Name() + ":";
        ui::cp932::AppendUtf8(text, refused);
        told.push_back(text);
    };
    std::vector<char32_t> heard;
    w.box.onKeyPress = [&](char32_t& key) { heard.push_back(key); };
    w.box.SetShiftJisOnly(true);

    // Taken: ASCII, kana, kanji, half-width katakana, a full-width tilde
    // and a wave dash (written as CP932's 81 60). Refused: the euro sign, an
    // accented letter, an emoji, and a code point that stands for a raw
    // byte (only a file holds one).
    const struct {
        char32_t key;
        bool taken;
    } keys[] = {
        {U'A', true},  {U'あ', true}, {U'漢', true}, {U'ｱ', true},           {U'～', true},
        {U'〜', true}, {U'€', false}, {U'é', false}, {U'\U0001F600', false}, {U'\uF781', false},
    };
    for (const auto& k : keys) {
        w.box.SetText("");
        told.clear();
        heard.clear();
        w.box.typeKey(k.key);
        std::string one;
        ui::cp932::AppendUtf8(one, k.key);
        EXPECT_EQ(w.box.Text(), k.taken ? one : "") << one;
        EXPECT_EQ(heard.size(), k.taken ? 1u : 0u) << one; // a refused key reaches no handler
        EXPECT_EQ(told, k.taken ? std::vector<std::string>{} : std::vector<std::string>{"box:" + one}) << one;
    }

    // Pasted (or otherwise edited) text: the whole edit is refused and the
    // first character told; the field keeps what it held.
    told.clear();
    w.box.SetText("Price ");
    w.box.type("Price €5 and é");
    EXPECT_EQ(w.box.Text(), "Price ");
    EXPECT_EQ(told, std::vector<std::string>{"box:€"});
    w.box.type("Price 5円ｱ");
    EXPECT_EQ(w.box.Text(), "Price 5円ｱ");

    // A raw byte a file held stays through an edit; another is refused.
    told.clear();
    w.box.SetText("A\uF781B");
    w.box.type("A\uF781BC");
    EXPECT_EQ(w.box.Text(), "A\uF781BC");
    w.box.type("A\uF781BC\uF782");
    EXPECT_EQ(w.box.Text(), "A\uF781BC");
    EXPECT_EQ(told.size(), 1u);

    // Limits still cut what is taken; a locked field tells nothing; a
    // field that is not Shift-JIS only takes anything.
    told.clear();
    w.box.SetMaxLength(3);
    w.box.type("漢字です");
    EXPECT_EQ(w.box.Text(), "漢");
    w.box.SetLocked(true);
    w.box.typeKey(U'€');
    w.box.SetLocked(false);
    w.box.SetMaxLength(0);
    w.box.SetShiftJisOnly(false);
    w.box.selectText(1, 0);
    w.box.typeKey(U'€');
    EXPECT_EQ(w.box.Text(), "漢€");
    EXPECT_TRUE(told.empty());

    // An editable drop-down list, the same way.
    w.combo.SetShiftJisOnly(true);
    w.combo.type("様");
    w.combo.type("様€");
    EXPECT_EQ(w.combo.Text(), "様");
    EXPECT_EQ(told, std::vector<std::string>{"combo:€"});
}

TEST_F(ControlsTest, TextSelectionCountsCharacters)
{
    Window w(desktop);
    w.box.SetText("日本語テキスト");
    w.box.selectText(2, 3);
    EXPECT_EQ(w.box.SelText(), "語テキ");
    w.box.SetSelText("X");
    EXPECT_EQ(w.box.Text(), "日本Xスト");
}

TEST_F(ControlsTest, EditableComboFollowsItsPickAndTyping)
{
    Window w(desktop);
    int changes = 0;
    w.combo.onChange = [&] { ++changes; };
    w.combo.AddItem("さん");
    w.combo.AddItem("さま");
    w.combo.SetListIndex(1);
    EXPECT_EQ(w.combo.Text(), "さま");
    w.combo.type("殿下");
    EXPECT_EQ(w.combo.Text(), "殿下");
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, OptionButtonsFormOneGroupPerContainer)
{
    Window w(desktop);
    w.firstFramedOption.SetContainer(&w.frame);
    w.secondFramedOption.SetContainer(&w.frame);
    int clicks = 0;
    w.secondOption.onClick = [&] { ++clicks; };
    w.firstOption.SetValue(true);
    w.firstFramedOption.SetValue(true);
    w.secondOption.click();
    EXPECT_FALSE(w.firstOption.Value());
    EXPECT_TRUE(w.secondOption.Value());
    EXPECT_TRUE(w.firstFramedOption.Value()); // another group
    w.secondFramedOption.SetValue(true);
    EXPECT_FALSE(w.firstFramedOption.Value());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, DisabledControlsIgnoreTheUser)
{
    Window w(desktop);
    int clicks = 0;
    w.okButton.onClick = [&] { ++clicks; };
    w.okButton.SetEnabled(false);
    w.okButton.click();
    w.box.SetEnabled(false);
    w.box.type("x");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(w.box.Text(), "");
}

TEST_F(ControlsTest, ModalWindowLifecycle)
{
    Window w(desktop);
    platform.OnModal("Window", [&](ui::Form& f) {
        EXPECT_TRUE(f.IsModal());
        EXPECT_TRUE(f.Visible());
        f.Hide();
    });
    w.ShowModal();
    EXPECT_EQ(w.events, (std::vector<std::string>{"Load", "Resize", "Activate"}));
    EXPECT_TRUE(w.Loaded());
    EXPECT_FALSE(w.Visible());

    w.cancelClose = 1;
    w.userClose();
    EXPECT_TRUE(w.Loaded());
    w.cancelClose = 0;
    w.userClose();
    EXPECT_FALSE(w.Loaded());
    EXPECT_TRUE(w.Retired());
    EXPECT_EQ(w.events.back(), "Unload");
}

TEST_F(ControlsTest, DocumentWindowShowsWhenLoadedAndIsActivatedAfterAModalCloses)
{
    Window child(desktop, ui::FormKind::Child);
    Window dialog(desktop);
    child.Load();
    EXPECT_TRUE(child.Visible());
    EXPECT_EQ(child.events, (std::vector<std::string>{"Load", "Resize", "Activate"}));
    EXPECT_EQ(desktop.ActiveChild(), &child);
    platform.OnModal("Window", [&](ui::Form& f) { f.Unload(); });
    child.events.clear();
    dialog.ShowModal();
    EXPECT_EQ(child.events, (std::vector<std::string>{"Activate"}));
}

// A document window shows whole inside the main window's document area:
// moved in as far as needed, shrunk when it is larger; its layout follows.
TEST_F(ControlsTest, DocumentWindowShowsWholeInsideTheMainWindow)
{
    Window main(desktop, ui::FormKind::Main);
    main.Move(0, 0, 9120, 6465); // a document area of 9000 x 6000
    main.Load();
    struct Case {
        double left, top, width, height;
        double wantLeft, wantTop, wantWidth, wantHeight;
    } cases[] = {
        {1000, 500, 6000, 4500, 1000, 500, 6000, 4500},   // inside: as it is
        {5000, 3000, 6000, 4500, 3000, 1500, 6000, 4500}, // past the right and the bottom
        {-400, -30, 6000, 4500, 0, 0, 6000, 4500},        // past the left and the top
        {300, 200, 12000, 8000, 0, 0, 9000, 6000},        // larger than the area
        {8000, 100, 12000, 3000, 0, 100, 9000, 3000},
    };
    for (const Case& c : cases) {
        Window child(desktop, ui::FormKind::Child);
        child.Move(c.left, c.top, c.width, c.height);
        child.Load();
        EXPECT_EQ(std::vector<double>({child.Left(), child.Top(), child.Width(), child.Height()}),
                  std::vector<double>({c.wantLeft, c.wantTop, c.wantWidth, c.wantHeight}))
            << c.left << " " << c.top << " " << c.width << " " << c.height;
        EXPECT_EQ(std::count(child.events.begin(), child.events.end(), "Resize"), 1);
        child.Unload();
    }

    // Shown again after it was hidden, it is fitted again.
    Window child(desktop, ui::FormKind::Child);
    child.Load();
    child.Hide();
    main.userResize(4120, 3465);
    child.Show();
    EXPECT_EQ(child.Width(), 4000);
    EXPECT_EQ(child.Height(), 3000);
}

TEST_F(ControlsTest, AModalWindowIsActivatedAgainWhenAModalWindowItOpenedCloses)
{
    Window outer(desktop);
    Window inner(desktop);
    platform.OnModal("Window", [&](ui::Form&) {
        outer.events.push_back("playing");
        platform.Answer(ui::kAnswerOk);
        platform.MsgBox("a message box is no window of the program", ui::kMbOk, "");
        inner.ShowModal();
        outer.events.push_back("closing");
        outer.Unload();
    });
    platform.OnModal("Window", [&](ui::Form& f) { f.Unload(); });
    outer.ShowModal();
    EXPECT_EQ(outer.events,
              (std::vector<std::string>{"Load", "Resize", "Activate", "playing", "Activate", "closing", "Unload"}));
    EXPECT_EQ(inner.events, (std::vector<std::string>{"Load", "Resize", "Activate", "Unload"}));
    EXPECT_EQ(desktop.ModalDepth(), 0);
}

TEST(FilePatterns, MatchCaseInsensitively)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"a.log", "*.LOG", true},  {"A.LOG", "*.log", true},   {"a.logx", "*.LOG", false},
        {"X.BK1", "*.BK*", true},  {"readme", "*.*", true},    {"a.txt", "*.LOG;*.TXT", true},
        {"a.txt", "*.LOG", false}, {"ab.TXT", "?B.txt", true}, {"NIFTY.LOG", "NIFTY.*", true},
        {"a.log", "", true},       {"readme", " ", true},      {"a.log", ";", true}, // no pattern: every file
    };
    for (const auto& c : cases) EXPECT_EQ(ui::MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(FileListBox, ListsMatchingFilesInAscendingOrder)
{
    TempDir dir;
    for (const char* name : {"b.LOG", "a.log", "c.LOG", "note.txt"}) WriteBytes(dir.path() + name, "x");
    std::filesystem::create_directories(dir.path() + "sub.LOG");
    ScriptedPlatform platform;
    ui::Desktop desktop(platform);
    Window w(desktop);
    ui::FileListBox files(w, "fileListing");
    files.SetPattern("*.LOG");
    files.SetPath(dir.path());
    ASSERT_EQ(files.ListCount(), 3);
    EXPECT_EQ(files.List(0), "a.log");
    EXPECT_EQ(files.List(2), "c.LOG");
}

} // namespace
