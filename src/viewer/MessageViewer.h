#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/Hooks.h"
#include "logread/LogViewerPort.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"
#include "viewer/SortedTexts.h"

namespace app {
class Application;
} // namespace app

namespace viewer {

// The message viewer: a document window of the main window with one title
// list and one text pane per display order (access order, board order,
// response tree), of which one pair is shown at a time. Each list entry
// keeps the index of its message in the message table (ItemData), so an
// entry always shows its own message. Two instances: Form1 for a read log,
// K_FORM for search results.
class MessageViewer : public ui::Form, public logread::LogViewerPort {
public:
    ui::ComboBox Combo1{*this, "Combo1", 2};
    ui::TextBox Text1{*this, "Text1"};
    ui::ComboBox Combo2{*this, "Combo2", 2};
    ui::TextBox Text2{*this, "Text2"};
    ui::ComboBox Combo3{*this, "Combo3", 2};
    ui::TextBox Text3{*this, "Text3"};
    ui::CommandButton Command1{*this, "Command1", "ﾚｽﾎﾟﾝｽ"};
    ui::CommandButton Command2{*this, "Command2", "別ﾎﾞｰﾄﾞ"};
    ui::CommandButton Command5{*this, "Command5", "ﾒｰﾙ"};
    ui::CommandButton Command6{*this, "Command6", "ﾏｰｸ"};
    ui::CommandButton Command3{*this, "Command3", "前"};
    ui::CommandButton Command4{*this, "Command4", "後"};

    // What the read gathers for the offer of missing boards and IDs (once
    // the hidden list boxes List3 and List7).
    SortedTexts boardEntries; // List3: the board entries of the log
    SortedTexts senders;      // List7: the sender of each message of the log

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Combo1_Click() { MESSAGE_SHOW(0); }
    void Combo2_Click() { MESSAGE_SHOW(1); }
    void Combo3_Click() { MESSAGE_SHOW(2); }
    void Command3_Click();
    void Command4_Click();
    // ﾏｰｸ: the message of the selected entry, copied from its log to the
    // mark file.
    void Command6_Click();

    // Shows the selected entry of the list of order m in that order's pane.
    void MESSAGE_SHOW(int m);

    // The title list and the text pane of display order m (0 to 2).
    ui::ComboBox& TitleList(int m) override;
    ui::TextBox& Pane(int m);
    // The message-table index of the selected entry of order m; -1 when
    // nothing is selected.
    int SelectedMessage(int m);

    // What the log read and the search fill in.
    ui::Form& Window() override { return *this; }
    void AddBoardEntries(std::vector<std::string> items) override { boardEntries.AddAll(std::move(items)); }
    void AddSenders(std::vector<std::string> ids) override { senders.AddAll(std::move(ids)); }
    void AddTitles(std::vector<std::string> titleLines) override;
    void SelectBoardOrderEntry(int position) override { Combo2.SetListIndex(position); }
    void SelectAccessOrderEntry(int message) override { Combo1.SetListIndex(message); }

protected:
    MessageViewer(app::Application& app, std::string name, bool search);

    app::Application& app_;

private:
    // Which log holds message k.
    const std::string& LogOf(int k) const;

    bool search_;
};

// The viewer of a read log. After a complete read it offers the boards and
// sender IDs that the network's lists lack (Form_Activate).
class Form1 : public MessageViewer {
public:
    explicit Form1(app::Application& app) : MessageViewer(app, "Form1", false) {}

    void Form_Load() override;
    void Form_Activate() override;

    // The board keys of the board list and the IDs of the ID list, loaded
    // when the window opens (each only while its offer is switched on).
    void KNOWN_BOARDS_LOAD();
    void KNOWN_IDS_LOAD();

private:
    void OfferBoards(const std::vector<std::string>& keys);
    void OfferIds(const std::vector<app::MissingId>& ids);

    std::unordered_set<std::string> knownBoards_; // List5
    std::unordered_set<std::string> knownIds_;    // List8
    std::string boardFileError_;                  // why an existing board list could not be read
};

// The viewer of search results, with the search text above its pane.
class K_FORM : public MessageViewer {
public:
    explicit K_FORM(app::Application& app);

    ui::Label Label1{*this, "Label1"};

    void Form_Load() override;
    void Form_Resize() override;
};

// Has install set the handlers of the writers' buttons (ﾚｽﾎﾟﾝｽ, 別ﾎﾞｰﾄﾞ,
// ﾒｰﾙ) of every viewer built from now on.
void AddViewerCommands(app::Application& app, std::function<void(MessageViewer&)> install);

// "##,###": digits in groups of three; 0 gives an empty text.
std::string FormatByteCount(std::size_t count);

} // namespace viewer
