/*
 * Plays a user who declines or dismisses everything: a message box gets No, Cancel or OK by its
 * button set, a file dialog is cancelled, and a modal window is closed once the optional play hook
 * has had it. Settings live in a map for the platform's life. StartQuietProgram starts a program
 * over it and makes a BIG-Model network active through the shared values alone.
 */
#include "support/QuietPlatform.h"

#include <filesystem>

#include "Subsystems.h"
#include "network/NetworkList.h"

int QuietPlatform::MsgBox(const std::string&, int style, const std::string&)
{
    // The low three bits of style select the button set; any set other than Yes/No and
    // Retry/Cancel gets OK.
    switch (style & 7) {
    case ui::kMbYesNo: return ui::kAnswerNo;
    case ui::kMbRetryCancel: return ui::kAnswerCancel;
    default: return ui::kAnswerOk;
    }
}

void QuietPlatform::RunModal(ui::Form& form)
{
    if (play) play(form);
    // Closed first as a user would close it; a window still open after that is unloaded.
    if (form.Loaded() && form.Visible()) form.userClose();
    if (form.Loaded() && form.Visible()) form.Unload();
}

std::string QuietPlatform::GetSetting(const std::string& app, const std::string& section, const std::string& key,
                                      const std::string& defaultValue)
{
    // Keyed by app, section and key joined with "/"; a key never saved gives the default.
    auto it = settings_.find(app + "/" + section + "/" + key);
    return it == settings_.end() ? defaultValue : it->second;
}

void QuietPlatform::SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                                const std::string& value)
{
    settings_[app + "/" + section + "/" + key] = value;
}

bool QuietPlatform::MoveToTrash(const std::string&, std::string* error)
{
    if (error) *error = "no trash here";
    return false;
}

bool QuietPlatform::StartProgram(const std::string&, const std::string&, std::string* error)
{
    if (error) *error = "no programs here";
    return false;
}

std::tm QuietPlatform::Now()
{
    // The same fixed moment on every call; fields not set, such as minutes and seconds, stay zero.
    std::tm t{};
    t.tm_year = 97;
    t.tm_mon = 4;
    t.tm_mday = 18;
    t.tm_hour = 21;
    return t;
}

std::unique_ptr<app::Application> StartQuietProgram(QuietPlatform& platform, const std::string& folder,
                                                    const std::string& base)
{
    // The member folder is made before the program starts, along with prog and TMNETSET above it.
    std::filesystem::create_directories(folder + "prog/TMNETSET/MAIL");
    auto program = std::make_unique<app::Application>(platform, folder + "prog");
    InstallSubsystems(*program);
    program->Start();
    // The start may leave the network list loaded; it is closed so the work begins without it.
    program->unloadIfLoaded<network::NetworkList>();
    app::Shared& shared = program->shared;
    shared.netSettings.hostType = app::HostType::BigModel;
    shared.netSettings.groupMail = 1;
    shared.netActive = 1;
    shared.idListPath = shared.programFolder + "TMNETSET/" + base + ".IDL";
    shared.groupIndexPath = shared.programFolder + "TMNETSET/" + base + ".DOH";
    return program;
}
