#pragma once

class Application;

void InstallMailwriter(Application& app);
