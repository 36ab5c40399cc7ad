/*
 * Keeps each list-box row tied to the BoardListItem behind it. A row's item data holds a key into
 * items_, so the row's whole symbol and text survive reordering, while the list shows only the
 * formatted row. Add and Set write both the map and the row, Move carries the key with its row,
 * and RemoveSelected drops both. StoreTo hands the items to the board-list writers in row order.
 */
#include "network/BoardRows.h"

#include "app/Application.h"

namespace network {

BoardListItem BoardRows::Item(int index) const
{
    // A row whose key is not in the map falls back to taking its displayed text apart by columns.
    auto it = items_.find(list_.ItemData(index));
    if (it != items_.end()) return it->second;
    return BoardListItem::FromRow(hostType_, list_.List(index));
}

std::vector<BoardListItem> BoardRows::Items() const
{
    std::vector<BoardListItem> items;
    for (int i = 0; i < Count(); ++i) items.push_back(Item(i));
    return items;
}

void BoardRows::Add(const BoardListItem& item)
{
    list_.AddItem(item.Row(hostType_, form_));
    // Keys only grow, so the key of a removed row is never reused.
    items_[++lastKey_] = item;
    list_.SetItemData(list_.NewIndex(), lastKey_);
}

void BoardRows::Set(int index, const BoardListItem& item)
{
    if (index < 0 || index >= Count()) return;
    std::int64_t key = list_.ItemData(index);
    // A row without a stored item gets a fresh key before its item is stored.
    if (!items_.count(key)) {
        key = ++lastKey_;
        list_.SetItemData(index, key);
    }
    items_[key] = item;
    list_.SetList(index, item.Row(hostType_, form_));
}

void BoardRows::Move(int from, int to)
{
    if (from < 0 || from >= Count() || to < 0 || to >= Count()) return;
    std::string row = list_.List(from);
    std::int64_t key = list_.ItemData(from);
    // The key is read before removal and put back at the new index, so the item follows its row.
    // Example: moving from 1 to 3 in 5 rows inserts at 3 in the 4 rows left, which ends at index
    // 3. Afterwards only the moved row stays selected.
    list_.RemoveItem(from);
    list_.AddItem(row, to);
    list_.SetItemData(to, key);
    for (int i = 0; i < Count(); ++i) list_.SetSelected(i, i == to);
    list_.SetListIndex(to);
}

void BoardRows::RemoveSelected(app::Application& app)
{
    if (list_.SelCount() == 0) {
        app.MsgBox("削除するボードが選択されていません。\n【ボードリスト】から選択してください。", ui::kMbInformation,
                   app::kGuidanceTitle);
        return;
    }
    // Walking from the end keeps the indices of rows not yet visited valid as rows are removed.
    for (int i = Count() - 1; i >= 0; --i) {
        if (!list_.Selected(i)) continue;
        items_.erase(list_.ItemData(i));
        list_.RemoveItem(i);
    }
}

int BoardRows::SelectedCurrent() const
{
    int current = list_.ListIndex();
    return current >= 0 && list_.Selected(current) ? current : -1;
}

bool BoardRows::ApplyEdit(app::Application& app, int index, const std::string& text, const std::string& level)
{
    BoardListItem item = Item(index);
    if (hostType_ == app::HostType::ErikaK) {
        if (text.empty() || level.empty()) {
            app.MsgBox("ﾎﾞｰﾄﾞ名 または 階層 が入力されていません。", ui::kMbInformation);
            return false;
        }
        item.text = BoardListItem::EriText(level, text);
    } else {
        if (text.empty()) {
            app.MsgBox("ﾎﾞｰﾄﾞ名が入力されていません。", ui::kMbInformation);
            return false;
        }
        item.text = text;
    }
    Set(index, item);
    return true;
}

bool BoardRows::StoreTo(app::Application& app, ui::Form& owner, Store how) const
{
    const app::Shared& shared = app.shared;
    owner.SetMousePointer(ui::kPointerHourglass);
    std::string error;
    // Only a rewrite passes the read bytes; an append adds every row at the end of the file.
    bool written = how == Store::Rewrite
                       ? WriteBoardFile(shared.boardListPath, shared.netSettings.hostType, Items(), &error, &readBytes_)
                       : AppendBoardFile(shared.boardListPath, shared.netSettings.hostType, Items(), &error);
    owner.SetMousePointer(ui::kPointerDefault);
    if (!written)
        app.MsgBox("「ボードリスト」管理用ファイルに書き込めませんでした。\n" + error, ui::kMbStop,
                   app::kGuidanceTitle);
    return written;
}

} // namespace network
