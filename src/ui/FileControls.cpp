/*
 * Filters and lists folders and files for the folder and file list controls. MatchesPattern splits
 * a ";"-separated pattern list, trims each pattern and tests it with a wildcard matcher that
 * ignores ASCII case. DirListBox keeps its path normalised and raises Change only when the path
 * really differs. FileListBox reads the regular files of its path, keeps those matching its
 * pattern, sorts them by cp932 collation and refills its list. An error while reading a folder
 * ends the listing quietly, leaving fewer entries or none.
 */
#include "ui/FileControls.h"

#include <algorithm>
#include <filesystem>

#include "ui/Cp932.h"

namespace fs = std::filesystem;

namespace ui {

namespace {

// Only ASCII a to z is folded, so the bytes of multibyte characters compare exactly.
char Fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Example "A.LOG" against "*.LOG": the star is recorded, "." fails against "A", so the star takes
// "A" and matching resumes at ".", which then matches to the end.
bool WildMatch(const char* name, const char* pattern)
{
    // Iterative match with backtracking over the last "*".
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && Fold(*pattern) == Fold(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            // After a mismatch the last star absorbs one more character of the name, and the rest
            // of the pattern is tried from there.
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    // The name is used up and trailing stars are skipped, so it matches only if the pattern is
    // used up too: "LOG" against "LOG?" fails.
    return *pattern == 0;
}

// The loop stops at one character, so "/" stays "/" while "/a//" becomes "/a".
std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

} // namespace

// Example "*.TXT; *.LOG" is split at ";" into "*.TXT" and "*.LOG", and the name matches if either
// pattern does.
bool MatchesPattern(const std::string& name, const std::string& patterns)
{
    // No pattern at all (a folder entered ending in "/") is every file.
    if (patterns.find_first_not_of(" ;") == std::string::npos) return true;
    std::size_t start = 0;
    // Using "<=" lets the piece after the last ";" be examined; an empty piece is skipped.
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        std::string one = patterns.substr(start, end - start);
        // Blanks around a pattern are not part of it.
        while (!one.empty() && one.front() == ' ') one.erase(one.begin());
        while (!one.empty() && one.back() == ' ') one.pop_back();
        if (!one.empty()) {
            if (one == "*.*" || one == "*") return true;
            if (WildMatch(name.c_str(), one.c_str())) return true;
            // "NAME.*" also matches a name without an extension.
            if (one.size() > 2 && one.compare(one.size() - 2, 2, ".*") == 0 && name.find('.') == std::string::npos &&
                WildMatch(name.c_str(), one.substr(0, one.size() - 2).c_str()))
                return true;
        }
        // When end is the string's size, start passes the size and the loop ends.
        start = end + 1;
    }
    return false;
}

void DirListBox::SetPath(const std::string& path)
{
    // An empty path means "/". Because the path is normalised before comparing, setting "/a/"
    // while at "/a" raises nothing.
    std::string normal = WithoutTrailingSlash(path.empty() ? std::string("/") : path);
    if (normal == path_) return;
    path_ = normal;
    // Observers learn of the new path before the Change handler runs.
    Changed(What::Value);
    if (onChange) onChange();
}

std::vector<std::string> DirListBox::Subfolders() const
{
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened leaves ec set, so the list is empty.
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code keeps an entry whose type cannot be read from ending the loop;
        // that entry is skipped.
        std::error_code typeError;
        if (it->is_directory(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return cp932::Collate(a, b) < 0; });
    return names;
}

void DirListBox::open(const std::string& subfolder)
{
    if (!CanAct()) return;
    if (subfolder == "..") {
        // The parent of "/a" is "/"; a bare relative name has an empty parent, which falls back to
        // "/".
        fs::path parent = fs::path(path_).parent_path();
        SetPath(parent.empty() ? std::string("/") : parent.string());
        return;
    }
    // At the root the subfolder joins as "/x", not "//x".
    SetPath(path_ == "/" ? "/" + subfolder : path_ + "/" + subfolder);
}

void FileListBox::SetPath(const std::string& path)
{
    // Unlike DirListBox, an empty path stays empty, and the list is refilled even when the path is
    // unchanged.
    path_ = WithoutTrailingSlash(path);
    Refresh();
}

void FileListBox::SetPattern(const std::string& pattern)
{
    pattern_ = pattern;
    Refresh();
}

void FileListBox::Refresh()
{
    std::vector<std::string> names;
    std::error_code ec;
    if (!path_.empty()) {
        for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            if (!it->is_regular_file(typeError)) continue;
            std::string name = it->path().filename().string();
            if (MatchesPattern(name, pattern_)) names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return cp932::Collate(a, b) < 0; });
    // The names are already sorted, so the items can be added in order after the list is emptied.
    Clear();
    for (const auto& name : names) AddItem(name);
}

} // namespace ui
