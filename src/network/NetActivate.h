#pragma once

#include <string>

namespace app {
class Application;
} // namespace app

namespace network {

// A row of the network list: the network's name and its settings-file name.
struct NetworkRow {
    std::string name;
    std::string netFile;
};

// Activation: the network of the row becomes the active one. Its settings
// file is read over the settings in force, its companion files' paths
// follow from the file name, the main window shows its name and host and
// offers to clear an existing upload file, and the commands follow the host.
// A broken entry is reported and leaves the active network as it was; false
// then.
bool ActivateNetwork(app::Application& app, const NetworkRow& row);

} // namespace network
