#pragma once

class Application;

// Lets the registration dialogs open the board-header test.
void InstallHeaderTest(Application& app);
