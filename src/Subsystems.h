#pragma once

class Application;

// Wires every subsystem into the application; the program and the tests
// call it once per application.
void InstallSubsystems(Application& app);
