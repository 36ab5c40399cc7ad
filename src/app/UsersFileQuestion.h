#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/KeptFiles.h"

namespace app {

class Application;

// A user's file that a question offers to clear or replace (the upload
// file at activation, the mark file at exit, the title list): judged before
// the question is asked and again after the answer, so that a link pointed
// elsewhere meanwhile takes the answer to no file the program keeps, and
// the answer acts only on the file judged after it.
struct UsersFile {
    TakenAs as;
    std::string name;  // as the setting names it
    std::string title; // of the refusal
    // What is told when it is, or leads to, a file the program keeps.
    std::function<std::string(const KeptFile&)> refusal;
};

// The file as it stands now; nothing, the refusal told, when it is a file
// the program keeps.
std::optional<KeptFiles::Judged> JudgeUsersFile(Application& app, const UsersFile& file);

// Asks the question of the file judged; for a name that is a link, a line
// after it names the file the link leads to, which a Yes acts on (`yesDoes`:
// what a Yes does to it, "ごみ箱へ移す"). The answer.
int AskOfUsersFile(Application& app, const UsersFile& file, const KeptFiles::Judged& judged,
                   const std::string& question, int style, const std::string& title, const std::string& yesDoes);

// The file judged again after the answer to a question asked of it as it
// was judged before: nothing, the refusal told, when it is now a file the
// program keeps; nothing either, and the user told, when its name leads to
// another file than the one the question was asked of (a link pointed
// elsewhere meanwhile), which the answer was not given for.
std::optional<KeptFiles::Judged> JudgeAfterAnswer(Application& app, const UsersFile& file,
                                                  const KeptFiles::Judged& asked);

// The question whether to clear the file (Yes/No), asked as above, titled
// as the refusal; a Yes moves to the trash the file judged after it
// (Application::MoveToTrash) when it is still the file asked of. Nothing
// is asked of a file the program keeps.
void OfferToClear(Application& app, const UsersFile& file, const std::string& question, int style);

} // namespace app
