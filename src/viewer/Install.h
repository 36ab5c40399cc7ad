#pragma once

class Application;

void InstallViewer(Application& app);
