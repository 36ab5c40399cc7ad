#include "mailwriter/Install.h"

#include "app/Application.h"

void InstallMailwriter(Application& app) {}
