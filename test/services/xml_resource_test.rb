# frozen_string_literal: true

require "test_helper"
require "tmpdir"

class XmlResourceTest < WxTest
  RESOURCE = Wx::XmlResource.get
  RESOURCE.init_all_handlers
  LOADED = RESOURCE.load("#{__dir__}/fixtures/*.xrc")

  class MainFrame < Wx::Frame
    def initialize = RESOURCE.load_frame_subclass(self, nil, "main")
  end

  def control(window, name) = window.find_window_by_id(Wx.xrcid(name))

  def test_ids
    assert_equal [42, Wx::ID_OK, Wx.xrcid("a")], [Wx.xrcid("42"), Wx.xrcid("wxID_OK"), Wx::XmlResource.get_xrcid("a")]
    refute_equal Wx.xrcid("a"), Wx.xrcid("b")
  end

  def test_a_frame_whose_button_reaches_a_block
    assert_equal [true, 0x02050300], [LOADED, RESOURCE.get_version]
    main = closed_afterwards(RESOURCE.load_frame(nil, "main"))
    clicked = false
    main.evt_button(Wx.xrcid("go")) { clicked = true }
    click(control(show(main), "go"))
    wait_until { clicked }
    assert_equal [Wx::Frame, "Main"], [main.class, main.get_title]
  end

  def test_a_dialog_and_a_panel
    dialog = RESOURCE.load_dialog(frame, "question")
    refute_equal dialog.get_hwnd, RESOURCE.load_dialog(frame, "question").get_hwnd
    assert_equal Wx::ID_OK, answering(-> { assert_equal "Frage für dich", active_title }, "Return") { dialog.show_modal }
    assert_equal "42", control(dialog, "answer").get_value

    panel = RESOURCE.load_panel(frame, "form")
    texts = []
    panel.evt_text(Wx.xrcid("field")) { |event| texts << event.get_string }
    field = control(panel, "field")
    field.append_text("typed")
    assert_equal [Wx::Panel, ["typed"]], [panel.class, texts]
    frame.free
    assert_ended { field.get_value }
    assert_raises(TypeError) { RESOURCE.load_panel(nil, "form") }
  end

  def test_the_subclass_forms_fill_an_empty_wrapper_once
    main = closed_afterwards(MainFrame.new)
    collect_garbage
    assert_same main, control(main, "go").get_grand_parent

    { dialog: [Wx::Dialog, "question"], panel: [Wx::Panel, "form"], frame: [Wx::Frame, "main"] }.each do |kind, (klass, name)|
      window = klass.allocate
      results = ["missing", name, name].map { |each| RESOURCE.send("load_#{kind}_subclass", window, main, each) }
      assert_equal [[false, true, false], name], [results, window.get_name]
      assert_raises(TypeError) { RESOURCE.send("load_#{kind}_subclass", Wx::Window.allocate, main, name) }
    end
  end

  def test_what_cannot_be_loaded
    Dir.mktmpdir do |folder|
      File.write("#{folder}/cut.xrc", "<resource><object")
      File.write("#{folder}/other.xrc", "<html/>")
      masks = %w[missing.xrc missing*.xrc cut.xrc other.xrc].map { "#{folder}/#{_1}" } + ["", "."]
      masks.each { |mask| refute RESOURCE.load(mask), mask }
    end
    assert_match(/"form".*not found/, logged { assert_nil RESOURCE.load_frame(nil, "form") })
    assert_fatal "No matching constructor found", "Wx::XmlResource.new"
  end
end
