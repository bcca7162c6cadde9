# frozen_string_literal: true

# Two chat windows that talk over a socket on this machine: chat.rb [port]

require "wxCorvisto"

class ChatWindow < Wx::Frame
  attr_reader :socket

  def initialize(name, left)
    super(nil, -1, "Chat: #{name}", Wx::Point.new(left, 100), Wx::Size.new(360, 300))
    @name = name
    @history = Wx::TextCtrl.new(self, -1, "", nil, nil, Wx::TE_MULTILINE | Wx::TE_READONLY)
    @input = Wx::TextCtrl.new(self, -1, "", nil, nil, Wx::TE_PROCESS_ENTER)
    layout = Wx::BoxSizer.new(Wx::VERTICAL)
    layout.add(@history, 1, Wx::EXPAND)
    layout.add(@input, 0, Wx::EXPAND | Wx::ALL, 4)
    set_sizer(layout)

    @socket = Wx::SocketClient.new
    watch(@socket, Wx::SOCKET_INPUT_FLAG | Wx::SOCKET_LOST_FLAG) do |event|
      event.get_socket_event == Wx::SOCKET_INPUT ? receive : @history << "The other side has left.\n"
    end
    evt_text_enter(@input.get_id) { say(@input.get_value) && @input.clear }
    evt_close { |event| event.skip if @socket.close }
  end

  # Sends the socket's events to the block.
  def watch(socket, flags, &)
    id = @last_id = (@last_id || Wx::ID_HIGHEST) + 1
    socket.set_event_handler(self, id)
    socket.set_notify(flags)
    socket.notify(true)
    evt_socket(id, &)
  end

  def say(words)
    line = "#{@name}: #{words}\n"
    @socket.write_msg(line, line.bytesize)
    @history << line
  end

  private

  def receive
    buffer = "\0".b * 4096
    @socket.read_msg(buffer, buffer.bytesize)
    @history << buffer.byteslice(0, @socket.last_count)
  end
end

app = Wx::App.new
port = Integer(ARGV.first || 4711)
host = ChatWindow.new("Host", 100)
guest = ChatWindow.new("Guest", 480)

server = Wx::SocketServer.new("127.0.0.1", port)
abort "Port #{port} is in use." unless server.ok
host.watch(server, Wx::SOCKET_CONNECTION_FLAG) { host.say("Welcome!") if server.accept_with(host.socket, false) }
guest.socket.connect("127.0.0.1", port, false)

[host, guest].each(&:show)
app.main_loop
