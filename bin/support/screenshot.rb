# frozen_string_literal: true

# Runs a script on a virtual display until its window stands still, and saves a picture of the screen.
#
#   ruby screenshot.rb picture.png script.rb [arguments]

require_relative "virtual_display"

picture, *script = ARGV

VirtualDisplay.open do |environment|
  pid = spawn(environment, RbConfig.ruby, *script)
  script_end = Process.detach(pid)
  deadline = Time.now + 30
  previous = nil

  until script_end.join(0.3)
    next unless Time.now > deadline || system(environment, "xdotool", "getactivewindow", %i[out err] => File::NULL)

    screen = IO.popen(environment, %w[import -silent -window root -trim +repage -strip png:-], "rb", &:read)
    break if screen == previous || Time.now > deadline

    previous = screen
  end
  exit script_end.value.exitstatus || 1 unless script_end.alive?

  File.binwrite(picture, screen)
  puts "There is no display, so the script ran on a virtual one. Screenshot: #{picture}"
  Process.kill(:KILL, pid)
  script_end.join
end
