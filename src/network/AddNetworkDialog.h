#pragma once

#include "network/RegistrationDialog.h"

namespace network {

// The add dialog: registers a new network, writing its settings file and
// companion files and adding it to the network list.
class AddNetworkDialog : public RegistrationDialog {
public:
    explicit AddNetworkDialog(app::Application& app);

    void Form_Load() override;
    void StoreNetwork() override;
    void Cancel() override;
    void ApplyChosenHost() override;

private:
    // The base name for the chosen save path, or nothing when it cannot be
    // used (the user is told why).
    std::optional<std::string> BaseNameFor(const std::string& path);
    // Writes the settings file and the empty companion files; returns their
    // paths, or nothing when one could not be written (the user is told,
    // and the files written before it are removed again).
    std::vector<std::string> WriteNetworkFiles(const std::string& base);
    static void RemoveFiles(const std::vector<std::string>& paths);
};

} // namespace network
