# frozen_string_literal: true

require "test_helper"

# A whole form: menu bar, tool bar, status bar and nested sizers, driven as a person would.
class FormTest < WxTest
  SAVE = 301

  def build_form
    file = Wx::Menu.new
    file.append(SAVE, "&Speichern\tCtrl+S", "Speichert das Formular")
    bar = Wx::MenuBar.new
    bar.append(file, "&Datei")
    frame.set_menu_bar(bar)
    frame.set_size(Wx::Size.new(480, 360))
    tools = frame.create_tool_bar
    icon = Wx::Image.new(16, 16).tap { |image| image.set_data([30, 120, 220].pack("C3") * 256) }.convert_to_bitmap
    tools.add_tool(SAVE, "Speichern", icon, "Speichern")
    tools.realize
    frame.create_status_bar.set_status_text("Bereit – grüß Gott")

    panel = Wx::Panel.new(frame, -1)
    @name = Wx::TextCtrl.new(panel, -1, "")
    @notes = Wx::TextCtrl.new(panel, -1, "Notizen…", nil, nil, Wx::TE_MULTILINE)
    @ok = Wx::Button.new(panel, Wx::ID_OK, "Übernehmen")
    @cancel = Wx::Button.new(panel, Wx::ID_CANCEL, "Abbrechen")
    fields = Wx::FlexGridSizer.new(2, 2, 6, 6)
    fields.add_growable_col(1)
    fields.add_growable_row(1)
    fields.add(Wx::StaticText.new(panel, -1, "Name:"), 0, Wx::ALIGN_CENTER_VERTICAL)
    fields.add(@name, 1, Wx::EXPAND)
    fields.add(Wx::StaticText.new(panel, -1, "Notizen:"))
    fields.add(@notes, 1, Wx::EXPAND)
    buttons = Wx::BoxSizer.new(Wx::HORIZONTAL)
    buttons.add(1, 1, 1)
    buttons.add(@ok, 0, Wx::DIRECTION_RIGHT, 6)
    buttons.add(@cancel)
    column = Wx::StaticBoxSizer.new(Wx::StaticBox.new(panel, -1, "Angaben"), Wx::VERTICAL)
    column.add(fields, 1, Wx::EXPAND | Wx::ALL, 8)
    column.add(buttons, 0, Wx::EXPAND | Wx::ALL, 8)
    panel.set_sizer(column)
    frame.set_status_text("Bereit – grüß Gott")
    panel
  end

  def test_the_form_is_laid_out_and_answers
    panel = build_form
    saved = []
    frame.evt_menu(SAVE) { |event| saved << [event.class, event.get_id, @name.get_value] }
    frame.evt_button(Wx::ID_OK) { |event| saved << [event.class, event.get_id] }
    show
    wait_until { panel.get_size.y > 150 }

    # The panel fills the client area between the bars, and the sizers fill the panel.
    assert_equal numbers(frame.get_client_size), numbers(panel.get_size)
    screen_y = ->(window, y = 0) { window.client_to_screen(Wx::Point.new(0, y)).y }
    assert_equal screen_y.call(panel, panel.get_size.y), screen_y.call(frame.get_status_bar)
    assert_equal screen_y.call(frame.get_tool_bar, frame.get_tool_bar.get_size.y), screen_y.call(panel)
    name, notes, ok, cancel = [@name, @notes, @ok, @cancel].map { |window| numbers(window.get_rect) }
    assert_operator notes[1], :>, name[1] + name[3]
    assert_equal name[0] + name[2], notes[0] + notes[2]
    assert_operator notes[3], :>, 100, "the growable row takes the spare height"
    assert_equal ok[1], cancel[1]
    assert_operator cancel[0] + cancel[2], :<=, panel.get_size.x - 8
    assert_operator ok[1], :>, notes[1] + notes[3]

    @name.set_focus
    wait_until { Wx::Window.find_focus == @name }
    type("Anna")
    press("ctrl+s")
    wait_until { saved.size == 1 }
    click(@ok)
    wait_until { saved.size == 2 }
    assert_equal [[Wx::CommandEvent, SAVE, "Anna"], [Wx::CommandEvent, Wx::ID_OK]], saved
    assert_equal "Bereit – grüß Gott", frame.get_status_bar.get_status_text
    tool("import", "-window", frame.get_hwnd, ENV["FORM_SCREENSHOT"]) if ENV["FORM_SCREENSHOT"]
  end
end
