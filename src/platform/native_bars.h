// What the toolkit's menu bars, tool bars and tool tips lack on GTK.
#pragma once

class wxFrame;
class wxToolBar;

namespace corvisto::platform {

// Takes the menu bar from a frame of any kind, and leaves it fit for another.
void detach_menu_bar(wxFrame& frame);

// For the whole application. GTK ignores the setting that the toolkit uses for this.
void enable_tool_tips(bool enabled);

// GTK's tool bar keeps no spacing of its own, so these restyle it, in pixels. The margins pad the bar; the packing
// parts neighbouring tools, separators too, and half of it stays at either end; the separation is the length of a
// separator along the bar.
void set_tool_bar_margins(wxToolBar& bar, int x, int y);
void set_tool_packing(wxToolBar& bar, int packing);
void set_tool_separation(wxToolBar& bar, int separation);

}  // namespace corvisto::platform
