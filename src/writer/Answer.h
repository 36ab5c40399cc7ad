#pragma once

#include "app/HostType.h"

#include <optional>
#include <string>
#include <vector>

#include "writer/ReplyLines.h"

namespace app {
class Application;
} // namespace app
namespace viewer {
class MessageViewer;
} // namespace viewer

// What a response and a reply on another board share: the answered
// message and the lines after the command lines.
namespace writer {

// The message of the entry selected in the viewer's current display order,
// taken by the entry's own message index (never by a key search): its
// TitleLine and kind from the message table, its text as the order's pane
// shows it.
struct AnsweredMessage {
    int index = -1;
    int kind = 0;
    std::string titleLine;
    std::string boardName; // the long board name (MASH, 絵理香K版)
    std::string shownText;
    int order = 0; // the display order it was answered from
};

// Nothing when no entry is selected.
std::optional<AnsweredMessage> SelectedAnsweredMessage(app::Application& app, viewer::MessageViewer& viewer);

// The refusal of a message kind a writer does not answer, naming the
// writer's button ("レスポンス", "別ボードへRES"): mail, telegram, software
// corner, answer and one-line board; "" for another kind.
std::string KindRefusal(int kind, const std::string& button);

// The board key of the header line: the board code, MASH's long board
// name, 絵理香K版's code, a blank and the long name.
std::string HeaderBoardKey(app::HostType host, const std::string& boardCode, const std::string& boardName);

// Asks "メッセージのタイトルを変更しますか？" (No by default); Yes lets the
// user change the title in TitleChangeDialog.
std::string AskTitleChange(app::Application& app, const std::string& title, bool responseManagerBoard);

// Where the greeting takes the answered author's handle from.
enum class GreetingHandle {
    TitleLine, // the TitleLine's handle column (bytes 26-41), trimmed
    IdList,    // a second look into the ID list (greetings with a handle only)
};

// The header line, the greeting, the quoted text, the signature and the end
// lines, in this order; the sender's handle is looked up first, then the
// board name of the header (NIFTY-Serve, whose board list holds no boards,
// only when the header shows the name). Misses are told and leave the
// handle or name empty.
void AddAnswerTail(app::Application& app, std::vector<std::string>& composition, const AnsweredMessage& m,
                   const ReplyFields& fields, const std::string& boardKey, GreetingHandle greeting);

} // namespace writer
