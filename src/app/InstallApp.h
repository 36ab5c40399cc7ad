#pragma once

class Application;

// The main window's own commands whose windows live beside it.
void InstallApp(Application& app);
