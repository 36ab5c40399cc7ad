#include "logread/Install.h"

#include "app/Application.h"

void InstallLogread(Application& app) {}
