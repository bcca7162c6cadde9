# frozen_string_literal: true

# RubyGems expects this to leave a Makefile. That one hands the work to CMake.

require "etc"
require "rbconfig"

system("cmake", "-S", File.expand_path("..", __dir__), "-B", "build", "-DCORVISTO_STRICT=OFF",
       "-DRuby_EXECUTABLE=#{RbConfig.ruby}", exception: true)

File.write("Makefile", <<~MAKE)
  sitearchdir = #{RbConfig::CONFIG['sitearchdir']}

  all:
  \tcmake --build build --parallel #{Etc.nprocessors}

  install: all
  \tinstall -D build/wxCorvisto.so "$(DESTDIR)$(sitearchdir)/wxCorvisto.so"

  clean:
  \tcmake --build build --target clean
MAKE
