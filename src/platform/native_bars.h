// What the toolkit's menu bars and tool tips lack on GTK.
#pragma once

class wxFrame;

namespace corvisto::platform {

// Takes the menu bar from a frame of any kind, and leaves it fit for another.
void detach_menu_bar(wxFrame& frame);

// For the whole application. GTK ignores the setting that the toolkit uses for this.
void enable_tool_tips(bool enabled);

}  // namespace corvisto::platform
