# frozen_string_literal: true

# The toolkit's default log target shows each message in a modal box, which nobody is there to close.
Wx::Log.dont_create_on_demand
Wx::Log.set_active_target(nil)
