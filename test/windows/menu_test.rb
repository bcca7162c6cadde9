# frozen_string_literal: true

require "test_helper"

class MenuTest < WxTest
  OPEN = 101
  BOLD = 102
  LATER = 103

  # A frame with "Fichier" (Öffnen Ctrl+O, Gras Ctrl+B as a check item) and a sub-menu.
  def menu_frame
    file = Wx::Menu.new("Fichier")
    file.append(OPEN, "&Öffnen…\tCtrl+O", "Öffnet eine Datei")
    file.append_check_item(BOLD, "&Gras\tCtrl+B")
    file.append_separator
    later = Wx::Menu.new
    later.append(LATER, "Später")
    file.append_menu(-1, "Mehr", later, nil)
    bar = Wx::MenuBar.new
    bar.append(file, "&Fichier")
    frame.set_menu_bar(bar)
    [bar, file, later]
  end

  def test_accelerators_reach_the_blocks_as_command_events
    bar, = menu_frame
    events = []
    frame.evt_menu(OPEN) { |event| events << [event.class, event.get_id, event.get_event_type] }
    frame.evt_menu(BOLD) { |event| events << [event.class, event.get_id, event.is_checked] }
    show
    press("ctrl+o")
    wait_until { events.size == 1 }
    press("ctrl+b")
    wait_until { events.size == 2 }
    assert_equal [[Wx::CommandEvent, OPEN, Wx::EVT_COMMAND_MENU_SELECTED], [Wx::CommandEvent, BOLD, true]], events
    assert bar.is_checked(BOLD)
  end

  def test_texts_and_flags
    bar, file, = menu_frame
    item = Wx::MenuItem.new(nil, 7, "&Grüße\tCtrl+G", "Hilfe", Wx::ITEM_CHECK)
    assert_equal ["&Grüße\tCtrl+G", "Grüße", "Hilfe", Wx::ITEM_CHECK], [item.get_text, item.get_label, item.get_help, item.get_kind]
    assert_equal "Öffnen", Wx::MenuItem.get_label_from_text("&Öffnen\tCtrl+O")

    item.check(1)
    assert item.is_checked
    file.append_item(item)
    assert bar.is_checked(7), "a checked item stays checked in its menu"
    file.check(7, 1)
    refute bar.is_checked(7), "Menu#check counts only true"
    file.check(7, true)
    assert bar.is_checked(7)

    separator = Wx::MenuItem.new
    assert_equal [Wx::ID_SEPARATOR, true], [separator.get_id, separator.is_separator]
  end

  def test_a_second_owner_is_refused
    bar, file, later = menu_frame
    item = Wx::MenuItem.new(nil, 9, "Neun")
    file.append_item(item)
    [
      -> { bar.append(file, "Encore") },
      -> { Wx::MenuBar.new.append(later, "Again") },
      -> { Wx::Menu.new.append_menu(-1, "Twice", later) },
      -> { later.append_menu(-1, "Itself", later) },
      -> { later.append_menu(-1, "Its parent", file) },
      -> { Wx::Menu.new.append_item(item) },
      -> { Wx::Frame.new(nil, -1, "other").tap { |other| closed_afterwards(other) }.set_menu_bar(bar) }
    ].each { |second_owner| assert_raises(ArgumentError) { second_owner.call } }
    assert frame.get_menu_bar.is_checked(BOLD) == false && bar.is_checked(BOLD) == false
    file.check(BOLD, true)
    assert frame.get_menu_bar.is_checked(BOLD), "the frame keeps its first bar"
    assert_equal "Neun", item.get_label
  end

  # GTK realizes a bar that comes back to a frame on the screen while it puts the bar in place, and the toolkit tells of
  # that in the middle.
  def test_a_block_cannot_change_the_bar_while_it_is_put_in_place
    show
    bar, = menu_frame
    Wx.yield
    frame.set_menu_bar(nil)
    Wx.yield
    attempts = 0
    frame.evt_window_create { assert_refused { frame.set_menu_bar(nil) }.then { attempts += 1 } }
    frame.set_menu_bar(bar)
    assert_equal 1, attempts
    bar.check(BOLD, true)
    assert frame.get_menu_bar.is_checked(BOLD), "the frame has the bar"
    frame.set_menu_bar(nil)
    assert_nil frame.get_menu_bar
  end

  def test_nothing_is_reached_after_the_owner_ended
    bar, file, later = menu_frame
    item = Wx::MenuItem.new(nil, 9, "Neun")
    file.append_item(item)
    frame.destroy
    Wx.yield
    collect_garbage
    [-> { bar.is_checked(OPEN) }, -> { file.append_separator }, -> { later.check(LATER, true) }, -> { item.get_label }]
      .each { |call| assert_ended(&call) }
  end
end
