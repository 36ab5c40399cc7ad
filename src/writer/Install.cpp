#include "writer/Install.h"

#include "app/Application.h"

void InstallWriter(Application& app) {}
