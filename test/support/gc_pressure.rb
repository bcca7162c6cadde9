# frozen_string_literal: true

# Loaded into every test process by `bin/test --gc`. It collects, and now and then compacts, around the module's
# calls and blocks: at every one to begin with, then ever more rarely, so that long loops still finish.
module GcPressure
  class << self
    def restart
      @steps = @due = @collections = 0
    end

    def step
      return if (@steps += 1) < @due

      @due = @steps + 1 + (@steps / 16)
      (@collections += 1) % 8 == 1 ? GC.compact : GC.start
    end
  end

  restart
  TracePoint.new(:c_return) do |point|
    owner = point.defined_class
    step if owner.name&.start_with?("Wx::") || point.method_id == :new
  end.enable
end
