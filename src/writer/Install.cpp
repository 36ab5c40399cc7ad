#include "writer/Install.h"

#include "app/Application.h"

namespace writer {

void InstallWriter(app::Application&) {}

} // namespace writer
