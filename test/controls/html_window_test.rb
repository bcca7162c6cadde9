# frozen_string_literal: true

require "test_helper"
require "tmpdir"

class HtmlWindowTest < WxTest
  BLUE = [0, 0, 255].freeze
  RED = [255, 0, 0].freeze
  WHITE = [255, 255, 255].freeze

  # Puts its source in place of the page's title.
  class Retitler < Wx::HtmlProcessor
    def initialize(title)
      super()
      @title = title
    end

    def process(text) = text.sub(%r{<title>.*</title>}, "<title>#{@title}</title>")
  end

  class Painter < Wx::HtmlProcessor
    def process(text) = text.sub("<body>", "<body bgcolor='#ff0000'>")
  end

  class Failing < Wx::HtmlProcessor
    def process(text) = text.include?("<title>") ? raise("no processing today") : text
  end

  def setup
    @pages = Dir.mktmpdir("pages")
    Wx.init_all_image_handlers
    picture = Wx::Image.new(200, 60)
    picture.set_data(BLUE.pack("C*") * 200 * 60)
    picture.save_file(File.join(@pages, "go.png"), Wx::BITMAP_TYPE_PNG)
    page("first.html", "<html><head><title>First</title></head><body>" \
                       "<a href='second.html'><img src='go.png'></a><p>Go on</p></body></html>")
    page("second.html", "<title>Second</title><p>top</p>#{'<p>line</p>' * 200}<a name='end'></a><p>end</p>")
  end

  def teardown = FileUtils.remove_entry(@pages)

  def page(name, source) = File.join(@pages, name).tap { File.write(_1, source) }

  def html_in(parent = show(frame), style: Wx::HW_SCROLLBAR_AUTO)
    Wx::HtmlWindow.new(parent, -1, nil, nil, style).tap do |html|
      html.set_size_xy(*numbers(parent.get_client_size))
    end
  end

  def test_a_new_window_and_its_arguments
    html = Wx::HtmlWindow.new(frame)
    assert_kind_of Wx::ScrolledWindow, html
    assert_equal ["htmlWindow", frame], [html.get_name, html.get_parent]
    assert_raises(TypeError) { Wx::HtmlWindow.new(nil) }
    assert_raises(ArgumentError) { html.set_page }
    [Wx::Point.new(1, 2), frame].each { |sizes| assert_raises(TypeError) { html.set_fonts("Sans", "Mono", sizes) } }
    [nil, html, Wx::Point.new(1, 2)].each { |filter| assert_raises(TypeError) { Wx::HtmlWindow.add_filter(filter) } }
  end

  def test_what_a_script_cannot_recover_from
    assert_fatal("No matching constructor found", "Wx::HtmlWindow.new")
    assert_fatal("No matching constructor found", "Wx::HtmlProcessor.new(1)")
    assert_fatal("A subclass of WxHtmlProcessor defined initialize that did not invoke super",
                 "Class.new(Wx::HtmlProcessor) { def initialize; end }.new.get_priority")
  end

  def test_a_page_from_a_file_shows_and_a_real_click_on_its_link_loads_the_next
    frame.create_status_bar
    html = html_in
    clicks = []
    html.evt_left_down { |event| clicks << [event.get_x, event.get_y] && event.skip }
    html.set_related_frame(frame, "%s - browser")
    html.set_related_status_bar(0)
    assert html.load_page(File.join(@pages, "first.html"))
    assert_equal ["First", "First - browser"], [html.get_opened_page_title, frame.get_title]
    painted(html)
    assert_eventually(BLUE) { screen_pixel(html, 100, 40) }

    wait_until("the link in the status bar") do
      point_at(html, 100 + rand(10), 40)
      frame.get_status_bar.get_status_text(0).end_with?("second.html")
    end
    click(html, 100, 40)
    wait_until("the next page") { html.get_opened_page.end_with?("second.html") }
    assert_equal [[100, 40]], clicks
    assert_equal "Second - browser", frame.get_title

    assert [html.history_can_back, !html.history_can_forward].all?
    assert html.history_back
    assert_equal ["First", true], [html.get_opened_page_title, html.history_can_forward]
    assert html.history_forward
    assert_equal "Second", html.get_opened_page_title
    html.history_clear
    refute html.history_can_back || html.history_back
  end

  def test_anchors_and_pages_from_strings
    html = html_in
    assert html.load_page("#{File.join(@pages, 'second.html')}#end")
    assert_equal "end", html.get_opened_anchor
    assert_operator html.get_view_start[1], :>, 0

    assert html.set_page("<body>one</body>")
    assert html.append_to_page("<title>Two</title>")
    assert_equal ["", "", "Two"], [html.get_opened_page, html.get_opened_anchor, html.get_opened_page_title]
    assert_equal [0, 0], html.get_view_start
    refute html.load_page(File.join(@pages, "missing.html"))
  end

  def test_the_related_frame_shows_the_title_through_a_format_of_plain_text
    html = Wx::HtmlWindow.new(frame)
    {
      "%s%s%s%s%n" => "Page%s%s%s%n", "100%% %s" => "100% Page", "%d %x %" => "%d %x %", "plain" => "plain",
      "%s is %s" => "Page is %s"
    }.each do |format, title|
      html.set_related_frame(frame, format)
      html.set_page("<title>Page</title>")
      assert_equal title, frame.get_title
    end
    html.on_set_title("Other")
    assert_equal ["Other is %s", "Other"], [frame.get_title, html.get_opened_page_title]
    assert_same frame, html.get_related_frame
  end

  def test_a_related_frame_that_ends_is_let_go
    html = Wx::HtmlWindow.new(frame)
    other = new_frame
    html.set_related_frame(other, "%s")
    other.destroy
    wait_until { ended?(other) }
    collect_garbage
    assert html.set_page("<title>After</title>")
    assert_nil html.get_related_frame
    html.set_related_frame(nil, "%s")
    assert_nil html.get_related_frame
  end

  def test_a_processor_changes_what_is_shown
    html = html_in
    painter = Painter.new
    assert_equal [128, true], [painter.get_priority, painter.is_enabled]
    html.add_processor(painter)
    html.add_processor(Retitler.new("Processed"))
    html.set_page("<title>Source</title><body>text</body>")
    assert_equal "Processed", html.get_opened_page_title
    painted(html)
    assert_eventually(RED) { screen_pixel(html) }

    painter.enable(false)
    refute painter.is_enabled
    html.set_page("<body>text</body>")
    painted(html)
    assert_eventually(WHITE) { screen_pixel(html) }
    assert_equal "<p>", Wx::HtmlProcessor.new.process("<p>")
  end

  def test_global_processors_run_in_every_window
    Wx::HtmlWindow.add_global_processor(Class.new(Wx::HtmlProcessor) { def process(text) = text.sub("global", "everywhere") }.new)
    windows = Array.new(2) { Wx::HtmlWindow.new(frame) }
    windows.each { |html| html.set_page("<title>global</title>") }
    assert_equal %w[everywhere everywhere], windows.map(&:get_opened_page_title)
  end

  def test_a_processor_that_raises_leaves_the_page_as_it_was
    html = html_in
    html.add_processor(Failing.new)
    html.add_processor(Retitler.new("Processed"))
    error = assert_raises(RuntimeError) { html.set_page("<title>Source</title>") }
    assert_equal "no processing today", error.message
    assert_equal "Source", html.get_opened_page_title

    # Under the event loop it is printed, and the loop goes on.
    html.set_page("<a href='#{File.join(@pages, 'second.html')}'><font size='7'>NEXT NEXT</font></a>")
    painted(html)
    click(html, 40, 20)
    wait_until("the next page") { html.get_opened_page.end_with?("second.html") }
    assert_equal "Processed", html.get_opened_page_title
    assert_match(/no processing today \(RuntimeError\)/, $stderr.string)
    $stderr.string = +""
  end

  def test_a_processor_has_one_owner_and_ends_with_it
    html = Wx::HtmlWindow.new(frame)
    processor = Retitler.new("Mine")
    html.add_processor(processor)
    other = Wx::HtmlWindow.new(frame)
    assert_raises(ArgumentError) { other.add_processor(processor) }
    assert_raises(ArgumentError) { Wx::HtmlWindow.add_global_processor(processor) }
    other.set_page("<title>Theirs</title>")
    assert_equal "Theirs", other.get_opened_page_title
    [nil, frame].each do |wrong|
      assert_raises(TypeError) { other.add_processor(wrong) }
      assert_raises(TypeError) { Wx::HtmlWindow.add_global_processor(wrong) }
    end

    html.destroy
    collect_garbage
    wait_until { ended?(html) }
    Wx.yield
    assert_ended { processor.get_priority }
  end

  def test_the_methods_of_scrolled_windows_and_panels
    html = html_in
    initialised = []
    html.evt_init_dialog { initialised << _1.class }
    html.set_page("<p>line</p>" * 200)
    _, rate = html.get_scroll_pixels_per_unit
    assert_operator rate, :>, 0
    assert_operator html.get_virtual_size[1], :>, html.get_client_size.y
    html.scroll(0, 3)
    assert_equal [0, 3], html.get_view_start
    assert_equal [0, -3 * rate], html.calc_scrolled_position(0, 0)
    assert_nil html.get_default_item
    html.init_dialog
    assert_equal [Wx::Event], initialised
    assert html.accepts_focus_from_keyboard
  end

  def test_fonts_and_borders_go_to_the_configuration_and_come_back
    html = Wx::HtmlWindow.new(frame)
    html.set_fonts("DejaVu Serif", "DejaVu Sans Mono")
    html.set_borders(25)
    html.write_customization(Wx::Config.new(name), "/browser")
    saved = File.read(File.join(Dir.home, ".#{name}"))
    assert_match(/^FontFaceNormal=DejaVu Serif$/, saved)
    assert_match(/^Borders=25$/, saved)

    copy = Wx::HtmlWindow.new(frame)
    copy.read_customization(Wx::Config.new(name), "/browser")
    copy.write_customization(Wx::Config.new(name), "/copy")
    assert_equal saved.scan(/^\w+=.*$/).sort.uniq, File.read(File.join(Dir.home, ".#{name}")).scan(/^\w+=.*$/).sort.uniq
  end
end
