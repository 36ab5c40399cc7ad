#include "mailwriter/Install.h"

#include "app/Application.h"

namespace mailwriter {

void InstallMailwriter(app::Application&) {}

} // namespace mailwriter
