#pragma once

namespace app {

class Application;

// One procedure per toolbar button and state change; each addresses its
// button by index. A disabled button takes the greyed, mixed look first;
// an enabled one loses it first.
void TOOL_DISABLE_OPEN(Application& app);
void TOOL_ENABLE_OPEN(Application& app);
void TOOL_DISABLE_CLOSE(Application& app);
void TOOL_ENABLE_CLOSE(Application& app);
void TOOL_DISABLE_QUIT(Application& app);
void TOOL_ENABLE_QUIT(Application& app);
void TOOL_DISABLE_CHECK(Application& app);
void TOOL_ENABLE_CHECK(Application& app);
void TOOL_DISABLE_ED(Application& app);
void TOOL_ENABLE_ED(Application& app);
void TOOL_DISABLE_BOARD(Application& app);
void TOOL_ENABLE_BOARD(Application& app);
void TOOL_DISABLE_MAIL(Application& app);
void TOOL_ENABLE_MAIL(Application& app);
void TOOL_DISABLE_NET(Application& app);
void TOOL_ENABLE_NET(Application& app);
void TOOL_DISABLE_A1(Application& app);
void TOOL_ENABLE_A1(Application& app);
void TOOL_DISABLE_A2(Application& app);
void TOOL_ENABLE_A2(Application& app);
void TOOL_DISABLE_A3(Application& app);
void TOOL_ENABLE_A3(Application& app);
void TOOL_DISABLE_LOGCUT(Application& app);
void TOOL_ENABLE_LOGCUT(Application& app);
void TOOL_DISABLE_FIND(Application& app);
void TOOL_ENABLE_FIND(Application& app);
void TOOL_DISABLE_UP(Application& app);
void TOOL_ENABLE_UP(Application& app);
void TOOL_DISABLE_DOWN(Application& app);
void TOOL_ENABLE_DOWN(Application& app);
void TOOL_PRESS_A1(Application& app);
void TOOL_RELEASE_A1(Application& app);
void TOOL_PRESS_A2(Application& app);
void TOOL_RELEASE_A2(Application& app);
void TOOL_PRESS_A3(Application& app);
void TOOL_RELEASE_A3(Application& app);

} // namespace app
