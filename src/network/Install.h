#pragma once

class Application;

// Wires the network windows into the main window's commands.
void InstallNetwork(Application& app);
