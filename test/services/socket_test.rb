# frozen_string_literal: true

require "test_helper"
require_relative "peers"

class SocketTest < WxTest
  include Peers

  MEGABYTES = 4 << 20
  # The marks around a message as they travel: a signature and a length, four bytes each, the lowest first.
  HEADER = "\xAD\xDE\xED\xFE".b
  TRAILER = "\xED\xFE\xAD\xDE\0\0\0\0".b

  # Does what the test tells it: "send" hex bytes, "recv" a count and print them in hex, "close".
  RELAY = <<~RUBY
    while (command = $stdin.gets)
      verb, argument = command.split
      case verb
      when "send" then peer.write([argument].pack("H*"))
      when "recv" then puts peer.read(Integer(argument)).to_s.unpack1("H*")
      when "close" then peer.close
      end
    end
  RUBY

  def payload(seed, size = MEGABYTES) = Random.new(seed).bytes(size)

  # A client connected to a peer that runs `source` on its side of the connection.
  def client_of(source, *arguments, flags: Wx::SOCKET_NONE)
    @peer = serving(source, *arguments)
    Wx::SocketClient.new(flags).tap do |client|
      client.set_timeout(Desktop::TIME_LIMIT)
      assert client.connect("127.0.0.1", @peer.port)
    end
  end

  def test_megabytes_of_binary_data_in_both_directions
    sent = payload(1)
    client = client_of(<<~RUBY, MEGABYTES, flags: Wx::SOCKET_WAITALL)
      size = Integer(ARGV[0])
      puts Digest::SHA256.hexdigest(peer.read(size))
      peer.write(Random.new(2).bytes(size))
      peer.close
    RUBY
    assert_includes sent, "\0"
    assert_equal MEGABYTES, client.write(sent, MEGABYTES).last_count
    assert_equal Digest::SHA256.hexdigest(sent), @peer.line

    received = "\0".b * (MEGABYTES + 1)
    assert_equal [MEGABYTES, false], [client.read(received, MEGABYTES).last_count, client.error]
    assert_equal payload(2), received[0, MEGABYTES]
    assert_equal [MEGABYTES + 1, "\0"], [received.bytesize, received[-1]]

    # Without the flag a read takes what has arrived, and the last one finds that the peer has gone.
    client.set_flags(Wx::SOCKET_NONE)
    assert_equal [0, true, Wx::SOCKET_IOERR], [client.read(received, 10).last_count, client.error, client.last_error]
  end

  def test_messages_keep_their_bounds
    client = client_of(<<~RUBY)
      header = peer.read(8)
      text = peer.read(header.unpack1("x4V"))
      puts [header[0, 4], text, peer.read(8)].map { |part| part.unpack1("H*") }.join(" ")
      pack = ->(body) { ["\\xAD\\xDE\\xED\\xFE".b, body.bytesize, body, "\\xED\\xFE\\xAD\\xDE".b, 0].pack("a4Va*a4V") }
      peer.write(pack.("0123456789abcdefghij") + pack.("\\0two\\0"))
      peer.write(["\\xAD\\xDE\\xED\\xFE".b, 0xFFFF_FFF0, "short"].pack("a4Va*"))
      peer.close
    RUBY
    assert_equal 4, client.write_msg("a\0bc", 4).last_count
    assert_equal [HEADER, "a\0bc", TRAILER].map { _1.unpack1("H*") }.join(" "), @peer.line

    # What does not fit is dropped, and the next message starts in its place.
    buffer = "." * 10
    assert_equal [10, "0123456789"], [client.read_msg(buffer, 100).last_count, buffer]
    assert_equal [5, "\0two\0" + "56789"], [client.read_msg(buffer, 10).last_count, buffer]
    # A length that the peer does not send is never room that the buffer lacks.
    assert_equal [5, true, "short56789"], [client.read_msg(buffer, 10).last_count, client.error, buffer]
  end

  def send_from_peer(bytes) = @peer.tell("send #{bytes.unpack1('H*')}")

  def received_by_peer(count)
    @peer.tell("recv #{count}")
    [@peer.line].pack("H*")
  end

  def test_buffers_pass_their_own_bytes_and_no_more
    client = client_of(RELAY)
    send_from_peer("0123456789abcdefghij")
    short = +"...."
    assert_equal [4, "0123"], [client.read(short, 100).last_count, short]
    assert_equal [0, "0123"], [client.peek(short, -5).last_count, short]
    assert_raises(FrozenError) { client.read("frozen".freeze, 6) }
    original = "y" * 64
    sharing = original.dup
    assert_equal [6, "456789", "y" * 64], [client.read(sharing, 6).last_count, sharing[0, 6], original]
    assert_equal [2, "ab"], [client.peek(short, 2).last_count, short[0, 2]]
    assert_equal 2, client.unread("UN", 2).last_count
    long = "." * 20
    assert_equal [12, "UNabcdefghij........"], [client.read(long, 20).last_count, long]

    assert_equal [3, 0], [client.write("abc", 10).last_count, client.write("def", -1).last_count]
    assert_equal "abc", received_by_peer(3)
    assert client.write("", 0).equal?(client.read(short, 0))
  end

  def test_a_block_during_a_waiting_read_may_change_the_buffer_or_end_the_socket
    client = client_of(RELAY)
    buffer = "." * 64
    frame.evt_timer(1) do
      buffer.replace("zz")
      send_from_peer("bytes that arrive later")
    end
    Wx::Timer.new(frame, 1).start(1, true)
    assert_equal [23, "by"], [client.read(buffer, 64).last_count, buffer]

    frame.evt_timer(2) { client.destroy }
    Wx::Timer.new(frame, 2).start(1, true)
    shared = client.read(buffer, 2)
    assert_ended { client.ok }
    assert_ended { shared.last_count }
  end

  def test_waits_end_with_data_time_or_an_interruption
    client = client_of(RELAY)
    assert_equal [false, false], [client.wait_for_read(0, 20), client.is_data]
    frame.evt_timer(1) { client.interrupt_wait }
    Wx::Timer.new(frame, 1).start(1, true)
    assert_equal [false, true], [client.wait_for_read, client.wait_for_write(0)]

    send_from_peer("x" * 100)
    assert_equal [true, true], [client.wait_for_read(Desktop::TIME_LIMIT), client.wait(0)]
    client.save_state
    client.set_flags(Wx::SOCKET_WAITALL)
    assert_equal [100, false], [client.discard.last_count, client.is_data]
    client.restore_state
    assert_equal Wx::SOCKET_NONE, client.get_flags
  end

  def test_a_refused_connection_and_a_peer_that_hangs_up
    refused = Wx::SocketClient.new
    assert_equal [false, false, true], [refused.connect("127.0.0.1", free_port), refused.is_connected, refused.error]
    # The last argument alone decides whether the call waits.
    assert_equal [false, Wx::SOCKET_WOULDBLOCK], [refused.connect("127.0.0.1", free_port, 1, false), refused.last_error]
    assert refused.wait_on_connect(Desktop::TIME_LIMIT)
    assert_equal [false, ["", 0]], [refused.is_connected, refused.get_peer]

    client = client_of(<<~RUBY, flags: Wx::SOCKET_WAITALL)
      peer.write("x" * 100_000)
      peer.close
    RUBY
    assert_equal ["localhost", @peer.port], client.get_peer
    buffer = "\0" * MEGABYTES
    assert_equal [100_000, true], [client.read(buffer, MEGABYTES).last_count, client.error]
    assert_equal "x" * 100_000 + "\0", buffer[0, 100_001]

    assert_equal [MEGABYTES, true], [buffer.bytesize, client.wait_for_lost(Desktop::TIME_LIMIT)]
    assert_operator client.write(buffer, MEGABYTES).last_count, :<, MEGABYTES
    assert_equal [true, false], [client.error, client.is_connected]
  end

  def test_a_server_takes_connections_and_hands_none_out_when_there_is_none
    port = free_port
    server = Wx::SocketServer.new("127.0.0.1", port)
    assert_equal [true, nil, Wx::SOCKET_WOULDBLOCK], [server.ok, server.accept(false), server.last_error]
    assert_equal [false, true], [Wx::SocketServer.new("127.0.0.1", port).ok, Wx::SocketServer.new(port).error]
    assert_raises(ArgumentError) { Wx::SocketServer.new }

    connecting(<<~RUBY, port)
      $stdout.sync = true
      sockets = Array.new(2) { TCPSocket.new("127.0.0.1", Integer(ARGV[0])) }
      sockets.each_with_index { |socket, index| socket.write("peer \#{index}") }
      puts sockets.map { |socket| socket.read(2) }.join(",")
    RUBY
    accepted = server.accept(nil)
    accepted.set_flags(Wx::SOCKET_WAITALL)
    taker = Wx::SocketClient.new(Wx::SOCKET_WAITALL)
    assert_equal [true, true], [server.wait_for_accept(Desktop::TIME_LIMIT), server.accept_with(taker)]
    texts = Array.new(2) { +"......" }
    assert_equal [6, 2], [accepted.read(texts[0], 6).last_count, accepted.write("A1", 2).last_count]
    # The shared wrapper now points at whichever socket it answered for last.
    assert accepted.equal?(taker.read(texts[1], 6))
    assert_equal [6, ["peer 0", "peer 1"]], [accepted.last_count, texts]
    assert_equal [false, 2], [server.accept_with(taker, false), taker.write("B2", 2).last_count]
    assert_equal "A1,B2", @peers.last.line
  end

  def test_sockets_that_have_ended_or_never_began
    client = client_of(RELAY)
    shared = client.write("", 0)
    assert_equal [true, true], [client.destroy, shared.equal?(Wx::SocketServer.new(free_port).accept(false) || shared)]
    assert_ended { client.read("..", 2) }
    assert_ended { shared.is_connected }
    assert_raises(RuntimeError) { Wx::SocketBase.new.ok }
    # A protocol made by the script is a plain client.
    assert_raises(TypeError) { Wx::Protocol.new.get_content_type }
  end

  def test_socket_events_reach_their_window_in_the_main_loop
    port = free_port
    assert_script_prints <<~OUT, <<~RUBY
      server 2
      connection 0 got "hello\\u0000"
      connection 3
      peer heard "HELLO\\x00"
    OUT
      server = Wx::SocketServer.new("127.0.0.1", #{port})
      frame.evt_socket(1) do |event|
        puts "server \#{event.get_socket_event}"
        connection = server.accept(false)
        connection.set_event_handler(frame, 2)
        connection.set_notify(Wx::SOCKET_INPUT_FLAG | Wx::SOCKET_LOST_FLAG)
        connection.notify(true)
      end
      frame.evt_socket(2) do |event|
        connection = event.get_socket
        if event.get_socket_event == Wx::SOCKET_INPUT
          text = "." * 6
          connection.read(text, 6)
          puts "connection 0 got \#{text.inspect}"
          connection.write(text.upcase, 6)
        else
          puts "connection \#{event.get_socket_event}"
          connection.destroy
          frame.destroy
        end
      end
      server.set_event_handler(frame, 1)
      server.set_notify(Wx::SOCKET_CONNECTION_FLAG)
      server.notify(true)
      peer = IO.popen(#{Peers::ENVIRONMENT.inspect}, [RbConfig.ruby, "-rsocket", "-e", <<~'PEER'])
        socket = TCPSocket.new("127.0.0.1", #{port})
        socket.write("hello\\0")
        puts "peer heard \#{socket.read(6).inspect}"
      PEER
      app.main_loop
      print peer.read
    RUBY
  end

  def test_events_go_only_where_they_are_wanted
    client = client_of(RELAY)
    window = Wx::Window.new(frame, -1)
    events = []
    [window, frame].each { |handler| handler.evt_socket(3) { |event| events << [handler, event.get_socket_event] } }
    client.set_event_handler(window, 3)
    client.set_notify(Wx::SOCKET_INPUT_FLAG)
    client.notify(1)
    send_from_peer("a")
    wait_until { client.is_data }
    client.notify(true)
    window.destroy
    send_from_peer("b")
    wait_until { client.wait_for_read(0, 0) && client.peek(+"..", 2).last_count == 2 }
    client.set_event_handler(frame, 3)
    client.read(+"..", 2)
    send_from_peer("c")
    wait_until { events.any? }
    assert_equal [[frame, Wx::SOCKET_INPUT]], events.uniq
  end
end
