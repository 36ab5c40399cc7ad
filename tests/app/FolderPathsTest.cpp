// Where the names of one operation's files lead, their folder resolved once:
// the same place as each name resolved whole, through links of every kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppendJournal.h"
#include "support/AppFixture.h"

namespace {

namespace fs = std::filesystem;

TEST(FolderPathsTest, EachNameLeadsWhereItLeadsResolvedWhole)
{
    TempDir dir;
    const std::string d = dir.path();
    fs::create_directories(d + "real/sub");
    fs::create_directories(d + "other");
    std::ofstream(d + "real/FILE.LOG") << "x";
    std::ofstream(d + "other/TARGET.LOG") << "x";
    std::ofstream(d + "plain") << "x";
    fs::create_directory_symlink(d + "real", d + "linked");
    fs::create_directory_symlink("../real/sub", d + "other/up");
    fs::create_symlink(d + "other/TARGET.LOG", d + "real/TOFILE.LOG");
    fs::create_symlink("../other/MISSING.LOG", d + "real/NOWHERE.LOG");
    fs::create_symlink("NOWHERE.LOG", d + "real/CHAIN.LOG");

    const std::string names[] = {
        d + "real/NEW.LOG",           // not there
        d + "real/FILE.LOG",          // a file
        d + "real/sub",               // a folder
        d + "real/TOFILE.LOG",        // a link to a file elsewhere
        d + "real/NOWHERE.LOG",       // a link that leads nowhere
        d + "real/CHAIN.LOG",         // a link to that link
        d + "linked/NEW.LOG",         // in a folder reached through a link
        d + "linked/FILE.LOG",        //
        d + "linked/NOWHERE.LOG",     //
        d + "other/up/NEW.LOG",       // through a relative link to a folder
        d + "real/sub/../NEW.LOG",    // ".." in the folder
        d + "real/..",                // ".." as the last part
        d + "real/.",                 //
        d + "missing/NEW.LOG",        // in a folder that is not there
        d + "missing/deeper/NEW.LOG", //
        d + "plain/NEW.LOG",          // under a file
        d + "real/",                  // no last part
    };
    // One resolver for all, in an order that goes back to folders seen
    // before, and each name twice.
    app::FolderPaths paths;
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& name : names) EXPECT_EQ(paths.RealPathOf(name), app::RealPath(name)) << name;

    // A name made since leads to itself.
    std::ofstream(d + "real/NEW.LOG") << "x";
    EXPECT_EQ(paths.RealPathOf(d + "real/NEW.LOG"), app::RealPath(d + "real/NEW.LOG"));
}

} // namespace
