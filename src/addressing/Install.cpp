#include "addressing/Install.h"

#include "app/Application.h"

namespace addressing {

void InstallAddressing(app::Application&) {}

} // namespace addressing
