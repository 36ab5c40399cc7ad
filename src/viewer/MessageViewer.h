#pragma once

#include <array>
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
// entry always shows its own message. Two instances: LogViewer for a read log,
// SearchResultsViewer for search results.
class MessageViewer : public ui::Form, public logread::LogViewerPort {
public:
    ui::ComboBox accessOrderCombo{*this, "accessOrderCombo", 2};
    ui::TextBox accessOrderPane{*this, "accessOrderPane"};
    ui::ComboBox boardOrderCombo{*this, "boardOrderCombo", 2};
    ui::TextBox boardOrderPane{*this, "boardOrderPane"};
    ui::ComboBox treeOrderCombo{*this, "treeOrderCombo", 2};
    ui::TextBox treeOrderPane{*this, "treeOrderPane"};
    ui::CommandButton respondButton{*this, "respondButton", "ﾚｽﾎﾟﾝｽ"};
    ui::CommandButton otherBoardButton{*this, "otherBoardButton", "別ﾎﾞｰﾄﾞ"};
    ui::CommandButton mailButton{*this, "mailButton", "ﾒｰﾙ"};
    ui::CommandButton markButton{*this, "markButton", "ﾏｰｸ"};
    ui::CommandButton previousButton{*this, "previousButton", "前"};
    ui::CommandButton nextButton{*this, "nextButton", "後"};

    // What the read gathers for the offer of missing boards and IDs.
    SortedTexts boardEntries; // the board entries of the log
    SortedTexts senders;      // the sender of each message of the log

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void ShowAccessOrderMessage() { ShowMessage(0); }
    void ShowBoardOrderMessage() { ShowMessage(1); }
    void ShowTreeOrderMessage() { ShowMessage(2); }
    void ShowPreviousMessage();
    void ShowNextMessage();
    // ﾏｰｸ: the message of the selected entry, copied from its log to the
    // mark file.
    void MarkSelectedMessage();

    // Shows the selected entry of the list of order m in that order's pane.
    void ShowMessage(int m);

    // The title list and the text pane of display order m (0 to 2).
    ui::ComboBox& TitleList(int m) override;
    ui::TextBox& Pane(int m);
    // The message-table index of the selected entry of order m; -1 when
    // nothing is selected.
    int SelectedMessage(int m);
    // The status text of the size of what the pane of order m shows: empty
    // while it shows nothing.
    const std::string& ShownSize(int m) const { return shownSize_[OrderIndex(m)]; }

    // What the log read and the search fill in.
    ui::Form& Window() override { return *this; }
    void AddBoardEntries(std::vector<std::string> items) override { boardEntries.AddAll(std::move(items)); }
    void AddSenders(std::vector<std::string> ids) override { senders.AddAll(std::move(ids)); }
    void AddTitles(std::vector<std::string> titleLines) override;
    void SelectBoardOrderEntry(int position) override { boardOrderCombo.SetListIndex(position); }
    void SelectAccessOrderEntry(int message) override { accessOrderCombo.SetListIndex(message); }

protected:
    MessageViewer(app::Application& app, std::string name, bool search);

    app::Application& app_;

private:
    // Which log holds message k.
    const std::string& LogOf(int k) const;

    static std::size_t OrderIndex(int m) { return m == 1 || m == 2 ? static_cast<std::size_t>(m) : 0; }

    bool search_;
    std::array<std::string, 3> shownSize_;
};

// The viewer of a read log. After a complete read it offers the boards and
// sender IDs that the network's lists lack (Form_Activate).
class LogViewer : public MessageViewer {
public:
    explicit LogViewer(app::Application& app) : MessageViewer(app, "LogViewer", false) {}

    void Form_Load() override;
    void Form_Activate() override;

    // The board keys of the board list and the IDs of the ID list, loaded
    // when the window opens (each only while its offer is switched on).
    void LoadKnownBoards();
    void LoadKnownIds();

private:
    void OfferBoards(const std::vector<std::string>& keys);
    void OfferIds(const std::vector<app::MissingId>& ids);

    std::unordered_set<std::string> knownBoards_;
    std::unordered_set<std::string> knownIds_;
    std::string boardFileError_; // why an existing board list could not be read
};

// The viewer of search results, with the search text above its pane.
class SearchResultsViewer : public MessageViewer {
public:
    explicit SearchResultsViewer(app::Application& app);

    ui::Label searchTextLabel{*this, "searchTextLabel"};

    void Form_Load() override;
    void Form_Resize() override;
};

// Has install set the handlers of the writers' buttons (ﾚｽﾎﾟﾝｽ, 別ﾎﾞｰﾄﾞ,
// ﾒｰﾙ) of every viewer built from now on.
void AddViewerCommands(app::Application& app, std::function<void(MessageViewer&)> install);

// "##,###": digits in groups of three; 0 gives an empty text.
std::string FormatByteCount(std::size_t count);

} // namespace viewer
