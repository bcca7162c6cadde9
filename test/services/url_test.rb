# frozen_string_literal: true

require "test_helper"
require_relative "peers"

class UrlTest < WxTest
  include Peers

  # Answers one request with the file named first, or with as much of it as the second argument says, and prints
  # the request's first line.
  HTTP = <<~'RUBY'
    request = []
    request << peer.gets until request.last == "\r\n"
    puts request.first.chomp
    body = File.binread(ARGV[0])
    peer.write("HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nContent-Length: #{body.bytesize}\r\n\r\n")
    peer.write(body[0, Integer(ARGV[1] || body.bytesize)])
    peer.close
  RUBY

  def picture
    Wx.init_all_image_handlers
    image = Wx::Image.new(4, 3)
    image.set_rgb(1, 2, 200, 30, 40)
    image.tap { assert image.save_file(path("picture.png"), Wx::BITMAP_TYPE_PNG) }
  end

  def read_all(stream)
    text = +""
    buffer = "." * 1000
    text << buffer[0, stream.last_read] while stream.read(buffer, 1000).last_read.positive?
    text
  end

  def test_an_image_from_a_small_http_server
    picture
    @peer = serving(HTTP, path("picture.png"))
    url = Wx::URL.new("http://127.0.0.1:#{@peer.port}/some%20where/picture.png?size=4")
    assert_equal ["http", "/some%20where/picture.png", Wx::URL_NOERR],
                 [url.get_protocol_name, url.get_path, url.get_error]

    stream = url.get_input_stream
    image = Wx::Image.new(stream, Wx::BITMAP_TYPE_PNG)
    pixel = %i[get_red get_green get_blue].map { image.send(_1, 1, 2) }
    assert_equal [4, 3, [200, 30, 40]], [image.get_width, image.get_height, pixel]
    assert_equal "GET /some%20where/picture.png?size=4 HTTP/1.0", @peer.line
    assert_equal "image/png", url.get_protocol.get_content_type
    stream.free
  end

  def test_a_server_that_hangs_up_early_gives_a_read_error
    File.binwrite(path("page.bin"), "\0\1\2" * 1000)
    @peer = serving(HTTP, path("page.bin"), 100)
    stream = Wx::URL.new("http://127.0.0.1:#{@peer.port}/page.bin").get_input_stream
    assert_equal [("\0\1\2" * 1000)[0, 100], 3], [read_all(stream), stream.get_last_error]

    File.binwrite(path("page.bin"), "whole")
    @peer = serving(HTTP, path("page.bin"))
    stream = Wx::URL.new("http://127.0.0.1:#{@peer.port}/page.bin").get_input_stream
    assert_equal ["whole", 1], [read_all(stream), stream.get_last_error]
  end

  def test_a_stream_outlives_its_protocol
    File.binwrite(path("page.bin"), "x" * 10_000)
    @peer = serving(HTTP, path("page.bin"))
    url = Wx::URL.new("http://127.0.0.1:#{@peer.port}/page.bin")
    stream = url.get_input_stream
    protocol = url.get_protocol
    assert_equal true, protocol.destroy
    assert_equal [0, 3], [stream.read("." * 10, 10).last_read, stream.get_last_error]
    assert_ended { protocol.get_error }
    assert_equal [nil, nil, Wx::URL_NOPROTO], [url.get_protocol, url.get_input_stream, url.get_error]
    stream.free
    # A line break would end the command that carries it.
    assert_raises(ArgumentError) { Wx::URL.new("ftp://x/").get_protocol.set_user("me\r\nDELE x") }
  end

  def test_a_proxy_is_asked_for_the_whole_url
    File.binwrite(path("page.bin"), "by way of a proxy")
    @peer = serving(HTTP, path("page.bin"))
    url = Wx::URL.new("http://example.invalid:8080/a/b?c=d")
    url.set_proxy("127.0.0.1:#{@peer.port}")
    assert_equal "by way of a proxy", read_all(url.get_input_stream)
    assert_equal "GET http://example.invalid:8080/a/b?c=d HTTP/1.0", @peer.line

    @peer = serving(HTTP, path("page.bin"))
    assert_script_prints "by way of a proxy", <<~RUBY, environment: { "HTTP_PROXY" => "127.0.0.1:#{@peer.port}" }
      text = "." * 17
      Wx::URL.new("http://example.invalid/").get_input_stream.read(text, 17)
      print text
    RUBY
    assert_equal "GET http://example.invalid/ HTTP/1.0", @peer.line
  end

  def test_a_file_url
    File.binwrite(path("bytes.bin"), "\xFF\0abc")
    url = Wx::URL.new("file://#{path('bytes.bin')}")
    assert_equal ["file", path("bytes.bin")], [url.get_protocol_name, url.get_path]
    stream = url.get_input_stream
    assert_equal [-1, 0, 0, 2], [stream.get_c, stream.peek, stream.get_c, stream.tell_i]
    assert_equal "abc", read_all(stream)
    assert stream.eof
  end

  def test_what_a_url_without_a_stream_answers
    [
      ["http://no.such.host.invalid/", Wx::URL_NOHOST],
      ["gopher://example/", Wx::URL_NOPROTO],
      ["https://127.0.0.1/", Wx::URL_NOPROTO],
      # As the toolkit has it: the syntax error turns into the missing protocol.
      ["no url at all", Wx::URL_NOPROTO],
      # HTTP connects only with its request.
      ["http://127.0.0.1:#{free_port}/", Wx::URL_PROTOERR],
      ["file:///no/such/file", Wx::URL_PROTOERR]
    ].each do |text, error|
      url = Wx::URL.new(text)
      assert_equal [nil, error], [url.get_input_stream, url.get_error], text
    end
    unparsed = Wx::URL.new("no url at all")
    assert_equal [Wx::URL_SNTXERR, "", nil], [unparsed.get_error, unparsed.get_protocol_name, unparsed.get_protocol]
    assert_nil Wx::URL.new("gopher://x/").get_protocol
    assert_nil Wx::URL.new("ftp://unconnected/").get_protocol.get_input_stream("/file")
  end

  def test_convert_to_valid_uri
    {
      "a b#/" => "a%20b%23/",
      "-_.!~*()';/?:@&=+$," => "-_.!~*()';/?:@&=+$,",
      "100%\"<>[]\\^`{|}" => "100%25%22%3C%3E%5B%5D%5C%5E%60%7B%7C%7D",
      "grüße\n" => "gr%C3%BC%C3%9Fe%0A"
    }.each { |text, uri| assert_equal uri, Wx::URL.convert_to_valid_uri(text), text }
  end
end
