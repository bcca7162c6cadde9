# frozen_string_literal: true

require "socket"

# How the sweep gets an object of each class, with something in it where that matters. A class that is not
# named here is made with `new`, or with `new(frame, -1)` if it is a window.
module Recipes
  CHOICES = %w[one two three].freeze

  # Each is run by the Specimens, and gets the class.
  OBJECTS = {
    %i[App] => proc { Wx.get_app },
    %i[EvtHandler] => proc { Wx::Panel.new(frame).get_event_handler },
    %i[ClassInfo] => proc { frame.GetClassInfo },
    %i[Point Size] => proc { |klass| klass.new(10, 20) },
    %i[Rect Region] => proc { |klass| klass.new(1, 2, 30, 40) },

    %i[Frame MDIParentFrame Dialog] => proc { |klass| klass.new(nil, -1, "sweep").tap(&:show) },
    %i[MDIChildFrame] => proc { |klass| klass.new(make(Wx::MDIParentFrame), -1, "child") },
    %i[MDIClientWindow] => proc { make(Wx::MDIParentFrame).get_client_window },
    %i[ColourDialog DirDialog FileDialog MessageDialog] => proc { |klass| klass.new(frame) },
    %i[FontDialog] => proc { |klass| klass.new(frame, Wx::FontData.new) },
    %i[ProgressDialog] => proc { |klass| klass.new("title", "message", 10, frame, Wx::PD_CAN_ABORT) },
    %i[TextEntryDialog] => proc { |klass| klass.new(frame, "message") },
    %i[SingleChoiceDialog] => proc { |klass| klass.new(frame, "message", "caption", CHOICES) },
    %i[FindReplaceDialog] => proc { |klass| klass.new(frame, Wx::FindReplaceData.new, "title") },
    %i[TipProvider] => proc { Wx.create_file_tip_provider(file("tips.txt", "one\ntwo\n"), 0) },
    %i[BusyInfo BusyCursor] => proc(&:allocate),

    %i[Menu] => proc { |klass| klass.new.tap { |menu| [1, 2].each { menu.append_check_item(_1, "item") } } },
    %i[MenuBar] => proc { |klass| klass.new.tap { |bar| bar.append(build(Wx::Menu), "menu") } },
    %i[MenuItem] => proc { |klass| klass.new(nil, 3, "item", "help", Wx::ITEM_CHECK) },
    %i[ToolBar] => proc { |klass| klass.new(frame).tap { |bar| [1, 2].each { bar.add_tool(_1, "tool", bitmap) } } },
    %i[ToolTip] => proc { |klass| klass.new("tip") },
    %i[Sizer] => proc { window.tap { _1.set_sizer(build(Wx::BoxSizer)) }.get_sizer },
    %i[BoxSizer] => proc { |klass| filled(klass.new(Wx::VERTICAL)) },
    %i[GridSizer FlexGridSizer] => proc { |klass| filled(klass.new(2)) },
    %i[StaticBoxSizer] => proc { |klass| filled(klass.new(build(Wx::StaticBox), Wx::VERTICAL)) },
    %i[NotebookSizer] => proc { |klass| klass.new(build(Wx::Notebook)) },
    %i[IndividualLayoutConstraint] => proc { make(Wx::LayoutConstraints).left },
    %i[SplitterWindow] => proc { |klass| klass.new(frame, -1).tap { _1.split_vertically(window(_1), window(_1)) } },
    %i[Validator] => proc { |klass| klass.new.tap { |it| it.define_singleton_method(:copy) { klass.new } } },

    %i[DC MemoryDC] => proc { Wx::MemoryDC.new.tap { |dc| dc.select_object(bitmap) } },
    %i[WindowDC ClientDC PaintDC] => proc { |klass| (klass == Wx::PaintDC ? Wx::ClientDC : klass).new(frame) },
    %i[Colour] => proc { |klass| klass.new(1, 2, 3) },
    %i[Pen] => proc { |klass| klass.new("red", 1, Wx::SOLID) },
    %i[Brush] => proc { |klass| klass.new("red", Wx::SOLID) },
    %i[Font] => proc { |klass| klass.new(10, Wx::SWISS, Wx::NORMAL, Wx::NORMAL) },
    %i[Cursor] => proc { |klass| klass.new(Wx::CURSOR_HAND) },
    %i[Palette] => proc { |klass| klass.new([1, 2], [3, 4], [5, 6]) },
    %i[Bitmap Image] => proc { |klass| klass.new(16, 16) },
    %i[Icon] => proc { |klass| klass.new.tap { |icon| icon.copy_from_bitmap(bitmap) } },
    %i[Mask] => proc { |klass| klass.new(bitmap, Wx::BLACK) },
    %i[ImageList] => proc { |klass| klass.new(16, 16).tap { |list| 2.times { list.add(bitmap) } } },

    %i[DataFormat] => proc { Wx::TextDataObject.new.get_format },
    %i[DropSource] => proc { |klass| klass.new(frame) },
    %i[ConfigBase] => proc { |klass| klass.get || Wx::Config.new("sweep") },
    %i[Config] => proc { |klass| klass.new("sweep") },
    %i[Timer] => proc { |klass| klass.new(frame, 1) },
    %i[Log LogTextCtrl] => proc { Wx::LogTextCtrl.new(build(Wx::TextCtrl)) },
    %i[DateTime] => proc(&:today),
    %i[XmlResource] => proc(&:get),
    %i[SocketBase SocketClient] => proc { Wx::SocketClient.new(Wx::SOCKET_NOWAIT) },
    %i[SocketServer] => proc { |klass| klass.new("127.0.0.1", 0).tap { _1.set_flags(Wx::SOCKET_NOWAIT) } },
    %i[Protocol] => proc { build(Wx::URL).get_protocol },
    %i[URL] => proc { |klass| klass.new("file://#{File.expand_path(file('page.txt', 'some bytes'))}") },
    %i[InputStream] => proc { build(Wx::URL).get_input_stream },
    %i[StreamBase OutputStream FileOutputStream] => proc { Wx::FileOutputStream.new("output.bin") },

    %i[Button ToggleButton CheckBox RadioButton StaticText StaticBox] => proc { |klass| klass.new(frame, -1, "label") },
    %i[BitmapButton StaticBitmap] => proc { |klass| klass.new(frame, -1, bitmap) },
    %i[Caret] => proc { |klass| klass.new(window, Wx::Size.new(2, 10)) },
    %i[Choice ListBox CheckListBox] => proc { |klass| klass.new(frame, -1, nil, nil, CHOICES) },
    %i[ComboBox RadioBox] => proc { |klass| klass.new(frame, -1, "text", nil, nil, CHOICES) },
    %i[Gauge] => proc { |klass| klass.new(frame, -1, 10) },
    %i[Slider] => proc { |klass| klass.new(frame, -1, 5, 0, 10) },
    %i[TextCtrl] => proc { |klass| klass.new(frame, -1, "some text", nil, nil, either(0, Wx::TE_MULTILINE)) },
    %i[TextAttr] => proc { |klass| klass.new(Wx::RED) },
    %i[Notebook] => proc { |klass|
      either(klass.new(frame, -1), klass.new).tap { |book| CHOICES.each { book.add_page(window(book), _1) } }
    },
    %i[Grid] => proc { |klass| klass.new(frame, -1).tap { |grid| grid.create_grid(4, 3) if either(true, true, false) } },
    %i[HtmlWindow] => proc { |klass| klass.new(frame).tap { _1.set_page("<title>title</title><p>text") } },
    %i[HtmlEasyPrinting] => proc { |klass| klass.new("sweep", either(nil, frame)) },
    %i[ListCtrl] => proc { list },
    %i[TreeCtrl] => proc { tree }
  }.flat_map { |names, recipe| names.product([recipe]) }.to_h

  # Each makes an object of the class as calls could have left it: holding, or held by, something that is empty,
  # stock or has ended. A sweep gives its receivers these states in turn, and draws its arguments in them too.
  STATES = {
    %i[MemoryDC] => {
      "whose bitmap was swapped for the null one" => proc { |klass| make(klass).tap { _1.select_object(Wx::NULL_BITMAP) } },
      "on an empty icon" => proc { |klass| make(klass).tap { _1.select_object(Wx::Icon.new) } },
      "on an empty bitmap" => proc { |klass| make(klass).tap { _1.select_object(Wx::Bitmap.new(0, 0)) } },
      "on the bitmap of another DC" => proc { |klass|
        shared = bitmap.tap { make(Wx::MemoryDC).select_object(_1) }
        make(klass).tap { _1.select_object(shared) }
      },
      "on the bitmap of a button that then ended" => proc { |klass|
        button = make(Wx::BitmapButton)
        make(klass).tap { _1.select_object(button.get_bitmap_label) }.tap { button.destroy }
      },
      "on a bitmap that was then collected" => proc { |klass| make(klass).tap { _1.select_object(bitmap) }.tap { GC.start } }
    },
    %i[DC] => {
      "with null tools" => proc { |klass|
        make(klass).tap do |dc|
          dc.set_pen(Wx::NULL_PEN)
          %i[set_brush set_background].each { dc.send(_1, Wx::NULL_BRUSH) }
          dc.set_font(Wx::NULL_FONT)
          %i[set_text_foreground set_text_background].each { dc.send(_1, Wx::NULL_COLOUR) }
        end
      },
      "clipped to nothing" => proc { |klass| make(klass).tap { _1.set_clipping_region(0, 0, 0, 0) } }
    },
    %i[Sizer] => {
      "whose windows ended" => proc { |klass|
        make(klass).tap { |sizer| Array.new(2) { window }.each { sizer.add(_1) }.each(&:destroy) }
      },
      "emptied" => proc { |klass| make(klass).tap { |sizer| 8.times { sizer.remove(0) } } },
      "holding a window of another frame" => proc { |klass| make(klass).tap { _1.add(window(make(Wx::Frame))) } },
      "that a window let go without ending it" => proc { |klass|
        make(klass).tap { |sizer| window.tap { _1.set_sizer(sizer) }.set_sizer(nil, false) }
      }
    },
    %i[ImageList] => {
      "emptied" => proc { |klass| make(klass).tap(&:remove_all) },
      "with images of other sizes" => proc { |klass|
        make(klass).tap do |list|
          list.replace(0, Wx::Bitmap.new(40, 4))
          list.add(Wx::Bitmap.new(1, 1))
        end
      },
      "lent to a control" => proc { |klass| make(klass).tap { lend(_1) } },
      "lent to a control that ended" => proc { |klass| make(klass).tap { lend(_1).destroy } },
      "lent to two controls" => proc { |klass| make(klass).tap { 2.times { lend(_1) } } }
    },
    %i[Window] => {
      "focused, then moved to a frame of its own" => proc { |klass|
        make(klass).tap do |moved|
          moved.set_focus
          moved.reparent(make(Wx::Frame))
        end
      },
      "whose first parent ended" => proc { |klass|
        first = Wx::Frame.new(nil, -1, "first")
        in_frame(first) { make(klass) }.tap { _1.reparent(frame) }.tap { first.destroy }
      },
      "whose sizer was taken away" => proc { |klass|
        make(klass).tap do |holder|
          holder.set_sizer(Wx::BoxSizer.new(Wx::VERTICAL).tap { |sizer| 2.times { sizer.add(window(holder)) } })
          holder.set_sizer(nil)
        end
      },
      "whose caret was taken away" => proc { |klass|
        make(klass).tap { |holder| [Wx::Caret.new(holder, Wx::Size.new(2, 10)), nil].each { holder.set_caret(_1) } }
      },
      "whose tool tip was taken away" => proc { |klass|
        make(klass).tap { |holder| [build(Wx::ToolTip), nil].each { holder.set_tool_tip(_1) } }
      },
      "whose validator was replaced" => proc { |klass|
        make(klass).tap { |holder| 2.times { holder.set_validator(build(Wx::Validator)) } }
      },
      "with the handler of a window that ended pushed" => proc { |klass|
        other = window
        make(klass).tap { _1.push_event_handler(other.get_event_handler) }.tap { other.destroy }
      },
      "with a stock look" => proc { |klass|
        make(klass).tap do |holder|
          holder.set_cursor(Wx::HOURGLASS_CURSOR)
          holder.set_font(Wx::NULL_FONT)
          %i[set_background_colour set_foreground_colour].each { holder.send(_1, Wx::NULL_COLOUR) }
        end
      }
    },
    %i[Frame] => {
      "whose bars were taken away" => proc { |klass|
        make(klass).tap do |holder|
          holder.set_menu_bar(build(Wx::MenuBar))
          %i[create_status_bar create_tool_bar].each { holder.send(_1) }
          %i[set_menu_bar set_status_bar set_tool_bar].each { holder.send(_1, nil) }
        end
      },
      "with an empty icon" => proc { |klass| make(klass).tap { _1.set_icon(Wx::Icon.new) } }
    },
    %i[StatusBar ToolBar] => {
      "that its frame let go" => proc { |klass|
        kind = klass == Wx::StatusBar ? "status" : "tool"
        owner = make(Wx::Frame)
        owner.send("create_#{kind}_bar").tap { owner.send("set_#{kind}_bar", nil) }
      }
    },
    %i[ToolBar] => {
      "with a tool of the null bitmap" => proc { |klass|
        make(klass).tap do |bar|
          bar.add_tool(3, "tool", Wx::NULL_BITMAP)
          bar.realize
        end
      }
    },
    %i[MenuBar] => {
      "that its frame let go" => proc { |klass|
        make(klass).tap { |bar| make(Wx::Frame).tap { _1.set_menu_bar(bar) }.set_menu_bar(nil) }
      }
    },
    %i[MenuItem StaticBitmap] => {
      "with the null bitmap" => proc { |klass| make(klass).tap { _1.set_bitmap(Wx::NULL_BITMAP) } }
    },
    %i[BitmapButton] => {
      "with null bitmaps" => proc { |klass|
        make(klass).tap { |button| %w[label selected focus disabled].each { button.send(:"set_bitmap_#{_1}", Wx::NULL_BITMAP) } }
      }
    },
    %i[Notebook TreeCtrl ListCtrl] => {
      "whose lent image list ended" => proc { |klass|
        make(klass).tap { |control| end_through_owner(build(Wx::ImageList).tap { lend(_1, control) }) }
      },
      "showing images of a list that was then emptied" => proc { |klass|
        make(klass).tap do |control|
          list = build(Wx::ImageList).tap { lend(_1, control) }
          case control
          when Wx::Notebook then control.set_page_image(0, 1)
          when Wx::TreeCtrl then control.set_item_image(items.last, 1)
          else control.set_item_image(0, 1, 1)
          end
          list.remove_all
        end
      }
    },
    %i[Notebook] => {
      "whose page ended" => proc { |klass| make(klass).tap { _1.get_page(0).destroy } },
      "whose page moved to another frame" => proc { |klass| make(klass).tap { _1.get_page(0).reparent(make(Wx::Frame)) } }
    },
    %i[SplitterWindow] => {
      "whose pane ended" => proc { |klass| make(klass).tap { _1.get_window1.destroy } },
      "whose pane moved to another frame" => proc { |klass| make(klass).tap { _1.get_window2.reparent(make(Wx::Frame)) } }
    },
    %i[HtmlWindow] => {
      "whose related frame ended" => proc { |klass|
        owner = make(Wx::Frame)
        make(klass).tap { _1.set_related_frame(owner, "%s") }.tap { owner.destroy }
      },
      "whose related frame's status bar ended" => proc { |klass|
        owner = make(Wx::Frame).tap(&:create_status_bar)
        html = make(klass).tap { _1.set_related_frame(owner, "%s") }
        html.tap { _1.set_related_status_bar(0) }.tap { owner.get_status_bar.destroy }
      }
    },
    %i[Validator] => {
      "that a window holds" => proc { window.tap { _1.set_validator(build(Wx::Validator)) }.get_validator }
    },
    %i[Caret] => { "that its window holds" => proc { |klass| build(klass).tap { _1.get_window.set_caret(_1) } } },
    %i[Timer] => { "whose owner ended" => proc { |klass| owner = window; klass.new(owner, 1).tap { owner.destroy } } },
    %i[LogTextCtrl] => {
      "whose text control ended" => proc { |klass| text = build(Wx::TextCtrl); klass.new(text).tap { text.destroy } }
    },
    %i[HtmlEasyPrinting] => {
      "whose frame ended" => proc { |klass| owner = make(Wx::Frame); klass.new("sweep", owner).tap { owner.destroy } }
    },
    %i[Bitmap] => { "empty" => proc { Wx::Bitmap.new(0, 0) } },
    %i[Icon] => { "an empty icon" => proc { Wx::Icon.new } },
    %i[Image] => { "empty" => proc { Wx::Image.new(0, 0) } },
    %i[Region] => { "empty" => proc { Wx::Region.new } },
    %i[Palette] => { "empty" => proc { Wx::Palette.new([], [], []) } }
  }.each_with_object({}) { |(names, states), all| names.each { (all[Wx.const_get(_1)] ||= {}).merge!(states) } }

  # Each connects the block to a window and makes that send an event of the class.
  EVENTS = {
    %i[Event] => proc { |block| window.tap { _1.evt_init_dialog(&block) }.init_dialog },
    %i[CommandEvent] => proc { |block| frame.tap { _1.evt_menu(1, &block) }.command(1) },
    %i[CloseEvent] => proc { |block| window.tap { _1.evt_close(&block) }.close },
    %i[SizeEvent] => proc { |block| frame.tap { _1.evt_size(&block) }.send_size_event },
    %i[MoveEvent] => proc { |block| frame.tap { _1.evt_move(&block) }.move_xy(either(*10..200), 10) },
    %i[PaintEvent] => proc { |block| frame.tap { _1.evt_paint(&block) }.refresh },
    %i[IdleEvent] => proc { |block| frame.evt_idle(&block) },
    %i[UpdateUIEvent] => proc { |block| frame.evt_update_ui(-1, &block) },
    %i[KeyEvent] => proc { |block| real_key(Wx::TextCtrl, :evt_key_down, "a", &block) },
    %i[MouseEvent] => proc { |block| frame.evt_left_down(&block) || real_input(frame, "click", "1") },
    %i[NotifyEvent NotebookEvent] => proc { |block|
      make(Wx::Notebook).tap { _1.evt_notebook_page_changing(-1, &block) }.set_selection(1)
    },
    %i[SplitterEvent] => proc { |block|
      splitter = make(Wx::SplitterWindow).tap { _1.evt_splitter_unsplit(-1, &block) }
      splitter.set_minimum_pane_size(0)
      splitter.set_size_xy(300, 200) # Its frame has been shown already.
      splitter.set_sash_position(50)
      real_input(splitter, "click", "--repeat", "2", "--delay", "20", "1", at: [52, 20])
    },
    %i[SpinEvent] => proc { |block| real_key(Wx::Slider, :evt_command_scroll_linedown, -1, "Right", &block) },
    %i[CalendarEvent] => proc { |block| real_key(Wx::CalendarCtrl, :evt_calendar_sel_changed, -1, "Right", &block) },
    %i[FindDialogEvent] => proc { |block| make(Wx::FindReplaceDialog).tap { _1.evt_find_close(-1, &block) }.close },
    %i[ListEvent] => proc { |block| list.tap { _1.evt_list_insert_item(-1, &block) }.insert_item(0, "row") },
    %i[TreeEvent] => proc { |block| tree.tap { _1.evt_tree_delete_item(-1, &block) }.delete_all_items },
    %i[GridEvent] => proc { |block| grid.tap { _1.evt_grid_select_cell(&block) }.set_grid_cursor(1, 1) },
    %i[GridRangeSelectEvent] => proc { |block| grid.tap { _1.evt_grid_range_select(&block) }.select_all },
    %i[GridEditorCreatedEvent] => proc { |block|
      grid.tap { _1.evt_grid_editor_created(&block) }.tap { _1.set_grid_cursor(0, 0) }.enable_cell_edit_control
    },
    %i[GridSizeEvent] => proc { |block|
      sheet = grid.tap { _1.evt_grid_col_size(&block) }
      edge = sheet.get_row_label_size + sheet.get_col_size(0)
      real_input(sheet, "mousedown", "1", "mousemove_relative", "20", "0", "mouseup", "1", at: [edge - 1, 10])
    },
    %i[SocketEvent] => proc { |block|
      frame.evt_socket(-1, &block)
      Wx::SocketClient.new.then do |client|
        client.set_event_handler(frame)
        client.set_notify(Wx::SOCKET_CONNECTION_FLAG | Wx::SOCKET_LOST_FLAG)
        client.notify(true)
        client.connect("127.0.0.1", (@listener ||= TCPServer.new("127.0.0.1", 0)).addr[1], false)
      end
    }
  }.flat_map { |names, recipe| names.product([recipe]) }.to_h

  private

  def build(klass)
    recipe = OBJECTS[klass.name.delete_prefix("Wx::").to_sym]
    return instance_exec(klass, &recipe) if recipe

    klass <= Wx::Window ? klass.new(frame, -1) : klass.new
  end

  def in_frame(other)
    outer_frame = @frame
    @frame = other
    yield
  ensure
    @frame = outer_frame
  end

  # Yields one event, inside a frame of its own.
  def with_event(klass)
    recipe = EVENTS.fetch(klass.name.delete_prefix("Wx::").to_sym)
    sent = false
    block = proc { |event| sent ? event.skip : yield(event.tap { sent = true }) }
    deadline = Time.now + 30
    until sent
      abort "no #{klass} was sent" if Time.now > deadline
      outer_frame = @frame
      @frame = nil
      instance_exec(block, &recipe)
      100.times { sent ? break : Wx.yield && sleep(0.01) }
      @frame = outer_frame
    end
  end

  # Ends what belongs to a window by giving it to one and destroying that. False for anything else.
  def end_through_owner(object)
    owner = Wx::Frame.new(nil, -1, "owner")
    case object
    when Wx::Menu then owner.set_menu_bar(Wx::MenuBar.new.tap { _1.append(object, "menu") })
    when Wx::MenuItem then return end_through_owner(Wx::Menu.new.tap { _1.append_item(object) })
    when Wx::MenuBar then owner.set_menu_bar(object)
    when Wx::Sizer then owner.set_sizer(object)
    when Wx::LayoutConstraints then owner.set_constraints(object)
    when Wx::ToolTip then owner.set_tool_tip(object)
    when Wx::Caret then object.get_window.tap { _1.set_caret(object) }.destroy
    when Wx::DropTarget then owner.set_drop_target(object)
    when Wx::DataObject then owner.set_drop_target(Wx::DropTarget.new(object))
    when Wx::ImageList then Wx::TreeCtrl.new(owner).assign_image_list(object)
    when Wx::TreeItemData then Wx::TreeCtrl.new(owner).add_root("root", -1, -1, object)
    when Wx::HtmlProcessor then Wx::HtmlWindow.new(owner).add_processor(object)
    when Wx::ArtProvider then Wx::ArtProvider.push_provider(object) || Wx::ArtProvider.pop_provider
    else return false
    end
    true
  rescue ArgumentError
    false
  ensure
    owner.free
  end

  def either(*values) = values.sample(random: @random)

  def file(name, content) = name.tap { File.write(name, content) }

  def window(parent = frame) = Wx::Window.new(parent, -1)

  def bitmap = Wx::Bitmap.new(16, 16)

  # Gives the image list to a control that only refers to it, and gives the control.
  def lend(list, control = make(either(Wx::Notebook, Wx::TreeCtrl, Wx::ListCtrl)))
    control.is_a?(Wx::ListCtrl) ? control.set_image_list(list, Wx::IMAGE_LIST_SMALL) : control.set_image_list(list)
    control
  end

  def filled(sizer) = sizer.tap { 3.times { sizer.add(make(Wx::Window), 1, Wx::EXPAND) } }

  def grid = Wx::Grid.new(frame, -1, nil, Wx::Size.new(300, 200)).tap { _1.create_grid(3, 3) }

  def list
    Wx::ListCtrl.new(frame, -1, nil, nil, either(Wx::LC_REPORT, Wx::LC_REPORT, Wx::LC_LIST, Wx::LC_ICON)).tap do |list|
      2.times { |column| list.insert_column(column, "column") }
      CHOICES.each { |text| list.insert_item(0, text) }
    end
  end

  def tree
    Wx::TreeCtrl.new(frame, -1, nil, nil, Wx::TR_HAS_BUTTONS | either(0, Wx::TR_MULTIPLE, Wx::TR_HIDE_ROOT)).tap do |tree|
      @items = [tree.add_root("root")]
      5.times { @items << tree.append_item(either(*@items), "item") }
    end
  end

  def real_key(klass, *connection, key, &)
    control = make(klass).tap { _1.send(*connection, &) }
    control.set_focus
    real_input(control, "key", key)
  end

  def real_input(window, *actions, at: [20, 20])
    10.times { Wx.yield && sleep(0.02) }
    position = window.client_to_screen(Wx::Point.new(*at))
    system({ "LD_PRELOAD" => nil }, "xdotool", "mousemove", position.x.to_s, position.y.to_s, *actions)
  end
end
