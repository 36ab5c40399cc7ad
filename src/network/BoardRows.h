#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "network/BoardList.h"
#include "ui/ListControl.h"

namespace app {
class Application;
} // namespace app

namespace network {

// The rows of a board list box and the board behind each: the list shows
// BoardListItem::Row, and the symbol and text of every row are kept whole
// beside it (tied to the row by its ItemData, so they move with it). A row
// put into the list directly, without a board behind it, is read back by
// its columns.
class BoardRows {
public:
    // hostType is read at every use (the active network's host program).
    BoardRows(ui::ListBox& list, BoardRowForm form, const app::HostType& hostType)
        : list_(list), form_(form), hostType_(hostType)
    {}

    int Count() const { return list_.ListCount(); }
    BoardListItem Item(int index) const;
    std::vector<BoardListItem> Items() const;

    // Adds a row at the end.
    void Add(const BoardListItem& item);
    // Shows a changed board in its row.
    void Set(int index, const BoardListItem& item);
    // Moves row from to position to; it becomes the current row, selected
    // alone.
    void Move(int from, int to);
    // Removes every selected row, without a question; with none selected
    // the user is told.
    void RemoveSelected(app::Application& app);
    // Gives row index the text of an edit panel (絵理香K版: the name and the
    // level); an empty field is refused with a message. True when stored.
    bool ApplyEdit(app::Application& app, int index, const std::string& text, const std::string& level);

    // The current row when it is selected, else -1.
    int SelectedCurrent() const;

    // Writes the boards to the active network's board list: the whole file
    // anew, or appended at its end. The owner shows the hourglass meanwhile;
    // a failure is told and leaves the file as it was.
    enum class Store { Rewrite, Append };
    bool StoreTo(app::Application& app, ui::Form& owner, Store how) const;
    // The bytes of the board list's lines as the rows were read from it: a
    // rewrite writes the lines left as they were in those bytes.
    void KeepReadBytes(app::textfile::LineBytes bytes) { readBytes_ = std::move(bytes); }

private:
    ui::ListBox& list_;
    BoardRowForm form_;
    const app::HostType& hostType_;
    std::map<std::int64_t, BoardListItem> items_;
    std::int64_t lastKey_ = 0;
    app::textfile::LineBytes readBytes_;
};

} // namespace network
