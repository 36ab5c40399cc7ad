/*
 * Forward declarations of the UI classes, so headers can name pointers and references without
 * including the full definitions.
 */
#pragma once

namespace ui {

class Control;
class Label;
class CommandButton;
class TextBox;
class CheckBox;
class OptionButton;
class Frame;
class TabStrip;
class UpDown;
class ListBox;
class ComboBox;
class DriveListBox;
class DirListBox;
class FileListBox;
class PictureBox;
class Toolbar;
class StatusBar;
class ProgressBar;
class MenuItem;
class Form;
class Desktop;
class Platform;

} // namespace ui
