#include "viewer/Install.h"

#include "app/Application.h"

void InstallViewer(Application& app) {}
