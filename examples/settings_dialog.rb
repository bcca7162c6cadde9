# frozen_string_literal: true

# A dialog that comes from a resource file, and remembers its values in the configuration store.

require "wxCorvisto"

Wx::App.new
resources = Wx::XmlResource.get
resources.init_all_handlers
resources.load(File.join(__dir__, "settings_dialog.xrc"))

dialog = resources.load_dialog(nil, "settings")
name, size, updates = %w[name size updates].map { |control| dialog.find_window_by_id(Wx.xrcid(control)) }

config = Wx::Config.new("wxCorvisto-example")
name.set_value(config.read("name", Wx.get_user_id))
size.set_value(config.read_int("size", 11))
updates.set_value(config.read_bool("updates", true))

if dialog.show_modal == Wx::ID_OK
  { "name" => name, "size" => size, "updates" => updates }.each { |key, control| config.write(key, control.get_value) }
end
dialog.destroy
