#include "addressing/Install.h"

#include "app/Application.h"

void InstallAddressing(Application& app) {}
