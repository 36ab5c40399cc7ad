#include "app/Application.h"

#include <sys/stat.h>

#include "app/AppendJournal.h"
#include "app/InterruptedAppends.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"

namespace app {

std::string CharRefusedText(char32_t refused)
{
    std::string shown;
    ui::cp932::AppendUtf8(shown, refused);
    return "「" + shown + "」は Shift-JIS にない文字のため使えません。";
}

Application::Application(ui::Platform& platform, std::string programFolder)
    : platform_(platform), desktop_(platform), programFolder_(std::move(programFolder))
{
    commands.loadWindow = [this] { main(); };
    desktop_.onCharRefused = [this](const ui::Control&, char32_t refused) {
        MsgBox(CharRefusedText(refused), ui::kMbInformation, kGuidanceTitle);
    };
}

Application::~Application()
{
    // Windows go before the desktop that tracks them.
    forms_.clear();
    desktop_.CollectRetired();
}

ui::Form* Application::LoadedForm(const std::string& name) const
{
    for (ui::Form* form : desktop_.LoadedForms())
        if (form->Name() == name) return form;
    return nullptr;
}

int Application::MsgBox(const std::string& prompt, int style, const std::string& title)
{
    return platform_.MsgBox(prompt, style, title.empty() ? std::string("TOMAL97") : title);
}

bool Application::MoveToTrash(const std::string& path, const std::string& kept)
{
    // A name that is a link (an upload file the terminal sends from its own
    // folder) is cleared where it leads: that file goes to the trash, and
    // the link stays for the next write through it to make the file again.
    struct stat st;
    const bool link = ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    return MoveToTrash(path, link ? RealPath(path) : path, kept);
}

bool Application::MoveToTrash(const std::string& path, const std::string& file, const std::string& kept)
{
    std::string error;
    if (platform_.MoveToTrash(file, &error)) return true;
    const std::string named = file != path ? "「" + path + "」のリンク先「" + file + "」" : "「" + path + "」";
    // That the file stays is said only where it is still there.
    struct stat st;
    const bool there = ::lstat(file.c_str(), &st) == 0;
    MsgBox(named + "をごみ箱へ移動できませんでした。\n" + error + (there ? "\nファイルはそのまま残っています。" : "") +
               (kept.empty() ? "" : "\n" + kept),
           ui::kMbExclamation, kGuidanceTitle);
    return false;
}

void Application::ShowHelp(int command, int context)
{
    if (command != ui::kHelpQuit && !textfile::FileExists(shared.helpFile)) {
        MsgBox("ヘルプファイル「TOMAL97.HLP」がありません。", ui::kMbInformation, kGuidanceTitle);
        return;
    }
    platform_.Help(shared.helpFile, command, context);
}

void Application::Start()
{
    const std::string folder = textfile::FolderPath(programFolder_);
    std::string error;
    const InstanceLock::Claim claim = lock_.Acquire(folder, &error);
    if (claim != InstanceLock::Claim::Taken) {
        if (claim == InstanceLock::Claim::HeldByAnother)
            MsgBox(error + "\n同じデータフォルダで二つ同時には起動できません。先に起動したものをお使いください。",
                   ui::kMbExclamation, kGuidanceTitle);
        else
            MsgBox("データフォルダ「" + folder + "」に書き込めないため、起動できません。\n「" +
                       InstanceLock::PathIn(folder) + "」を作れませんでした。\n" + error,
                   ui::kMbExclamation, kGuidanceTitle);
        platform_.EndProgram();
        return;
    }
    for (const char* sub : {"", "TMNETSET/", "TMNETSET/MAIL/", "LOGCUT/"}) textfile::RemoveStaleTempFiles(folder + sub);
    // An append a crash or a power cut interrupted is finished or undone
    // before anything else touches the files.
    bool named = false;
    SettleInterruptedAppends(*this, nullptr, &named);
    MainForm().Show();
    if (hooks.showNetworkList) hooks.showNetworkList();
    // A composition the last run left (it ended while the editor was open,
    // or its hand-over was put off), and those kept apart for their
    // networks, are named once.
    if (hooks.leftCompositions)
        if (const std::string text = hooks.leftCompositions(named); !text.empty())
            MsgBox(text, ui::kMbInformation, kGuidanceTitle);
}

} // namespace app
