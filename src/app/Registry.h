#pragma once

#include <optional>
#include <string>

namespace app {

class Application;
struct Shared;

// The program-wide settings in section "CFG" of application "TOMAL97".

// The keys are declared once, with their kind and default, in Registry.cpp.

// Gives every shared value of a key its default.
void ApplyRegistryDefaults(Shared& shared);
// Reads all 23 keys at start-up, normalises them, applies them (the main
// window's placement among them) and writes every key back.
void LoadRegistrySettings(Application& app);
// Writes all 23 keys from the values in force.
void SaveRegistrySettings(Application& app);
// Writes the main window's placement, unless the window lies beyond the
// screen's right or bottom edge.
void WritePlacement(Application& app);

// A whole number read from text (blanks around it allowed, a fraction
// rounded half to even), within the 16-bit range; nothing when the text
// is not a number.
std::optional<int> ParseInt16(const std::string& text);
// A single-precision number read from text; nothing when it is not one.
std::optional<float> ParseSingle(const std::string& text);
// The decimal text of a single-precision number ("1800", "1234.5").
std::string FormatSingle(double value);

} // namespace app
