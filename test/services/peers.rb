# frozen_string_literal: true

require "digest"
require "io/wait"
require "socket"

# Network peers for the module's sockets and URLs: Ruby's own sockets, in a process of their own on loopback, since
# a waiting call of the module holds this interpreter.
module Peers
  ENVIRONMENT = { "LD_PRELOAD" => nil, "RUBYOPT" => nil, "RUBYLIB" => nil }.freeze

  # A listening peer prints its port first; it takes one connection as `peer`.
  LISTENING = <<~RUBY
    $stdout.sync = true
    server = TCPServer.new("127.0.0.1", 0)
    puts server.addr[1]
    peer = server.accept
  RUBY

  class Peer
    attr_reader :pid, :port

    # The source runs with ARGV holding the arguments. It reads its standard input from `tell`.
    def initialize(source, *arguments, listening:)
      @output, output = IO.pipe
      input, @input = IO.pipe
      source = "#{LISTENING}#{source}" if listening
      @pid = spawn(ENVIRONMENT, RbConfig.ruby, "-rsocket", "-rdigest", "-e", source, *arguments.map(&:to_s),
                   in: input, out: output)
      [input, output].each(&:close)
      @port = Integer(line) if listening
    end

    # The next line that the peer prints.
    def line
      raise "the peer printed nothing" unless @output.wait_readable(Desktop::TIME_LIMIT)

      @output.gets&.chomp or raise "the peer ended without a word"
    end

    def tell(text) = @input.puts(text)

    # Whether the peer has ended by itself, with success.
    def finished?
      @status ||= Process.wait2(@pid, Process::WNOHANG)&.last
      !!@status&.success?
    end

    def stop
      unless @status || finished?
        Process.kill(:KILL, @pid)
        Process.wait(@pid)
      end
    ensure
      [@input, @output].each(&:close)
    end
  end

  def teardown
    (@peers || []).each(&:stop)
    super
  end

  # A peer that listens on a port of its own.
  def serving(source, *arguments) = start_peer(source, *arguments, listening: true)

  # A peer that connects to this process.
  def connecting(source, *arguments) = start_peer(source, *arguments, listening: false)

  # A port on which nothing listens.
  def free_port = TCPServer.open("127.0.0.1", 0) { |server| server.addr[1] }

  private

  def start_peer(...) = Peer.new(...).tap { |peer| (@peers ||= []) << peer }
end
