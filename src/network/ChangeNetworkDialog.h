#pragma once

#include "app/TextFile.h"
#include "network/RegistrationDialog.h"

namespace network {

// The view-and-change dialog: shows a registered network's settings, filled
// by the network list, and stores changes into its settings file and its
// line of the network list.
class ChangeNetworkDialog : public RegistrationDialog {
public:
    explicit ChangeNetworkDialog(app::Application& app);

    // Every line of "TOMAL97.NDB" and the row of the viewed network.
    ui::ListBox networkListLines{*this, "networkListLines"};
    ui::Label rowLabel{*this, "rowLabel"};

    void StoreNetwork() override;
    void Cancel() override;
    void ApplyChosenHost() override;

    // The settings-file name of the viewed network.
    const std::string& NetFile() const { return netFile_; }
    void SetNetFile(const std::string& netFile) { netFile_ = netFile; }
    // The header-state text of the viewed network's headers.
    void ShowHeaderState();
    // The bytes of "TOMAL97.NDB" as networkListLines was filled from it: the other
    // networks' lines go back in them.
    void SetNetworkListBytes(app::textfile::LineBytes bytes) { listBytes_ = std::move(bytes); }

private:
    std::string netFile_;
    app::textfile::LineBytes listBytes_;
};

} // namespace network
