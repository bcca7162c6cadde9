# frozen_string_literal: true

# A text editor: menus, a tool bar, a status bar, and the file and find dialogs.

require "wxCorvisto"

class Editor < Wx::Frame
  def initialize(path)
    super(nil, -1, "", nil, Wx::Size.new(720, 520))
    @text = Wx::TextCtrl.new(self, -1, "", nil, nil, Wx::TE_MULTILINE | Wx::TE_DONTWRAP)
    @text.set_font(Wx::Font.new(10, Wx::TELETYPE, Wx::NORMAL, Wx::NORMAL))
    @search = Wx::FindReplaceData.new(Wx::FR_DOWN)
    create_status_bar
    add_menus
    add_tools

    evt_text(@text.get_id) { set_status_text("#{@text.get_number_of_lines} lines") }
    evt_find(-1) { find_next }
    evt_find_next(-1) { find_next }
    evt_find_close(-1) { |event| event.get_dialog.destroy }
    evt_close { |event| !event.can_veto || may_discard? ? event.skip : event.veto }
    load(path)
  end

  private

  def add_menus
    bar = Wx::MenuBar.new
    bar.append(menu([Wx::ID_OPEN, "&Open...\tCtrl+O", -> { open }],
                    [Wx::ID_SAVEAS, "&Save As...\tCtrl+S", -> { save_as }],
                    [Wx::ID_EXIT, "&Quit\tCtrl+Q", -> { close }]), "&File")
    bar.append(menu([Wx::ID_SELECTALL, "Select &All\tCtrl+A", -> { @text.set_selection(-1, -1) }],
                    [Wx::ID_FIND, "&Find...\tCtrl+F", -> { ask_what_to_find }]), "&Edit")
    set_menu_bar(bar)
  end

  def menu(*items)
    items.each_with_object(Wx::Menu.new) do |(id, label, action), menu|
      menu.append(id, label)
      evt_menu(id) { action.call }
    end
  end

  def add_tools
    tools = create_tool_bar
    { Wx::ID_OPEN => ["Open", Wx::ART_FILE_OPEN], Wx::ID_FIND => ["Find", Wx::ART_HELP_PAGE] }.each do |id, (label, art)|
      tools.add_tool(id, label, Wx::ArtProvider.get_bitmap(art, Wx::ART_TOOLBAR), label)
    end
    tools.realize
  end

  def load(path)
    set_title("#{File.basename(path)} - Editor") if @text.load_file(path)
  end

  def open
    path = may_discard? ? Wx.file_selector("Open", "", "", "", "*", Wx::OPEN | Wx::FILE_MUST_EXIST, self) : ""
    load(path) unless path.empty?
  end

  def save_as
    path = Wx.file_selector("Save As", "", "", "", "*", Wx::SAVE | Wx::OVERWRITE_PROMPT, self)
    set_title("#{File.basename(path)} - Editor") if !path.empty? && @text.save_file(path)
  end

  def may_discard?
    !@text.is_modified || Wx.message_box("Discard your changes?", "Editor", Wx::YES_NO, self) == Wx::YES
  end

  def ask_what_to_find
    Wx::FindReplaceDialog.new(self, @search, "Find", Wx::FR_NOUPDOWN | Wx::FR_NOMATCHCASE | Wx::FR_NOWHOLEWORD).show
  end

  def find_next
    wanted = @search.get_find_string
    content = @text.get_value
    start = content.index(wanted, @text.get_insertion_point + 1) || content.index(wanted)
    return set_status_text("\"#{wanted}\" was not found") unless start

    @text.set_selection(start, start + wanted.size)
    @text.show_position(start)
  end
end

app = Wx::App.new
Editor.new(ARGV.first || __FILE__).show
app.main_loop
