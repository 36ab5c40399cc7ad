#include "viewer/ResponseTree.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "app/Sjis.h"
#include "logread/TitleLayout.h"
#include "ui/Cp932.h"

namespace viewer {

namespace {

using app::HostType;

// raw: an item's TitleLine as CP932 bytes; e: the bytes by which a board
// field longer than 8 bytes (a long MASH board name, a full-width code)
// moves every later column (logread::BoardFieldExcess).
bool Dated(std::string_view raw, int e)
{
    return logread::ByteIs(raw, 19 + e, '/') && logread::ByteIs(raw, 22 + e, '/');
}

bool HasReplyBytes(HostType host, std::string_view raw, int e) { return host != HostType::BigModel || Dated(raw, e); }

// The work item of one board-order item (TreeKey): its MessageKey (bytes
// 1-14) and, where it has one, a blank and its replied-to number. The fields
// are cut from that text, so a title shorter than a column gives what the
// key holds there.
struct TreeKey {
    std::string board;   // key bytes 1-8
    std::string number;  // key bytes 10-14
    std::string replied; // key bytes 16-20; "" for a 14-byte key
};

TreeKey MakeKey(HostType host, std::string_view raw, int e)
{
    std::string text(app::BytesLeft(raw, 14 + e));
    if (HasReplyBytes(host, raw, e)) {
        text += ' ';
        text += app::BytesMid(raw, (host == HostType::BigModel ? 47 : 45) + e, 5);
    }
    return {std::string(app::BytesLeft(text, 8 + e)), std::string(app::BytesMid(text, 10 + e, 5)),
            std::string(app::BytesMid(text, 16 + e, 5))};
}

// Where an item of a run stands while the run is reordered.
constexpr int kInPlace = -1; // not yet taken: where board order put it
constexpr int kPlaced = -2;  // visited: its place in the tree is final

// Reorders one run of items of one board field (indexes into keys, in board
// order) into tree order; sets the depth of each.
//
// The items not yet visited form a queue: groups of taken replies at its
// front, newest first, then the items still in place. Visiting an item
// takes every queued reply to its number, in queue order, to the front. All
// replies to one number always move together, so they keep board order
// among themselves and are found in the group they last moved in.
class RunOrder {
public:
    RunOrder(const std::vector<TreeKey>& keys, const std::vector<int>& run)
        : keys_(keys), run_(run), where_(run.size(), kInPlace), firstTaker_(run.size(), -1)
    {
        for (int i = 0; i < static_cast<int>(run_.size()); ++i) byReplied_[Key(i).replied].push_back(i);
    }

    // The run in tree order with the depth of each item.
    void Order(std::vector<int>& order, std::vector<int>& depth)
    {
        std::vector<int> placed;
        for (int item = Next(); item >= 0; item = Next()) {
            where_[static_cast<std::size_t>(item)] = kPlaced;
            placed.push_back(item);
            Take(item);
        }
        std::vector<int> depthOf(run_.size(), 0);
        for (std::size_t k = 0; k < placed.size(); ++k) {
            const int item = placed[k];
            const int taker = firstTaker_[static_cast<std::size_t>(item)];
            int d = 0;
            if (taker >= 0) d = k > 0 && placed[k - 1] == taker ? depthOf[static_cast<std::size_t>(taker)] + 1 : 1;
            depthOf[static_cast<std::size_t>(item)] = d;
            order.push_back(run_[static_cast<std::size_t>(item)]);
            depth.push_back(d);
        }
    }

private:
    struct Group {
        std::vector<int> items;
        std::size_t head = 0;
    };

    const TreeKey& Key(int item) const { return keys_[static_cast<std::size_t>(run_[static_cast<std::size_t>(item)])]; }

    // The first queued item, taken off the queue; -1 when none is left.
    int Next()
    {
        while (!front_.empty()) {
            const int g = front_.back();
            Group& group = groups_[static_cast<std::size_t>(g)];
            while (group.head < group.items.size() && where_[static_cast<std::size_t>(group.items[group.head])] != g)
                ++group.head;
            if (group.head < group.items.size()) return group.items[group.head++];
            front_.pop_back();
        }
        while (inPlace_ < run_.size() && where_[inPlace_] != kInPlace) ++inPlace_;
        return inPlace_ < run_.size() ? static_cast<int>(inPlace_++) : -1;
    }

