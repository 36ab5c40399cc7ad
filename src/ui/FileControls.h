#pragma once

#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/ListControl.h"

namespace ui {

// Matches a file name against patterns such as "*.LOG" or "*.TXT;*.LOG",
// case-insensitively for ASCII letters; "*.*" matches every name, and so
// does an empty pattern.
bool MatchesPattern(const std::string& name, const std::string& patterns);

// The drive box. There are no drives here: it lists "/" alone.
class DriveListBox : public Control {
public:
    DriveListBox(Form& owner, std::string name) : Control(owner, std::move(name), ControlKind::DriveListBox) {}

    const std::string& Drive() const { return drive_; }
    void SetDrive(const std::string& drive)
    {
        if (drive_ == drive) return;
        drive_ = drive;
        Changed(What::Value);
        if (onChange) onChange();
    }
    std::vector<std::string> Drives() const { return {"/"}; }

    std::function<void()> onChange;

private:
    std::string drive_ = "/";
};

// The folder box: a folder path and its subfolders.
class DirListBox : public Control {
public:
    DirListBox(Form& owner, std::string name) : Control(owner, std::move(name), ControlKind::DirListBox) {}

    const std::string& Path() const { return path_; }
    // Raises Change when the folder differs. The path is kept without a
    // trailing "/" (but "/" stays "/").
    void SetPath(const std::string& path);
    // The subfolder names of Path, sorted.
    std::vector<std::string> Subfolders() const;

    std::function<void()> onChange;

    // The user opens a subfolder (by name) or "..".
    void open(const std::string& subfolder);

private:
    std::string path_ = "/";
};

// The file list: the regular files of Path whose names match Pattern, in
// ascending name order. It is refilled when Path or Pattern changes.
class FileListBox : public ListControl {
public:
    FileListBox(Form& owner, std::string name) : ListControl(owner, std::move(name), ControlKind::FileListBox, -1) {}

    const std::string& Path() const { return path_; }
    void SetPath(const std::string& path);
    const std::string& Pattern() const { return pattern_; }
    void SetPattern(const std::string& pattern);
    void Refresh();

private:
    std::string path_;
    std::string pattern_ = "*.*";
};

} // namespace ui
