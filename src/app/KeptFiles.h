#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/AppendJournal.h"

namespace app {

struct Shared;

// What a user's file is taken as by the operation that writes or clears it.
enum class TakenAs {
    UploadFile, // a hand-over appends to it, the activation offers to clear it
    MarkFile,   // a mark appends to it, the exit offers to clear it
    CutFile,    // a cut appends to it
    TitleList,  // the title list is written to it, or replaces it
};

// A file the program keeps, found where a user's file was named.
struct KeptFile {
    std::string path; // the kept file, where the program keeps it
    bool log = false; // a log a viewer has open (else one of the program's files)
    // Found as the same file by its identity, under another name (a hard
    // link), not where the name leads.
    bool sameFile = false;

    // Why the file named so (「…」 or 【…】, as the message names it) cannot
    // be taken: "…は、このプログラムが使うファイル「…」を指しているため"
    // for a name that leads there through a link, "…と同じファイルのため"
    // for another name of it, "…は、このプログラムが使うファイルのため" for
    // the file itself ("開いているログ" for a log). The caller says what
    // follows.
    std::string Reason(const std::string& name, const std::string& named) const;
};

// The files the program keeps, which no operation ever takes as a user's
// file (an upload, mark, cut or title-list file), plain or through a link,
// nor clears by a question meant for one:
// - what the program writes in its folder: the network list, the
//   composition file and the work file, the records ("TOMAL97.EVD",
//   "TOMAL97.UPS"), the journal (and journals set aside), the lock file,
//   everything under "TMNETSET/" and "WRKKEEP/", and the cut files
//   ("LOGCUT/<network>/<board>.LOG"; a cut appends to its own);
// - the logs the viewers have open, and the log an operation reads.
// The upload file is not among them, even where it stands in the program
// folder by default, nor a mark file or title list in a cut folder read as
// a log folder.
//
// A kept file is known wherever it leads: the program folder, its folders
// ("TMNETSET", "WRKKEEP", "LOGCUT", a network's cut folder) and its files
// may each be a link out of it, to another disk or folder.
//
// Made once per operation: the program folder is resolved once, the logs'
// identities taken once; each file named is then judged by where it leads
// (its resolved path, which the operation has) against the program folder
// and against where the links among the program's own folders and files
// lead, found on the first file judged outside the program folder, and,
// only when it has more than one name (a hard link), by its identity
// against every kept file's, gathered once, on the first such file.
class KeptFiles {
public:
    // The files of the program folder (ending in "/"; none when empty) and
    // the logs given.
    KeptFiles(const std::string& programFolder, const std::vector<std::string>& logs);

    // Keeps the log the operation reads too.
    void AlsoKeep(const std::string& log);
    // The cut folder of the cut under way: a file named in it that leads to
    // its own place there is the cut's own file, not a kept one.
    void CutInto(const std::string& folder);

    // Which kept file the file named `name` is, when taken as `as`:
    // reached is where the name leads (RealPath), identity and links (its
    // number of names) what stat told of the file there (none: nothing
    // stands there yet). Nothing when it is a user's file.
    std::optional<KeptFile> Which(TakenAs as, const std::string& name, const std::string& reached,
                                  const std::optional<FileId>& identity, std::uint64_t links) const;
    // The same for a name as it stands now (resolved and looked at here).
    std::optional<KeptFile> Which(TakenAs as, const std::string& name) const;

    // A name as it stands now, judged: where it leads, whether it is itself
    // a link, and which kept file it is (none: a user's file).
    struct Judged {
        std::string file; // where the name leads: the file acted on through it
        bool link = false;
        std::optional<KeptFile> kept;
    };
    Judged Judge(TakenAs as, const std::string& name) const;

private:
    // A link among the program's own folders and files: where it leads
    // (resolved; a folder ends in "/") and its name in the program folder.
    struct Away {
        std::string place;
        std::string rel;
    };
    // Calls visit with the name in the program folder (relative; a folder
    // without its "/"), whether it is a link and whether it is a folder, of
    // every entry of the program folder and of its own folders below it,
    // links followed, each folder once.
    using Visit = std::function<void(const std::string& rel, bool link, bool folder)>;
    void Walk(const Visit& visit) const;
    // The kept file the place (a resolved path) is as the file of the
    // program folder named `rel` there; `ownNamed` gets its name when it is
    // the cut's own.
    std::optional<KeptFile> ProgramFile(TakenAs as, const std::string& name, const std::string& reached,
                                        const std::string& rel, std::string* ownNamed) const;
    // Whether the cut file named `name` that leads to `reached`, the
    // program's file `named`, is the cut's own: the file of that name in its
    // cut folder (or one there that is a link out of it).
    bool CutsOwn(const std::string& name, const std::string& reached, const std::string& named) const;
    // The links among the program's own folders and files, found on first
    // use.
    const std::vector<Away>& Aways() const;
    // The identities of every kept file there is, gathered on first use.
    const std::map<std::pair<std::uint64_t, std::uint64_t>, std::string>& Identities() const;

    std::string folder_;     // the program folder as named, ending in "/"
    std::string realFolder_; // where it is, resolved, ending in "/"
    struct Log {
        std::string path;
        std::string real;
        std::optional<FileId> identity;
    };
    std::vector<Log> logs_;
    std::optional<std::string> cutFolder_;   // resolved, ending in "/"
    std::optional<std::string> cutFolderAs_; // as named, absolute, ending in "/"
    mutable std::optional<std::vector<Away>> aways_;
    mutable std::optional<std::map<std::pair<std::uint64_t, std::uint64_t>, std::string>> identities_;
};

// The logs the viewers of a program run have open: the log read, or the
// logs of the search hits.
std::vector<std::string> OpenLogs(const Shared& shared);
// The kept files of a program run now: its program folder's, and the logs
// its viewers have open.
KeptFiles KeptFilesOf(const Shared& shared);

} // namespace app
