#pragma once

class Application;

void InstallLogread(Application& app);
