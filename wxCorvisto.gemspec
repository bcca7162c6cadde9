# frozen_string_literal: true

Gem::Specification.new do |gem|
  gem.name = "wxCorvisto"
  gem.version = "1.0.0"
  gem.summary = "The wxWidgets GUI toolkit for Ruby"
  gem.description = "Desktop programs in Ruby: windows, controls, drawing and services of wxWidgets 3.2 as the module Wx."
  gem.authors = ["The wxCorvisto developers"]
  gem.required_ruby_version = ">= 3.1"
  gem.requirements = ["wxWidgets 3.2 for GTK 3 and GTK 3, with headers", "CMake", "a C++20 compiler"]

  gem.files = Dir["{src,ext,docs,examples}/**/*", "CMakeLists.txt", "README.md"].select { |path| File.file?(path) }
  gem.extensions = ["ext/extconf.rb"]
end
