#pragma once

class Application;

void InstallAddressing(Application& app);