    // Moves the queued replies to the visited item's number to the front.
    void Take(int taker)
    {
        const std::string& number = Key(taker).number;
        auto replies = byReplied_.find(number);
        if (replies == byReplied_.end()) return;
        std::vector<int> moving;
        auto last = lastGroup_.find(number);
        if (last == lastGroup_.end()) {
            for (int item : replies->second)
                if (where_[static_cast<std::size_t>(item)] == kInPlace) moving.push_back(item);
        } else {
            // Already first in the queue: nothing moves.
            if (!front_.empty() && front_.back() == last->second) return;
            const Group& group = groups_[static_cast<std::size_t>(last->second)];
            for (std::size_t i = group.head; i < group.items.size(); ++i)
                if (where_[static_cast<std::size_t>(group.items[i])] == last->second) moving.push_back(group.items[i]);
        }
        if (moving.empty()) return;
        const int g = static_cast<int>(groups_.size());
        for (int item : moving) {
            where_[static_cast<std::size_t>(item)] = g;
            int& first = firstTaker_[static_cast<std::size_t>(item)];
            if (first < 0) first = taker;
        }
        groups_.push_back(Group{std::move(moving), 0});
        front_.push_back(g);
        lastGroup_[number] = g;
    }

    const std::vector<TreeKey>& keys_;
    const std::vector<int>& run_;
    std::vector<int> where_;      // kInPlace, kPlaced or the group holding it
    std::vector<int> firstTaker_; // the item that first took it, or -1
    std::unordered_map<std::string, std::vector<int>> byReplied_;
    std::unordered_map<std::string, int> lastGroup_; // number -> group its replies moved in last
    std::vector<Group> groups_;
    std::vector<int> front_; // groups at the queue's front, the first last
    std::size_t inPlace_ = 0;
};

// The tree line of an item at a depth, as CP932 bytes.
std::string LineBytes(HostType host, std::string_view raw, int e, int depth)
{
    std::string line(app::BytesLeft(raw, 14 + e));
    line += ' ';
    line += app::BytesMid(raw, (host == HostType::BigModel ? 35 : 17) + e, 8);
    line += ' ';
    bool indented = false;
    std::string_view title;
    if (host == HostType::BigModel) {
        indented = Dated(raw, e);
        title = app::BytesMid(raw, (indented ? 53 : 45) + e);
    } else if (host == HostType::Pidius) {
        const std::string_view mark = app::BytesMid(raw, 43 + e, 2);
        indented = mark == "Re" || mark == "Or";
        if (indented) {
            title = app::BytesMid(raw, 51 + e);
        } else {
            // An article has no response field: its title starts at byte 43.
            title = app::BytesMid(raw, 43 + e);
            title.remove_prefix(std::min(title.find_first_not_of(' '), title.size()));
        }
    } else {
        indented = app::BytesMid(raw, 43 + e, 2) == "Re";
        title = app::BytesMid(raw, 51 + e);
    }
    if (indented) line.append(2 * static_cast<std::size_t>(depth), ' ');
    line += title;
    return line;
}

} // namespace

bool HasReplyField(HostType host, const std::string& titleLine)
{
    return host != HostType::BigModel || Dated(ui::cp932::Encode(titleLine), logread::BoardFieldExcess(titleLine));
}

std::vector<TreeLine> BuildResponseTree(HostType host, const std::vector<TreeSource>& boardOrder)
{
    std::vector<std::string> raws;
    std::vector<int> excess; // of each item's board field
    std::vector<TreeKey> keys;
    raws.reserve(boardOrder.size());
    excess.reserve(boardOrder.size());
    keys.reserve(boardOrder.size());
    for (const TreeSource& item : boardOrder) {
        raws.push_back(ui::cp932::Encode(item.title));
        excess.push_back(logread::BoardFieldExcess(item.title));
        keys.push_back(MakeKey(host, raws.back(), excess.back()));
    }

    std::vector<TreeLine> lines;
    lines.reserve(boardOrder.size());
    std::vector<int> run;
    std::vector<int> order;
    std::vector<int> depth;
    for (std::size_t start = 0; start < keys.size();) {
        // A run: the items of one board field that stand together.
        run.clear();
        std::size_t end = start;
        while (end < keys.size() && keys[end].board == keys[start].board) run.push_back(static_cast<int>(end++));
        order.clear();
        depth.clear();
        RunOrder(keys, run).Order(order, depth);
        for (std::size_t k = 0; k < order.size(); ++k) {
            const auto i = static_cast<std::size_t>(order[k]);
            lines.push_back(
                {ui::cp932::Decode(LineBytes(host, raws[i], excess[i], depth[k])), boardOrder[i].message, depth[k]});
        }
        start = end;
    }
    return lines;
}

} // namespace viewer
