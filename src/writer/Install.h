#pragma once

class Application;

void InstallWriter(Application& app);
