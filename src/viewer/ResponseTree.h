#pragma once

#include <string>
#include <vector>

#include "app/HostType.h"

// The response tree: the messages of the board-order list with every reply
// placed below the message it answers, indented two blanks per level.
namespace viewer {

// One item of the board-order list: its TitleLine and its message.
struct TreeSource {
    std::string title; // TitleLine (UTF-8)
    int message = -1;  // index in the message table
};

// One line of the tree list: the message's MessageKey (bytes 1-14), a blank,
// the sender ID, a blank, the indentation and the title.
struct TreeLine {
    std::string text;
    int message = -1;
    int depth = 0;
};

// Whether an item takes part in the tree with a replied-to number: every
// item of hosts 1 to 7, and the dated list lines of BIG-Model (bytes 19 and
// 22 both "/"), which boards with response numbering write.
bool HasReplyField(app::HostType host, const std::string& titleLine);

// The tree of the items of the board-order list, one line per item.
//
// Within a run of items of one board field (bytes 1-8), each item in turn
// takes every later item of the run whose replied-to number equals its own
// number and places them directly below itself, in the order they stood;
// an item so placed is then itself visited, so the run ends in pre-order.
// A reply stands one level below the item that first took it when it
// follows that item directly; a later reply, which comes after the
// descendants of an earlier one, stands at level 1. A reply whose message
// is absent or on another board keeps its place at level 0.
std::vector<TreeLine> BuildResponseTree(app::HostType host, const std::vector<TreeSource>& boardOrder);

} // namespace viewer
